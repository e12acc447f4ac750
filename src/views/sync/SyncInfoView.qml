import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The sync information page: fixed text.
Page {
    id: root
    required property SyncInfoView schermata

    background: Rectangle { color: Colors.coloreBackground }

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
        anchors.margins: Misure.doublePadding * 2
        contentHeight: testo.height
        clip: true

        TextAreaSkinOrvan {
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
