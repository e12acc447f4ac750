import QtQuick
import Orvan

// What the app is, and a button that writes to the maker.
PaginaOrvan {
    id: root
    required property OrvanMobileInfoView schermata
    readonly property int margine: Misure.margine

    header: ActionBarSchermata {
        schermata: root.schermata
        nomeIndietro: "indietro"
    }

    Column {
        anchors.fill: parent
        anchors.margins: root.margine
        spacing: root.margine * 2

        TextAreaBlackSkinOrvan {
            objectName: "testo"
            width: parent.width
            readOnly: true
            wrapMode: TextEdit.WordWrap
            textFormat: TextEdit.PlainText
            // A size under the title's, off its frame.
            font.pixelSize: Misure.littleLabelSize
            padding: Misure.margine
            text: "Orvan porta con te le pratiche, i contatti, le note e l'agenda dello studio, "
                  + "e si sincronizza con il programma che usi in ufficio.\n\n"
                  + "Hai domande, suggerimenti o vuoi segnalare un problema? Scrivici: "
                  + "ti risponderemo al più presto."
        }
        ButtonSkinOrvan {
            objectName: "btnEmail"
            width: parent.width
            font.pixelSize: Misure.medLabelSize
            text: "Scrivici una email"
            onClicked: root.schermata.scriviEmail()
        }
    }
}
