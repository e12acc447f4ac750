import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The page of every screen: the app's own background under the screen's
// bar and content, texts in the label colour at the density's label size,
// no padding of its own.
Page {
    padding: 0
    palette.windowText: Colors.coloreLabel
    palette.text: Colors.coloreLabel
    font.pixelSize: Misure.medLabelSize
    background: Rectangle {
        objectName: "sfondoPagina"
        color: Colors.coloreSfondoApp
    }
}
