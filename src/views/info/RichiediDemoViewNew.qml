import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The demo-request form: a name and at least one way to reach the person.
// While sending, the fields and the button are disabled.
PaginaOrvan {
    id: root
    required property RichiediDemoViewNew schermata
    readonly property int margine: Misure.margine
    readonly property bool abilitato: schermata ? schermata.abilitato : true

    header: ActionBarSchermata {
        schermata: root.schermata
        nomeIndietro: "indietro"
    }

    component Etichetta: Label {
        color: Colors.coloreLabel
        font.pixelSize: Misure.littleLabelSize
        textFormat: Text.PlainText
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
                width: parent.width
                text: "Vuoi provare il programma dello studio? Lasciaci il tuo nome e un recapito: ti contatteremo noi."
                wrapMode: Text.WordWrap
                color: Colors.coloreLabel
                font.pixelSize: Misure.medLabelSize
                textFormat: Text.PlainText
            }
            Item { width: 1; height: root.margine }
            Etichetta { text: "Nome" }
            TextInputSkinOrvan {
                objectName: "nome"
                width: parent.width
                enabled: root.abilitato
                text: root.schermata.nome
                onTextEdited: root.schermata.nome = text
            }
            Etichetta { text: "Telefono" }
            TextInputSkinOrvan {
                objectName: "telefono"
                width: parent.width
                inputMethodHints: Qt.ImhDialableCharactersOnly
                enabled: root.abilitato
                text: root.schermata.telefono
                onTextEdited: root.schermata.telefono = text
            }
            Etichetta { text: "Email" }
            TextInputSkinOrvan {
                objectName: "mail"
                width: parent.width
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                enabled: root.abilitato
                text: root.schermata.mail
                onTextEdited: root.schermata.mail = text
            }
            Item { width: 1; height: root.margine }
            ButtonSkinOrvan {
                objectName: "btnEmail"
                width: parent.width
                font.pixelSize: Misure.medLabelSize
                text: root.abilitato ? "Richiedi la demo" : "Invio in corso…"
                enabled: root.abilitato
                onClicked: root.schermata.invia()
            }
        }
    }
}
