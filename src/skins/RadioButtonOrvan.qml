import QtQuick.Controls.Basic
import Orvan

// A radio button whose text is drawn as plain text.
RadioButton {
    id: controllo
    contentItem: EtichettaCasella { casella: controllo }
}
