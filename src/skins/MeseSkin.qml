import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The month grid's container: a background in the theme background colour
// (whatever colour the setting names) when the container has a background
// colour setting, under the content area that holds the day cells.
Control {
    id: contenitore
    // The background colour setting; transparent means none.
    property color coloreSfondo: "transparent"
    property real opacitaSfondo: 1
    default property alias contenuto: area.data
    readonly property StatoSkinContenitore stato: StatoSkinContenitore {
        tipo: StatoSkinContenitore.Mese
        abilitato: contenitore.enabled
        coloreSfondo: contenitore.coloreSfondo
        opacitaSfondo: contenitore.opacitaSfondo
    }

    opacity: stato.opacita
    padding: 0

    background: Rectangle {
        objectName: "sfondo"
        visible: contenitore.stato.sfondoVisibile
        color: contenitore.stato.coloreSfondoEffettivo
        opacity: contenitore.stato.opacitaSfondoEffettiva
    }
    // Its named parts are made with the control, not on first use.
    contentItem: Item { // qmllint disable deferred-property-id
        id: area
        objectName: "contenuto"
    }
}
