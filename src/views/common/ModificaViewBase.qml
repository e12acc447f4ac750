import QtQuick
import QtQuick.Layouts
import Orvan

// The frame of every record editor: the action bar with title, delete, edit,
// exit and save, over the editor's own content, laid out vertically.
Item {
    id: root
    required property ModificaView schermata
    default property alias contenuto: area.data

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
            ToolButtonOrvan {
                objectName: "btnElimina"
                visible: root.schermata.eliminaVisibile
                icon.source: root.schermata.iconaAzione("delete")
                icon.color: "transparent"
                onClicked: root.schermata.elimina()
            }
            ToolButtonOrvan {
                objectName: "btnModifica"
                icon.source: root.schermata.iconaAzione("modifica")
                icon.color: "transparent"
                onClicked: root.schermata.modifica()
            }
            ToolButtonOrvan {
                objectName: "btnEsci"
                icon.source: root.schermata.iconaAzione("esci")
                icon.color: "transparent"
                onClicked: root.schermata.esci()
            }
            ToolButtonOrvan {
                objectName: "btnSalva"
                icon.source: root.schermata.iconaAzione("salva")
                icon.color: "transparent"
                onClicked: root.schermata.salva()
            }
        }

        ColumnLayout {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Misure.margine
        }
    }
}
