import QtQuick
import QtQuick.Layouts
import Orvan

// The diagnostic screen: sync address, sync, broadcast and its answer.
PaginaOrvan {
    id: root
    required property TestView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: Misure.margine

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
        }
        TextInputSkinOrvan {
            objectName: "testo"
            Layout.fillWidth: true
            Layout.leftMargin: Misure.margine
            Layout.rightMargin: Misure.margine
            placeholderText: "http://indirizzo:porta/percorso"
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            text: root.schermata.testo
            onTextEdited: root.schermata.testo = text
        }
        ButtonSkinOrvan {
            objectName: "btnSync"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(implicitWidth, Misure.littleButtonWidth * 3)
            text: "Avvia sync"
            font.pixelSize: Misure.medLabelSize
            onClicked: root.schermata.avviaSync()
        }
        ButtonSkinOrvan {
            objectName: "btnNotifier"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(implicitWidth, Misure.littleButtonWidth * 3)
            text: "Prova notifica"
            font.pixelSize: Misure.medLabelSize
            onClicked: root.schermata.provaNotifier()
        }
        TextInputSkinOrvan {
            objectName: "testoCallback"
            Layout.fillWidth: true
            Layout.leftMargin: Misure.margine
            Layout.rightMargin: Misure.margine
            readOnly: true
            text: root.schermata.testoCallback
        }
        Item { Layout.fillHeight: true }
    }
}
