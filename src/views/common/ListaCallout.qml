pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A drop-down panel holding a list of centred rows, with an optional text
// above; a tap reports the row's index.
PannelloCallout {
    id: pannello
    property var modello
    property string messaggio
    signal scelto(int indice)

    width: parent ? Math.min(parent.width - Misure.doublePadding * 2, Misure.littleButtonWidth * 4) : 0
    contentItem: Column { // qmllint disable deferred-property-id
        spacing: Misure.padding
        Label {
            objectName: "lblSopra"
            width: parent.width
            visible: pannello.messaggio !== ""
            text: pannello.messaggio
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        ListView {
            objectName: "list"
            width: parent.width
            height: Math.min(contentHeight, pannello.parent ? pannello.parent.height * 0.6 : contentHeight)
            clip: true
            model: pannello.modello
            delegate: IconItemRendererOrvan {
                id: riga
                palette.text: Colors.coloreLabel
                required property int index
                required property var model
                etichetta: riga.model.etichetta !== undefined ? riga.model.etichetta : riga.model.modelData
                allineamento: Text.AlignHCenter
                primaRiga: index === 0
                onClicked: pannello.scelto(riga.index)
            }
        }
    }
}
