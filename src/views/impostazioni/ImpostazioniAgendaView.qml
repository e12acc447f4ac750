import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The agenda settings: the view the agenda opens with, what its event lines
// show and the colour of the hearings. Each control writes at once.
PaginaOrvan {
    id: root
    required property ImpostazioniAgendaView schermata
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

    component Titolo: Label {
        color: Colors.coloreLabel
        font.pixelSize: Misure.medLabelSize
        font.bold: true
        textFormat: Text.PlainText
    }
    component Casella: CheckBoxOrvan {
        font.pixelSize: Misure.littleLabelSize
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: root.margine
        contentHeight: colonna.height
        clip: true

        Column {
            id: colonna
            width: parent.width
            spacing: root.schermata.spaziatura

            Titolo { text: "Apri l'agenda con" }
            RadioButtonOrvan {
                objectName: "vistaMensile"
                text: "La vista mensile"
                font.pixelSize: Misure.littleLabelSize
                checked: root.schermata.vistaMensile
                onClicked: root.schermata.toccoVistaMensile()
            }
            RadioButtonOrvan {
                objectName: "vistaElenco"
                text: "L'elenco degli eventi"
                font.pixelSize: Misure.littleLabelSize
                checked: !root.schermata.vistaMensile
                onClicked: root.schermata.toccoVistaElenco()
            }
            Casella {
                objectName: "udienzeSeparate"
                text: "Segna a parte i giorni con udienze"
                checked: root.schermata.udienzeSeparate
                onToggled: root.schermata.udienzeSeparate = checked
            }

            Item { width: 1; height: root.margine }
            Titolo { text: "Negli eventi mostra" }
            Casella {
                objectName: "oraInizio"
                text: "L'ora di inizio"
                checked: root.schermata.oraInizio
                onToggled: root.schermata.oraInizio = checked
            }
            Casella {
                objectName: "oraFine"
                text: "L'ora di fine"
                checked: root.schermata.oraFine
                onToggled: root.schermata.oraFine = checked
            }
            Casella {
                objectName: "tipoEvento"
                text: "Il tipo di evento"
                checked: root.schermata.tipoEvento
                onToggled: root.schermata.tipoEvento = checked
            }
            Casella {
                objectName: "luogo"
                text: "Il luogo"
                checked: root.schermata.luogo
                onToggled: root.schermata.luogo = checked
            }

            Item { width: 1; height: root.margine }
            Titolo { text: "Colore delle udienze" }
            Row {
                spacing: root.margine
                Rectangle {
                    objectName: "rettangolo"
                    width: Misure.buttonHeight
                    height: Misure.buttonHeight
                    color: root.schermata.coloreUdienze
                    border.color: Colors.coloreLabel
                }
                ButtonSkinOrvan {
                    id: calloutButton
                    objectName: "calloutButton"
                    text: "Scegli il colore"
                    onClicked: root.schermata.pannelloColore.open(calloutButton, true)
                }
            }
        }
    }

    PannelloCallout {
        logica: root.schermata.pannelloColore
        ColorPickerGriglia {
            objectName: "colorPicker"
            // Its colours make five rows of four squares: kept within about
            // half the page, the panel fits whole on either side of its button.
            width: Math.floor(Math.min(Misure.popUpWidth * 0.8, root.height * 0.45 * 4 / 5))
            implicitWidth: width
            picker: root.schermata.colorPicker
            onToccato: function(x, y) { root.schermata.toccoColorPicker(x, y) }
        }
    }
}
