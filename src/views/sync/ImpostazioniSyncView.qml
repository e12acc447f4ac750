import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The sync settings: the explanation, the desktop program's address and
// the save button.
PaginaOrvan {
    id: root
    required property ImpostazioniSyncView schermata
    readonly property int margine: Misure.margine

    header: ActionBarSchermata {
        schermata: root.schermata
        nomeIndietro: "indietro"
        navigazione: ToolButtonOrvan {
            objectName: "home"
            text: "Home"
            onClicked: root.schermata.home()
        }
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
            // Fixed text to read, not a field to fill.
            TextAreaSkinLightOrvan {
                objectName: "spiegazione"
                width: parent.width
                readOnly: true
                horizontalAlignment: TextEdit.AlignLeft
                text: root.schermata.spiegazione
                font.pixelSize: Misure.littleLabelSize
            }
            Label {
                width: parent.width
                text: "Indirizzo del PC (es. 192.168.1.10:8080)"
                wrapMode: Text.Wrap
                color: Colors.coloreLabel
                font.pixelSize: Misure.littleLabelSize
                textFormat: Text.PlainText
            }
            TextInputSkinOrvan {
                objectName: "indirizzoServer"
                width: parent.width
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                text: root.schermata.indirizzoServer
                onTextEdited: root.schermata.indirizzoServer = text
            }
            ButtonSkinOrvan {
                objectName: "salva"
                width: parent.width
                font.pixelSize: Misure.medLabelSize
                text: "Salva"
                onClicked: root.schermata.salva()
            }
        }
    }
}
