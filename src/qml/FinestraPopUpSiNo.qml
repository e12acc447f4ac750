import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The yes/no question box of the whole window: yes closes with commit and
// true, no with commit and false, the Back key without commit.
PopUpSkin {
    id: box
    objectName: "popUpSiNo"
    coloreSfondo: Colors.coloreBackground
    width: Math.min(Misure.popUpWidth > 0 ? Misure.popUpWidth : 360, parent ? parent.width * 0.95 : 360)
    closePolicy: Popup.CloseOnEscape

    Connections {
        target: CodaPopUpSiNo
        function onCambiata() { box.segui() }
    }
    function segui() {
        if (CodaPopUpSiNo.aperto && !box.opened)
            box.open()
        else if (!CodaPopUpSiNo.aperto && box.visible)
            box.close()
    }
    Component.onCompleted: segui()
    onClosed: {
        if (CodaPopUpSiNo.aperto) {
            CodaPopUpSiNo.annulla()
            // The 6.4 linter takes Qt.callLater for a plain value.
            Qt.callLater(box.segui) // qmllint disable type
        }
    }

    contentItem: Column {
        spacing: Misure.margine
        Label {
            objectName: "testo"
            width: parent.width
            text: CodaPopUpSiNo.testo
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Misure.margine
            ButtonSkinOrvan {
                objectName: "si"
                width: Math.max(implicitWidth, Misure.littleButtonWidth * 1.5)
                text: CodaPopUpSiNo.etichettaSi
                onClicked: CodaPopUpSiNo.rispondi(true)
            }
            ButtonSkinOrvan {
                objectName: "no"
                width: Math.max(implicitWidth, Misure.littleButtonWidth * 1.5)
                text: CodaPopUpSiNo.etichettaNo
                onClicked: CodaPopUpSiNo.rispondi(false)
            }
        }
    }
}
