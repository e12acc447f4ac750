import QtQuick
import Orvan

// The sync information page: fixed text.
PaginaOrvan {
    id: root
    required property SyncInfoView schermata

    header: ActionBarSchermata {
        schermata: root.schermata
        nomeIndietro: "indietro"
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
