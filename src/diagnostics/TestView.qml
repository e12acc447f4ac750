import QtQuick
import QtQuick.Layouts
import Orvan

// The diagnostic screen: sync address, sync, broadcast and its answer.
Item {
    id: root
    required property TestView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: Misure.doublePadding * 2

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
        }
        TextInputSkinOrvan {
            objectName: "testo"
            Layout.fillWidth: true
            Layout.leftMargin: Misure.doublePadding * 2
            Layout.rightMargin: Misure.doublePadding * 2
            placeholderText: "http://indirizzo:porta/percorso"
            coloreContenuto: "white"
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            text: root.schermata.testo
            onTextEdited: root.schermata.testo = text
        }
        ButtonSkinOrvan {
            objectName: "btnSync"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Misure.littleButtonWidth * 3
            Layout.preferredHeight: Misure.buttonHeight
            text: "Avvia sync"
            font.pixelSize: Misure.medLabelSize
            onClicked: root.schermata.avviaSync()
        }
        ButtonSkinOrvan {
            objectName: "btnNotifier"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Misure.littleButtonWidth * 3
            Layout.preferredHeight: Misure.buttonHeight
            text: "Prova notifica"
            font.pixelSize: Misure.medLabelSize
            onClicked: root.schermata.provaNotifier()
        }
        TextInputSkinOrvan {
            objectName: "testoCallback"
            Layout.fillWidth: true
            Layout.leftMargin: Misure.doublePadding * 2
            Layout.rightMargin: Misure.doublePadding * 2
            readOnly: true
            coloreContenuto: "white"
            text: root.schermata.testoCallback
        }
        Item { Layout.fillHeight: true }
    }
}
