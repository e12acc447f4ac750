import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A drop-down panel pointing at its control. The state is the CalloutModal
// `logica` (its own, or one that a screen holds); this item only shows it.
// However the panel goes, the open flag is cleared: its own close, the Back
// key, a press outside, or this item being destroyed while open.
TendinaOrvan {
    id: pannello
    property CalloutModal logica: CalloutModal {}
    // The control pointed at when the panel was opened without one.
    property Item ancora: null
    readonly property Item proprietario: logica && logica.proprietario ? logica.proprietario as Item : ancora

    puntato: proprietario
    modal: logica ? logica.modale : false
    closePolicy: logica && logica.bloccaBack ? Popup.CloseOnPressOutside : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Connections {
        target: pannello.logica
        function onApertoCambiato() {
            if (pannello.logica.aperto)
                pannello.open()
            else
                pannello.close()
        }
    }
    Component.onCompleted: if (logica && logica.aperto) open()
    // Closed by the Back key or a press outside: the panel closes without commit.
    onClosed: if (logica && logica.aperto) logica.close(false)
    Component.onDestruction: if (logica && logica.aperto) logica.close(false)
}
