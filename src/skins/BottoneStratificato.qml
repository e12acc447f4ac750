import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A button with the layered skin: shadow, fill, lowlight and highlight
// always; the highlight outline at rest; the pressed fill and two pressed
// outlines while pressed; the label on top.
Button {
    id: controllo
    property int tipoSkin: StatoSkinBottone.Orvan
    property color tinta: "transparent"
    // The control's corner-radius setting; negative while it has none.
    property int raggioAngoli: -1
    readonly property StatoSkinBottone stato: StatoSkinBottone {
        tipo: controllo.tipoSkin
        premuto: controllo.down
        abilitato: controllo.enabled
        tinta: controllo.tinta
        raggioImpostato: controllo.raggioAngoli
    }

    opacity: stato.opacita
    // As wide as the caption needs and at least as tall as a finger; a
    // caption wider than the button wraps and the button grows.
    implicitWidth: Math.max(stato.latoMinimo, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(stato.latoMinimo, Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    topPadding: Misure.padding
    bottomPadding: Misure.padding
    font.pixelSize: Misure.medLabelSize
    icon.color: "transparent"

    // A changed radius takes effect at the next layout pass.
    onRaggioAngoliChanged: stato.aggiornaLayoutDopo()
    onWidthChanged: stato.aggiornaLayoutDopo()
    Component.onCompleted: stato.aggiornaLayout()
    // The thin skin's label colour is read once, when the skin is made; the
    // others' reads on their fill.
    palette.buttonText: stato.coloreTesto

    contentItem: EtichettaBottone { bottone: controllo }

    // Its named parts are made with the control, not on first use.
    background: Item { // qmllint disable deferred-property-id
        implicitWidth: controllo.stato.latoMinimo
        implicitHeight: controllo.stato.latoMinimo
        Rectangle {
            objectName: "shadow"
            x: 0; y: 1
            width: parent.width; height: parent.height - 1
            radius: controllo.stato.raggio
            color: controllo.stato.coloreShadow
        }
        Rectangle {
            id: fill
            objectName: "fill"
            width: parent.width; height: parent.height - 1
            radius: controllo.stato.raggio
            color: controllo.stato.coloreFill
        }
        Rectangle {
            objectName: "lowlight"
            x: 0; y: fill.height / 2
            width: fill.width; height: fill.height / 2
            radius: controllo.stato.raggio
            color: controllo.stato.coloreLowlight
        }
        Rectangle {
            objectName: "highlight"
            anchors.fill: fill
            radius: controllo.stato.raggio
            gradient: Gradient {
                GradientStop { position: 0; color: controllo.stato.stop1 }
                GradientStop { position: 1; color: controllo.stato.stop2 }
            }
        }
        Rectangle {
            objectName: "highlightStroke"
            anchors.fill: fill
            visible: controllo.stato.highlightStrokeVisibile
            radius: controllo.stato.raggioContorni
            color: "transparent"
            border.width: controllo.stato.larghezzaContorno
            border.color: controllo.stato.coloreHighlightStroke
        }
        Rectangle {
            objectName: "filldown"
            anchors.fill: fill
            visible: controllo.stato.premutoVisibile
            radius: controllo.stato.raggioPremuto
            color: controllo.stato.coloreFillDown
        }
        Rectangle {
            objectName: "hldownstroke1"
            anchors.fill: fill
            visible: controllo.stato.premutoVisibile
            radius: controllo.stato.raggioContorni
            color: "transparent"
            border.width: controllo.stato.larghezzaContorno
            border.color: controllo.stato.coloreDownStroke1
        }
        Rectangle {
            objectName: "hldownstroke2"
            anchors.fill: fill
            anchors.margins: controllo.stato.larghezzaContorno
            visible: controllo.stato.premutoVisibile
            radius: controllo.stato.raggioContorni
            color: "transparent"
            border.width: 1
            border.color: controllo.stato.coloreDownStroke2
        }
    }
}
