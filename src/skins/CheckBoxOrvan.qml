import QtQuick.Controls.Basic
import Orvan

// A check box whose text is drawn as plain text.
CheckBox {
    id: controllo
    contentItem: EtichettaCasella { casella: controllo }
}
