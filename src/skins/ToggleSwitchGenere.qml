import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The contact's gender switch: on reads "Femminile", off "Maschile".
Switch {
    id: interruttore
    readonly property ToggleSwitchGenereLogica logica: ToggleSwitchGenereLogica {
        selezionato: interruttore.checked
    }
    text: logica.etichetta
    contentItem: EtichettaCasella { casella: interruttore }
    palette.windowText: Colors.coloreLabel
}
