import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The agenda settings: the view the agenda opens with, what its event lines
// show and the colour of the hearings. Each control writes at once.
Page {
    id: root
    property QtObject schermata
    readonly property int margine: Misure.doublePadding * 2

    palette.windowText: Colors.coloreLabel
    background: Rectangle { color: Colors.coloreBackground }

    header: ActionBarSkinOrvan {
        titolo: root.schermata ? root.schermata.titolo : ""
        navigazione: [
            ToolButton {
                objectName: "indietro"
                icon.source: IconeAzioni.indietro
                icon.color: "transparent"
                onClicked: root.schermata.indietro()
            },
            ToolButton {
                objectName: "home"
                text: "Home"
                palette.buttonText: Colors.coloreLabel
                onClicked: root.schermata.home()
            }
        ]
    }

    component Titolo: Label {
        color: Colors.coloreLabel
        font.pixelSize: Misure.medLabelSize
        font.bold: true
        textFormat: Text.PlainText
    }
    component Casella: CheckBox {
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
            spacing: root.schermata ? root.schermata.spaziatura : 3

            Titolo { text: "Apri l'agenda con" }
            RadioButton {
                objectName: "vistaMensile"
                text: "La vista mensile"
                font.pixelSize: Misure.littleLabelSize
                checked: root.schermata ? root.schermata.vistaMensile : true
                onClicked: root.schermata.toccoVistaMensile()
            }
            RadioButton {
                objectName: "vistaElenco"
                text: "L'elenco degli eventi"
                font.pixelSize: Misure.littleLabelSize
                checked: root.schermata ? !root.schermata.vistaMensile : false
                onClicked: root.schermata.toccoVistaElenco()
            }
            Casella {
                objectName: "udienzeSeparate"
                text: "Segna a parte i giorni con udienze"
                checked: root.schermata ? root.schermata.udienzeSeparate : true
                onToggled: root.schermata.udienzeSeparate = checked
            }

            Item { width: 1; height: root.margine }
            Titolo { text: "Negli eventi mostra" }
            Casella {
                objectName: "oraInizio"
                text: "L'ora di inizio"
                checked: root.schermata ? root.schermata.oraInizio : true
                onToggled: root.schermata.oraInizio = checked
            }
            Casella {
                objectName: "oraFine"
                text: "L'ora di fine"
                checked: root.schermata ? root.schermata.oraFine : true
                onToggled: root.schermata.oraFine = checked
            }
            Casella {
                objectName: "tipoEvento"
                text: "Il tipo di evento"
                checked: root.schermata ? root.schermata.tipoEvento : true
                onToggled: root.schermata.tipoEvento = checked
            }
            Casella {
                objectName: "luogo"
                text: "Il luogo"
                checked: root.schermata ? root.schermata.luogo : true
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
                    color: root.schermata ? root.schermata.coloreUdienze : "transparent"
                    border.color: Colors.coloreLabel
                }
                ButtonSkinOrvan {
                    id: calloutButton
                    objectName: "calloutButton"
                    height: Misure.buttonHeight
                    text: "Scegli il colore"
                    onClicked: root.schermata.pannelloColore.open(calloutButton, true)
                }
            }
        }
    }

    PannelloCallout {
        logica: root.schermata ? root.schermata.pannelloColore : null
        ColorPickerGriglia {
            objectName: "colorPicker"
            width: Math.floor(Misure.popUpWidth * 0.8)
            implicitWidth: width
            picker: root.schermata ? root.schermata.colorPicker : null
            onToccato: function(x, y) { root.schermata.toccoColorPicker(x, y) }
        }
    }
}
