import QtQuick.Controls.Basic
import Orvan

// A tool button whose text is drawn as plain text.
ToolButton {
    id: controllo
    contentItem: EtichettaBottone {
        bottone: controllo
        colore: controllo.visualFocus ? controllo.palette.highlight : controllo.palette.buttonText
    }
}
