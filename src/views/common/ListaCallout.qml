pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// A drop-down panel holding a list of centred rows, with an optional text
// above; a tap reports the row's index. It is as wide as its longest entry
// needs, within the window.
PannelloCallout {
    id: pannello
    property var modello
    property string messaggio
    // The row of the current choice, opened on and marked; -1 for none.
    property int scelta: -1
    signal scelto(int indice)

    width: parent ? Math.min(parent.width - 2 * Misure.padding,
                             Math.max(lista.implicitWidth, Misure.littleButtonWidth * 2) + leftPadding + rightPadding) : 0
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Misure.padding
        Label {
            objectName: "lblSopra"
            Layout.fillWidth: true
            visible: pannello.messaggio !== ""
            text: pannello.messaggio
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        ListaTendina {
            id: lista
            objectName: "list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            model: pannello.modello
            scelta: pannello.scelta
            delegate: IconItemRendererOrvan {
                id: riga
                palette.text: Colors.coloreLabel
                required property int index
                required property var model
                etichetta: riga.model.etichetta !== undefined ? riga.model.etichetta : riga.model.modelData
                allineamento: Text.AlignHCenter
                primaRiga: index === 0
                sceltaCorrente: riga.index === pannello.scelta
                onClicked: pannello.scelto(riga.index)
            }
        }
    }
}
