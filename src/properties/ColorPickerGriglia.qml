import QtQuick
import Orvan

// Draws a colour picker's squares and hands each touch to the screen. The
// width is set by the declaring layout before the picker fills itself, once.
Item {
    id: griglia
    property ColorPickerPopUp picker
    signal toccato(real x, real y)

    implicitHeight: picker ? picker.altezza : 0
    Component.onCompleted: {
        if (!picker)
            return
        picker.larghezza = Math.floor(width)
        picker.riempiColori()
    }

    Repeater {
        model: griglia.picker ? griglia.picker.quadrati : []
        delegate: Rectangle {
            required property var modelData
            objectName: "quadrato"
            x: modelData.x
            y: modelData.y
            width: modelData.lato
            height: modelData.lato
            color: modelData.colore
            border.width: 1
            border.color: Colors.coloreLabel
        }
    }

    TapHandler {
        onTapped: function(punto) { griglia.toccato(punto.position.x, punto.position.y) }
    }
}
