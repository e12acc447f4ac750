import QtQuick
import Orvan

// The sync information page: fixed text.
PaginaOrvan {
    id: root
    required property SyncInfoView schermata

    header: ActionBarSkinOrvan {
        titolo: root.schermata.titolo
        navigazione: ToolButtonOrvan {
            objectName: "indietro"
            icon.source: root.schermata.iconaIndietro
            icon.color: "transparent"
            onClicked: root.schermata.indietro()
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Misure.margine
        contentHeight: testo.height
        clip: true

        // Fixed text to read, not a field to fill.
        TextAreaSkinLightOrvan {
            id: testo
            objectName: "informazioni"
            width: parent.width
            readOnly: true
            horizontalAlignment: TextEdit.AlignLeft
            text: root.schermata.informazioni
            font.pixelSize: Misure.medLabelSize
        }
    }
}
