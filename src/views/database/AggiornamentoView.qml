import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The database update: a note, the rolling log, the continue button.
PaginaOrvan {
    id: root
    required property AggiornamentoView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: Misure.margine

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Misure.margine
            Layout.rightMargin: Misure.margine
            text: "Aggiornamento della struttura dei dati in corso: attendi la fine prima di continuare."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Colors.coloreLabel
            font.pixelSize: Misure.littleLabelSize
        }
        TextAreaBlackSkinOrvan {
            objectName: "messaggi"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Misure.margine
            Layout.rightMargin: Misure.margine
            readOnly: true
            // A log reads from the left, whatever the skin centres.
            horizontalAlignment: TextEdit.AlignLeft
            text: root.schermata.messaggi
            font.pixelSize: Misure.littleLabelSize
        }
        ButtonSkinOrvan {
            objectName: "continua"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Misure.margine
            Layout.preferredWidth: Math.max(implicitWidth, Misure.littleButtonWidth * 3)
            text: "Continua"
            font.pixelSize: Misure.medLabelSize
            enabled: root.schermata.continuaAbilitato
            onClicked: root.schermata.continua()
        }
    }
}
