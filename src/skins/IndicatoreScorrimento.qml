import QtQuick
import Orvan

// The sign that a page or a list goes on past its edge: a slim track along
// the right side with a thumb as long as the part in view, shown only when
// the content is taller than the view. It takes no touches.
Item {
    id: indicatore
    required property Flickable vista
    readonly property bool serve: vista.contentHeight > vista.height + 1

    // On the view itself, not on its content: it stays put while the content moves.
    parent: vista
    z: 1
    x: vista.width - width
    y: 0
    width: Misure.padding * 2
    height: vista.height
    visible: serve

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Colors.coloreLabel
        opacity: 0.15
    }
    Rectangle {
        objectName: "cursoreScorrimento"
        width: parent.width
        radius: width / 2
        y: Math.max(0, Math.min(indicatore.vista.visibleArea.yPosition, 1 - indicatore.vista.visibleArea.heightRatio)) * parent.height
        height: Math.max(width * 2, indicatore.vista.visibleArea.heightRatio * parent.height)
        color: Colors.coloreLabel
        opacity: 0.6
    }
}
