import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The maker's contacts: each button hands its address to the system.
PaginaOrvan {
    id: root
    required property OrvanInfoView schermata
    readonly property int margine: Misure.margine

    header: ActionBarSchermata {
        schermata: root.schermata
        nomeIndietro: "indietro"
    }

    component Voce: Column {
        id: voce
        property alias etichetta: testoEtichetta.text
        property alias testo: bottone.text
        signal premuto()
        width: parent.width
        spacing: Misure.padding
        Label {
            id: testoEtichetta
            color: Colors.coloreLabel
            font.pixelSize: Misure.littleLabelSize
            textFormat: Text.PlainText
        }
        ButtonSkinOrvan {
            id: bottone
            width: parent.width
            font.pixelSize: Misure.medLabelSize
            onClicked: voce.premuto()
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: root.margine
        spacing: root.margine * 2

        Label {
            width: parent.width
            text: "Per informazioni, assistenza e per provare il programma dello studio:"
            wrapMode: Text.WordWrap
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
            textFormat: Text.PlainText
        }
        Voce {
            objectName: "chiama"
            etichetta: "Telefono"
            testo: root.schermata.telefono
            onPremuto: root.schermata.chiama()
        }
        Voce {
            objectName: "email"
            etichetta: "Email"
            testo: root.schermata.mail
            onPremuto: root.schermata.scriviEmail()
        }
        Voce {
            objectName: "sito"
            etichetta: "Sito"
            testo: root.schermata.sito
            onPremuto: root.schermata.apriSito()
        }
    }

    ButtonSkinThinOrvan {
        objectName: "diagnostica"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.margine
        text: "Diagnostica"
        font.pixelSize: Misure.littleLabelSize
        onClicked: root.schermata.diagnostica()
    }
}
