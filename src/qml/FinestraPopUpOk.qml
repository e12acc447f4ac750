import QtQuick
import QtQuick.Controls
import Orvan

// The one-button message box of the whole window.
Dialog {
    id: root
    modal: true
    visible: PopUpOk.aperto
    closePolicy: Popup.NoAutoClose
    width: Math.min(parent ? parent.width * 0.85 : 360, 480)
    standardButtons: Dialog.Ok

    Label {
        width: root.availableWidth
        wrapMode: Text.Wrap
        text: PopUpOk.testo
        textFormat: Text.PlainText
    }

    onAccepted: PopUpOk.chiudi()
}
