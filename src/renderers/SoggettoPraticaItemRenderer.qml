import QtQuick
import Orvan

// A party row of the case file: the description label and a delete button
// that asks before removing. A press on the button never reaches the row,
// and only a release on the button itself asks.
IconItemRendererOrvan {
    id: riga
    property url iconaElimina
    property int sizeIcona: 38
    property bool mouseDown: false
    signal eliminaRichiesta()

    contentItem: Item { // qmllint disable deferred-property-id
        implicitHeight: Math.max(descrizione.implicitHeight, riga.sizeIcona)
        Text {
            id: descrizione
            objectName: "labelDescrizione"
            x: 5
            width: parent.width - (riga.sizeIcona + 15)
            anchors.verticalCenter: parent.verticalCenter
            text: riga.etichetta
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        ButtonSkinFlatOrvan {
            objectName: "buttonElimina"
            x: parent.width - (10 + riga.sizeIcona) + riga.rightPadding
            width: riga.sizeIcona
            height: riga.sizeIcona
            anchors.verticalCenter: parent.verticalCenter
            icon.source: riga.iconaElimina
            icon.color: "transparent"
            icon.width: riga.sizeIcona - 10
            icon.height: riga.sizeIcona - 10
            // Clicked only for a press and a release both on the button.
            onPressed: riga.mouseDown = true
            onClicked: riga.eliminaRichiesta()
            onReleased: riga.mouseDown = false
            onCanceled: riga.mouseDown = false
        }
    }
}
