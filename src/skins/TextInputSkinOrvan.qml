import QtQuick
import Orvan

// Single-line text input: the platform's frame with a corner ellipse of 3,
// and inside it, inset 1 pixel, a fill in the content background colour
// (black when the field has none).
CampoTesto {
    id: campo
    // The content background colour setting; transparent means none.
    property color coloreContenuto: "transparent"
    readonly property StatoSkinTesto stato: StatoSkinTesto {
        tipo: StatoSkinTesto.Tipo.TextInput
        coloreContenuto: campo.coloreContenuto
    }
    color: stato.coloreTestoLeggibile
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
        implicitHeight: Misure.buttonHeight * 0.8
        radius: campo.stato.raggioCornice
        color: campo.palette.base
        border.color: campo.activeFocus ? campo.palette.highlight : campo.palette.mid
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
    }
}
