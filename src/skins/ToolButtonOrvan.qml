import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A tool button: its text drawn as plain text, in the label colour, on a
// box dark enough for it; as tall as the action bar, the box inset from
// the bar's edges, so every button of a bar has one height and one look.
ToolButton {
    id: controllo
    implicitHeight: Misure.altezzaTocco
    implicitWidth: Math.max(implicitHeight, implicitContentWidth + leftPadding + rightPadding)
    topInset: Misure.padding
    bottomInset: Misure.padding
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    font.pixelSize: Misure.medLabelSize
    icon.width: Math.round(Misure.altezzaTocco * 0.56)
    icon.height: Math.round(Misure.altezzaTocco * 0.56)
    palette.buttonText: Colors.coloreLabel

    contentItem: EtichettaBottone {
        bottone: controllo
        colore: controllo.palette.buttonText
    }
    background: Rectangle {
        objectName: "riquadro"
        radius: Misure.padding
        color: controllo.down || controllo.checked ? Qt.darker(Colors.coloreStrumento, 1.4) : Colors.coloreStrumento
        border.width: controllo.visualFocus ? 2 : 0
        border.color: Colors.coloreLabel
    }
}
