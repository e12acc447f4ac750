pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// One wheel of the date and time picker: the names given, or the numbers
// from `primo` (on two digits when asked). It shows `indice` and reports
// with `scelto` an index moved to.
Tumbler {
    id: rullo
    property var nomi: null
    property int primo: 0
    property bool dueCifre: false
    property int indice: 0
    // While set, a move of the wheel is no choice: the panel is still being
    // placed and sized, and a wheel resized drifts off its item.
    property bool fermo: false
    signal scelto(int indice)

    // A new model puts the wheel on its first item before the count follows;
    // that is no choice, and the wheel goes back to `indice` once the count is in.
    property bool modelloNuovo: false
    onModelChanged: modelloNuovo = true
    onCountChanged: {
        if (!modelloNuovo)
            return
        modelloNuovo = false
        currentIndex = Qt.binding(() => rullo.indice)
    }

    currentIndex: indice
    onCurrentIndexChanged: {
        if (!fermo && !modelloNuovo && currentIndex >= 0 && currentIndex !== indice)
            scelto(currentIndex)
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    visibleItemCount: 5

    delegate: Text {
        required property int index
        text: rullo.nomi ? rullo.nomi[index] : ((rullo.dueCifre && rullo.primo + index < 10 ? "0" : "") + (rullo.primo + index))
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Colors.coloreLabel
        // The items off the middle fade, but no further than their text still reads.
        opacity: Math.max(0.55, 1.0 - Math.abs(Tumbler.displacement) / (rullo.visibleItemCount / 2))
        font.pixelSize: Misure.bigLabelSize
        // A long month name narrows its letters rather than run out of the wheel.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Misure.medLabelSize
    }
}
