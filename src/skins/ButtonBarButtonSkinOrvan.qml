import QtQuick
import QtQuick.Controls.Basic
import Orvan

// One button of a button bar: fill, the mark (while pressed or selected)
// and the border; label and icon are optional.
Button {
    id: controllo
    property color tinta: "transparent"
    property int raggioAngoli: -1
    checkable: true
    readonly property StatoSkinBottone stato: StatoSkinBottone {
        tipo: StatoSkinBottone.BarButton
        premuto: controllo.down
        abilitato: controllo.enabled
        selezionato: controllo.checked
        tinta: controllo.tinta
        raggioImpostato: controllo.raggioAngoli
    }

    opacity: stato.opacita
    implicitWidth: Math.max(stato.latoMinimo, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(stato.latoMinimo, Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    font.pixelSize: Misure.medLabelSize
    icon.color: "transparent"
    palette.buttonText: stato.coloreTesto
    palette.brightText: stato.coloreTesto
    onRaggioAngoliChanged: stato.aggiornaLayoutDopo()
    Component.onCompleted: stato.aggiornaLayout()

    contentItem: EtichettaBottone { bottone: controllo }

    background: Item {
        implicitWidth: controllo.stato.latoMinimo
        implicitHeight: controllo.stato.latoMinimo
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            radius: controllo.stato.raggio
            color: controllo.stato.coloreFill
        }
        Rectangle {
            objectName: "hldownstroke1"
            anchors.fill: parent
            anchors.margins: 2
            visible: controllo.stato.marcaVisibile
            radius: controllo.stato.raggioContorni
            color: controllo.stato.coloreMarca
        }
        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: controllo.stato.raggio
            color: "transparent"
            border.width: 1
            border.color: controllo.stato.coloreBordo
        }
    }
}
