import QtQuick
import Orvan

// A menu icon as the bitmap HelperButtons renders once, when the icon is
// made; it keeps that size afterwards.
Image {
    property string nome
    source: HelperButtons.getButtonIconUrl(nome)
    fillMode: Image.Pad
    asynchronous: false
    cache: false
}
