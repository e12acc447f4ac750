import QtQuick
import Orvan

// Single-line text input: the platform's frame with a corner ellipse of 3,
// and inside it, inset 1 pixel, a fill in the content background colour
// (black when the field has none). A field the user cannot change draws no
// frame and takes the page's own colour as its fill, with a line under its
// value: it reads as a value, not as an input.
CampoTesto {
    id: campo
    // The content background colour setting; transparent means none.
    property color coloreContenuto: "transparent"
    // Whether the user can change the text here; a field that its picker
    // fills says so itself.
    property bool modificabile: enabled && !readOnly
    readonly property StatoSkinTesto stato: StatoSkinTesto {
        tipo: StatoSkinTesto.Tipo.TextInput
        coloreContenuto: campo.modificabile ? campo.coloreContenuto : Colors.coloreSfondoApp
        modificabile: campo.modificabile
    }
    coloreTesto: stato.coloreTestoLeggibile
    placeholderTextColor: stato.colorePlaceholder
    // The limit counts UTF-16 units and may keep the first half of a
    // character typed at its edge: the field drops it, the character is left out.
    onTextEdited: {
        const intero = stato.caratteriInteri(text)
        if (intero !== text) {
            const cursore = cursorPosition - (text.length - intero.length)
            text = intero
            cursorPosition = Math.max(0, cursore)
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Misure.altezzaTocco
        radius: campo.stato.raggioCornice
        color: campo.activeFocus ? Colors.coloreForeground : campo.stato.coloreCornice
        onWidthChanged: campo.stato.ridisegna()
        Rectangle {
            objectName: "riempimento"
            x: campo.stato.rientro
            y: campo.stato.rientro
            width: parent.width - 2 * campo.stato.rientro
            height: parent.height - 2 * campo.stato.rientro
            radius: campo.stato.raggio
            color: campo.stato.coloreRiempimento
        }
        Rectangle {
            objectName: "lineaValore"
            visible: !campo.modificabile
            x: campo.leftPadding
            width: parent.width - campo.leftPadding - campo.rightPadding
            y: parent.height - height
            height: 1
            color: Colors.coloreLabel
            opacity: 0.3
        }
    }
}
