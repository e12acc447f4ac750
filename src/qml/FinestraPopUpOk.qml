import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The one-button message box of the whole window; each box shows the text
// it copied when it opened, and the next waits its turn.
PopUpSkin {
    id: box
    objectName: "popUpOk"
    coloreSfondo: Colors.coloreBackground
    width: Math.min(Misure.popUpWidth > 0 ? Misure.popUpWidth : 360, parent ? parent.width * 0.95 : 360)
    closePolicy: Popup.NoAutoClose

    Connections {
        target: PopUpOk
        function onCambiato() { box.segui() }
    }
    function segui() {
        if (PopUpOk.aperto && !box.opened)
            box.open()
        else if (!PopUpOk.aperto && box.visible)
            box.close()
    }
    Component.onCompleted: segui()

    contentItem: Column {
        spacing: Misure.margine
        Label {
            objectName: "testo"
            width: parent.width
            // A case file's number, series and year ("128/A/2027") stay on
            // one line: a word joiner after each of their slashes.
            text: PopUpOk.testo.replace(/\b\d+\/(?:[^\s\/]+\/)?\d{4}\b/g, numero => numero.replace(/\//g, "/\u2060"))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        ButtonSkinOrvan {
            objectName: "ok"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(implicitWidth, Misure.littleButtonWidth * 1.5)
            text: PopUpOk.etichettaOk
            onClicked: PopUpOk.chiudi()
        }
    }
}
