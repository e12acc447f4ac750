import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvan

// A one-line field with the Basic look, whose placeholder is drawn as plain
// text. Its text and height follow the density like the labels; while it
// has no focus it shows the start of its text, not the end the cursor left.
// A value the user cannot edit has no cursor to scroll it with: it shows
// whole, on as many lines as it takes.
T.TextField {
    id: campo
    // The colour of the letters (the field's own `color` goes transparent
    // while a label shows a value that cannot be edited).
    property color coloreTesto: palette.text
    // Read-only or disabled, and not a password.
    readonly property bool valoreFisso: (readOnly || !enabled) && echoMode === TextInput.Normal
    // The wrapped value's height, taken once the layout around has settled
    // the field's width: a grid misses a change made while it lays out, and
    // would keep the lines the value had at another width.
    property real altezzaValore: 0
    Timer {
        id: rimisura
        interval: 0
        onTriggered: campo.altezzaValore = valore.implicitHeight
    }
    // Wide enough for eight figures of its font (as many as it holds, when
    // fewer): a layout squeezes it no further.
    readonly property real larghezzaMinima: Math.ceil(cifre.advanceWidth) + leftPadding + rightPadding
    Layout.minimumWidth: larghezzaMinima
    // Said to the layout outright: a grid keeps the height a wrapped value
    // took once it goes back to one line (it misses the implicit change).
    Layout.preferredHeight: implicitHeight
    TextMetrics {
        id: cifre
        font: campo.font
        text: "0".repeat(Math.min(8, campo.maximumLength))
    }

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, suggerimento.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             suggerimento.implicitHeight + topPadding + bottomPadding,
                             valoreFisso ? altezzaValore + topPadding + bottomPadding : 0)

    padding: Misure.doublePadding
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    font.pixelSize: Misure.medLabelSize
    autoScroll: activeFocus

    color: valoreFisso ? "transparent" : coloreTesto
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText
    placeholderTextColor: palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter
    // Without focus the text is shown from its start.
    onActiveFocusChanged: if (!activeFocus) ensureVisible(0)

    Text {
        id: valore
        objectName: "testoFisso"
        visible: campo.valoreFisso
        x: campo.leftPadding
        y: campo.topPadding
        width: campo.width - (campo.leftPadding + campo.rightPadding)
        height: campo.height - (campo.topPadding + campo.bottomPadding)
        text: campo.text
        textFormat: Text.PlainText
        font: campo.font
        color: campo.coloreTesto
        // An address or a PEC breaks where it can: at a space, else anywhere.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        onImplicitHeightChanged: rimisura.restart()
        Component.onCompleted: campo.altezzaValore = implicitHeight
        horizontalAlignment: campo.horizontalAlignment
        verticalAlignment: campo.verticalAlignment
        renderType: campo.renderType
    }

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
