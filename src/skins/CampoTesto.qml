import QtQuick
import QtQuick.Templates as T

// A one-line field with the Basic look, whose placeholder is drawn as plain
// text.
T.TextField {
    id: campo

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, suggerimento.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             suggerimento.implicitHeight + topPadding + bottomPadding)

    padding: 6
    leftPadding: padding + 4

    color: palette.text
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText
    placeholderTextColor: palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter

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
        implicitHeight: 40
        border.width: campo.activeFocus ? 2 : 1
        color: campo.palette.base
        border.color: campo.activeFocus ? campo.palette.highlight : campo.palette.mid
    }
}
