import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The sync settings: the explanation, the desktop program's address and
// the save button.
Page {
    id: root
    required property ImpostazioniSyncView schermata
    readonly property int margine: Misure.doublePadding * 2

    background: Rectangle { color: Colors.coloreBackground }

    header: ActionBarSkinOrvan {
        titolo: root.schermata.titolo
        navigazione: [
            ToolButtonOrvan {
                objectName: "indietro"
                icon.source: root.schermata.iconaIndietro
                icon.color: "transparent"
                onClicked: root.schermata.indietro()
            },
            ToolButtonOrvan {
                objectName: "home"
                text: "Home"
                palette.buttonText: Colors.coloreLabel
                font.pixelSize: Misure.medLabelSize
                onClicked: root.schermata.home()
            }
        ]
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: root.margine
        contentHeight: colonna.height
        clip: true

        Column {
            id: colonna
            width: parent.width
            spacing: Misure.doublePadding

            Label {
                text: "Sincronizzazione con il PC"
                color: Colors.coloreLabel
                font.pixelSize: Misure.medLabelSize
                font.bold: true
                textFormat: Text.PlainText
            }
            TextAreaSkinOrvan {
                objectName: "spiegazione"
                width: parent.width
                readOnly: true
                horizontalAlignment: TextEdit.AlignLeft
                text: root.schermata.spiegazione
                font.pixelSize: Misure.littleLabelSize
            }
            Label {
                text: "Indirizzo del PC (es. 192.168.1.10:8080)"
                color: Colors.coloreLabel
                font.pixelSize: Misure.littleLabelSize
                textFormat: Text.PlainText
            }
            TextInputSkinOrvan {
                objectName: "indirizzoServer"
                width: parent.width
                coloreContenuto: "white"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                text: root.schermata.indirizzoServer
                onTextEdited: root.schermata.indirizzoServer = text
            }
            ButtonSkinOrvan {
                objectName: "salva"
                width: parent.width
                height: Misure.buttonHeight
                font.pixelSize: Misure.medLabelSize
                text: "Salva"
                onClicked: root.schermata.salva()
            }
        }
    }
}
