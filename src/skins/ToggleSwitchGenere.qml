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
    implicitHeight: Math.max(Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    font.pixelSize: Misure.medLabelSize
    spacing: Misure.margine
    contentItem: EtichettaCasella { casella: interruttore }
    palette.windowText: Colors.coloreLabel
}
