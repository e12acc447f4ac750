import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Orvan

// The label of a field in a form, in the label colour at the fields' size.
// It takes at most a third of the window's width and wraps beyond, so that
// the field beside it keeps the room for its figures. The window's width,
// not its grid's: a grid reading its own width for its columns lays them
// out once and keeps that.
Label {
    Layout.maximumWidth: Window.width > 0 ? Window.width / 3 : implicitWidth
    // Squeezed no further than that: the fields' wishes do not cut it.
    Layout.minimumWidth: Math.min(implicitWidth, Layout.maximumWidth)
    color: Colors.coloreLabel
    font.pixelSize: Misure.medLabelSize
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
}
