import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Orvan

// A check box whose text is drawn as plain text. A ticked box is filled in
// the theme foreground with its mark in a colour that reads on it; an
// unticked one is an empty frame.
CheckBox {
    id: controllo
    implicitHeight: Math.max(Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    font.pixelSize: Misure.medLabelSize
    spacing: Misure.margine
    palette.windowText: Colors.coloreLabel

    indicator: Rectangle {
        objectName: "casella"
        readonly property int lato: Math.round(controllo.font.pixelSize * 1.3)
        implicitWidth: lato
        implicitHeight: lato
        x: controllo.leftPadding
        y: controllo.topPadding + (controllo.availableHeight - height) / 2
        radius: Misure.padding
        color: controllo.checked ? Colors.coloreForeground : "transparent"
        border.width: Math.max(2, Misure.padding)
        border.color: controllo.checked ? Colors.coloreForeground : Colors.coloreLabel
        opacity: controllo.enabled ? 1 : 0.5
        Shape {
            objectName: "spunta"
            anchors.fill: parent
            visible: controllo.checked
            ShapePath {
                strokeColor: Colors.testoSu(Colors.coloreForeground)
                strokeWidth: Math.max(2, controllo.indicator.width / 8)
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: controllo.indicator.width * 0.22
                startY: controllo.indicator.height * 0.52
                PathLine { x: controllo.indicator.width * 0.42; y: controllo.indicator.height * 0.72 }
                PathLine { x: controllo.indicator.width * 0.78; y: controllo.indicator.height * 0.3 }
            }
        }
    }
    contentItem: EtichettaCasella { casella: controllo }
}
