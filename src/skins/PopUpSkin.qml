import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Orvan

// The frame of the message and question boxes: a background in the box's
// own colour setting (none without one) and one outline, modal, centred,
// fading in and out and between enabled and disabled.
Popup {
    id: box
    // The box's background colour setting; transparent means none.
    property color coloreSfondo: "transparent"
    property real opacitaSfondo: 1
    readonly property StatoSkinContenitore stato: StatoSkinContenitore {
        tipo: StatoSkinContenitore.PopUp
        abilitato: box.enabled
        aperto: box.visible
        coloreSfondo: box.coloreSfondo
        opacitaSfondo: box.opacitaSfondo
    }

    modal: true
    parent: T.Overlay.overlay
    focus: true
    anchors.centerIn: parent
    padding: Misure.margine

    background: Item {
        objectName: "cornice"
        visible: box.stato.corniceVisibile
        opacity: box.stato.opacita
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Rectangle {
            objectName: "sfondo"
            anchors.fill: parent
            radius: 6
            visible: box.stato.sfondoVisibile
            color: box.stato.coloreSfondoEffettivo
            opacity: box.stato.opacitaSfondoEffettiva
        }
        Rectangle {
            objectName: "contorno"
            anchors.fill: parent
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: box.stato.coloreContorno
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }
}
