import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A list: background and border under a scrolling area of rows. With the
// border shown, background and rows start 1 pixel inside each edge.
Control {
    id: lista
    property alias model: vista.model
    property alias delegate: vista.delegate
    property alias vista: vista
    property bool bordoVisibile: false
    property color coloreBordo: "#696969"
    property real opacitaBordo: 1
    // The content background colour setting; transparent means the theme's.
    property color coloreContenuto: "transparent"
    property real opacitaContenuto: 1
    property color tinta: "transparent"
    // Where a dragged row would land; hidden while nothing is dragged.
    property bool indicatoreVisibile: false
    property real yIndicatore: 0
    readonly property StatoSkinContenitore stato: StatoSkinContenitore {
        tipo: StatoSkinContenitore.Lista
        abilitato: lista.enabled
        bordoVisibile: lista.bordoVisibile
        coloreBordo: lista.coloreBordo
        opacitaBordo: lista.opacitaBordo
        coloreContenuto: lista.coloreContenuto
        opacitaContenuto: lista.opacitaContenuto
        tinta: lista.tinta
    }
    // The values the skin hands to its rows (none while disabled).
    readonly property list<color> coloriAlternati: stato.coloriAlternati
    readonly property color coloreSfondoContenuto: stato.coloreSfondoEffettivo

    opacity: stato.opacita
    implicitWidth: Math.max(stato.larghezzaMinima, 200)
    implicitHeight: 200
    padding: stato.rientro

    background: Item {
        Rectangle {
            objectName: "sfondo"
            anchors.fill: parent
            anchors.margins: lista.stato.rientro
            color: lista.stato.coloreSfondoEffettivo
            opacity: lista.stato.opacitaSfondoEffettiva
        }
        Rectangle {
            objectName: "bordo"
            anchors.fill: parent
            visible: lista.bordoVisibile
            color: "transparent"
            border.width: 1
            border.color: lista.stato.coloreContorno
        }
    }

    // Its named parts are made with the control, not on first use.
    contentItem: ListView { // qmllint disable deferred-property-id
        id: vista
        objectName: "vista"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        IndicatoreScorrimento { vista: lista.vista }
    }

    Rectangle {
        objectName: "indicatore"
        visible: lista.indicatoreVisibile
        x: lista.padding
        y: lista.yIndicatore
        width: lista.stato.latoIndicatore
        height: lista.stato.latoIndicatore
        color: lista.stato.coloreIndicatore
    }
}
