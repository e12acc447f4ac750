pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// One wheel of the date and time picker: the names given, or the numbers
// from `primo` (on two digits when asked). It shows `indice` and reports
// with `scelto` the index the user brings to its middle.
//
// Its current index is never bound, nor set while a model is being set: a
// Tumbler given its index during a model change ignores its own view from
// then on, so the wheel would turn under the finger while its value stayed.
// The value comes in from outside only while the wheel is still, and after a
// new model once that model is in place.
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

    // A new model puts the wheel on its first item: that is no choice, and
    // the wheel goes back to `indice` once the model is in.
    property bool modelloNuovo: false
    onModelChanged: {
        modelloNuovo = true
        rimetti.restart()
    }
    onCountChanged: {
        if (modelloNuovo)
            rimetti.restart()
    }
    // Back on `indice` once the event that moved the wheel is over.
    Timer {
        id: rimetti
        interval: 0
        onTriggered: rullo.colloca()
    }
    onIndiceChanged: {
        if (!modelloNuovo && !moving)
            riallinea()
    }
    // The user's choice is where the wheel comes to rest after a drag or a
    // flick (its last item may come just after the movement's end): a month
    // passed on the way does not cut the day to its length.
    onMovingChanged: {
        if (!moving)
            comunica()
    }
    onCurrentIndexChanged: {
        if (!moving)
            comunica()
    }

    // Puts the wheel on `indice`, as a value given from outside.
    function riallinea() {
        if (count <= indice)
            return
        modelloNuovo = false
        if (!moving && currentIndex !== indice)
            currentIndex = indice
    }
    // Places the wheel's view on `indice` and then sets it: placing a wheel
    // can land it on the next item, and the index set last wins. Neither
    // move is a choice.
    property bool collocando: false
    function colloca() {
        if (count <= indice || moving)
            return
        collocando = true
        positionViewAtIndex(indice, Tumbler.Center)
        riallinea()
        collocando = false
    }
    function comunica() {
        if (!fermo && !collocando && !modelloNuovo && currentIndex >= 0 && currentIndex !== indice)
            scelto(currentIndex)
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    // Rows at the fields' text size, about a finger's height apart, as many
    // as fill the wheel (odd, so one is in the middle; fewer than the twelve
    // months, so none shows twice), so every picker reads alike.
    readonly property int passoRiga: Math.max(Misure.altezzaTocco, Math.round(Misure.medLabelSize * 2.4))
    // A wish that does not follow the rows shown, which follow the height.
    implicitHeight: passoRiga * 3
    visibleItemCount: {
        const righe = Math.max(1, Math.round((height / passoRiga - 1) / 2)) * 2 + 1
        return Math.min(9, righe)
    }
    // Items of a whole number of pixels: a wheel of fractional items lands
    // on the next one when placed, and a year wheel (a list, as it does not
    // wrap) springs back from every drag. What is left over goes above and below.
    readonly property real resto: height - visibleItemCount * Math.floor(height / visibleItemCount)
    topPadding: Math.floor(resto / 2)
    bottomPadding: resto - Math.floor(resto / 2)

    // One notch of the mouse wheel turns one item; a touchpad's small steps
    // add up to a notch. Presses and touches pass on to the wheel. Above the
    // wheel's own view, which would otherwise scroll a year list by pixels.
    MouseArea {
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        property int accumulo: 0
        onWheel: (evento) => {
            evento.accepted = true
            accumulo += evento.angleDelta.y
            const scatti = Math.trunc(accumulo / 120)
            if (scatti === 0 || rullo.count === 0 || rullo.fermo || rullo.moving)
                return
            accumulo -= scatti * 120
            let nuovo = rullo.indice - scatti
            if (rullo.wrap)
                nuovo = ((nuovo % rullo.count) + rullo.count) % rullo.count
            else
                nuovo = Math.max(0, Math.min(rullo.count - 1, nuovo))
            if (nuovo !== rullo.indice)
                rullo.scelto(nuovo)
        }
    }

    delegate: Text {
        required property int index
        text: rullo.nomi ? rullo.nomi[index] : ((rullo.dueCifre && rullo.primo + index < 10 ? "0" : "") + (rullo.primo + index))
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Colors.coloreLabel
        // The items off the middle fade, but no further than their text still reads.
        opacity: Math.max(0.55, 1.0 - Math.abs(Tumbler.displacement) / (rullo.visibleItemCount / 2))
        font.pixelSize: Misure.medLabelSize
        // A long month name narrows its letters rather than run out of the wheel.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Misure.littleLabelSize
    }
}
