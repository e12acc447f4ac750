import QtQuick

// The splash drawing on its 1000 x 1500 view box, letterboxed to the
// window; the bands beside it are the drawing's own ground, so the picture
// meets the window's edges without a seam.
Rectangle {
    id: root
    color: fondo.color

    Item {
        id: disegno
        width: 1000
        height: 1500
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Rectangle {
            id: fondo
            width: 1000; height: 1500
            color: "#24323f"
        }
        Rectangle {
            x: 300; y: 450; width: 400; height: 400; radius: 200
            color: "transparent"
            border.color: "#e0b354"; border.width: 36
        }
        Rectangle {
            x: 482; y: 520; width: 36; height: 260
            color: "#e0b354"
        }
        Rectangle {
            x: 380; y: 620; width: 240; height: 30
            color: "#e0b354"
        }
        Text {
            y: 960; width: 1000
            horizontalAlignment: Text.AlignHCenter
            text: "Orvan"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 140
            font.bold: true
        }
        Text {
            y: 1140; width: 1000
            horizontalAlignment: Text.AlignHCenter
            text: "Studio legale"
            textFormat: Text.PlainText
            color: "#cfd8dc"
            font.pixelSize: 64
        }
    }
}
