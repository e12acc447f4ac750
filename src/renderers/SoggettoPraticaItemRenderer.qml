import QtQuick
import Orvan

// A party row of the case file: the description label and a delete button
// that asks before removing. A press on the button never reaches the row,
// and only a release on the button itself asks. The button's square is
// drawn at its own size; around it the button takes touches over a
// finger's height.
IconItemRendererOrvan {
    id: riga
    property url iconaElimina
    property int sizeIcona: 38
    property bool mouseDown: false
    signal eliminaRichiesta()
    readonly property int latoTocco: Math.max(sizeIcona, Misure.altezzaTocco)
    readonly property int bordoTocco: (latoTocco - sizeIcona) / 2
    // The row places its label and button itself, from its own edges.
    leftPadding: 0
    rightPadding: 0

    contentItem: Item { // qmllint disable deferred-property-id
        implicitHeight: Math.max(descrizione.implicitHeight, riga.latoTocco)
        Text {
            id: descrizione
            objectName: "labelDescrizione"
            x: 5
            width: parent.width - (riga.sizeIcona + 15)
            anchors.verticalCenter: parent.verticalCenter
            text: riga.etichetta
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        // The square 10 pixels from the row's end; the touch area around it
        // reaches no further than the row, so the list does not cut it.
        ButtonSkinFlatOrvan {
            objectName: "buttonElimina"
            readonly property int margineDestro: Math.max(0, 10 - riga.bordoTocco)
            x: parent.width - margineDestro - width
            width: riga.latoTocco
            height: riga.latoTocco
            rightInset: 10 - margineDestro
            leftInset: riga.latoTocco - riga.sizeIcona - rightInset
            topInset: riga.bordoTocco
            bottomInset: riga.bordoTocco
            padding: riga.bordoTocco
            leftPadding: leftInset
            rightPadding: rightInset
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
