import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Orvan

// A button whose skin is one solid shape under the label: an ellipse
// (ButtonRoundSkin) or a rectangle (ButtonFillSkin, ButtonFillLittleSkin).
Button {
    id: controllo
    property int tipoSkin: StatoSkinBottone.Fill
    // The control's tint colour setting; transparent means none.
    property color tinta: "transparent"
    property int raggioAngoli: 0
    readonly property StatoSkinBottone stato: StatoSkinBottone {
        tipo: controllo.tipoSkin
        premuto: controllo.down
        abilitato: controllo.enabled
        tinta: controllo.tinta
    }

    opacity: stato.opacita
    implicitWidth: Math.max(stato.latoMinimo, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(stato.latoMinimo, Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    topPadding: Misure.padding
    bottomPadding: Misure.padding
    font.pixelSize: Misure.medLabelSize
    palette.buttonText: stato.coloreTesto
    // The icon keeps its own colours: only the shape is tinted.
    icon.color: "transparent"

    contentItem: EtichettaBottone { bottone: controllo }

    background: Item {
        implicitWidth: controllo.stato.latoMinimo
        implicitHeight: controllo.stato.latoMinimo
        Shape {
            objectName: "ellisse"
            anchors.fill: parent
            visible: controllo.tipoSkin === StatoSkinBottone.Round
            opacity: controllo.stato.opacitaFill
            ShapePath {
                strokeColor: "transparent"
                fillColor: controllo.stato.coloreFill
                PathAngleArc {
                    centerX: controllo.background.width / 2
                    centerY: controllo.background.height / 2
                    radiusX: controllo.background.width / 2
                    radiusY: controllo.background.height / 2
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            visible: controllo.tipoSkin !== StatoSkinBottone.Round
            radius: controllo.raggioAngoli
            color: controllo.stato.coloreFill
            opacity: controllo.stato.opacitaFill
        }
    }
}
