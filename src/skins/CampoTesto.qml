import QtQuick
import QtQuick.Templates as T
import Orvan

// A one-line field with the Basic look, whose placeholder is drawn as plain
// text. Its text and height follow the density like the labels; while it
// has no focus it shows the start of its text, not the end the cursor left.
T.TextField {
    id: campo

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, suggerimento.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             suggerimento.implicitHeight + topPadding + bottomPadding)

    padding: Misure.doublePadding
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    font.pixelSize: Misure.medLabelSize
    autoScroll: activeFocus

    color: palette.text
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText
    placeholderTextColor: palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter
    // Without focus the text is shown from its start.
    onActiveFocusChanged: if (!activeFocus) ensureVisible(0)

    Text {
        id: suggerimento
        x: campo.leftPadding
        y: campo.topPadding
        width: campo.width - (campo.leftPadding + campo.rightPadding)
        height: campo.height - (campo.topPadding + campo.bottomPadding)
        text: campo.placeholderText
        textFormat: Text.PlainText
        font: campo.font
        color: campo.placeholderTextColor
        horizontalAlignment: campo.horizontalAlignment
        verticalAlignment: campo.verticalAlignment
        visible: !campo.length && !campo.preeditText && (!campo.activeFocus || campo.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: campo.renderType
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Misure.altezzaTocco
        border.width: campo.activeFocus ? 2 : 1
        color: campo.palette.base
        border.color: campo.activeFocus ? campo.palette.highlight : campo.palette.mid
    }
}
