pragma ComponentBehavior: Bound

import QtQuick
import Orvan

// The court filing fee calculator: three pickers, the variations' check
// boxes, the calculate button and the result.
PaginaOrvan {
    id: root
    required property ContributoUnificatoView schermata
    readonly property int margine: Misure.margine

    header: ActionBarSchermata {
        schermata: root.schermata
    }

    Flickable {
        id: scorrimento
        anchors.fill: parent
        anchors.margins: root.margine
        // The right margin is the scroll sign's gutter.
        anchors.rightMargin: 0
        contentHeight: colonna.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        IndicatoreScorrimento { vista: scorrimento }
        // The result the user asked for comes into view under the button.
        Connections {
            target: root.schermata
            function onRisultatoCambiato() {
                scorrimento.contentY = Math.max(scorrimento.contentY,
                    Math.min(risultato.y + risultato.height - scorrimento.height,
                             scorrimento.contentHeight - scorrimento.height))
            }
        }

        Column {
            id: colonna
            width: parent.width - root.margine
            spacing: root.margine

            SceltaCalcolo {
                width: parent.width
                titolo: "Tipo di procedimento"
                testo: root.schermata.classeSelezionata
                voci: root.schermata.classi
                logica: root.schermata.calloutClasse
                nomePulsante: "calloutClasse"
                nomeLista: "listaClassi"
                onScelto: function(indice) { root.schermata.scegliClasse(indice) }
            }
            SceltaCalcolo {
                width: parent.width
                titolo: "Dettaglio"
                testo: root.schermata.dettaglioSelezionato
                voci: root.schermata.dettagli
                logica: root.schermata.calloutDettagli
                nomePulsante: "calloutDettagli"
                nomeLista: "listaDettagli"
                onScelto: function(indice) { root.schermata.scegliDettaglio(indice) }
            }
            SceltaCalcolo {
                width: parent.width
                enabled: root.schermata.valoriAbilitati
                titolo: "Valore della causa (euro)"
                testo: root.schermata.valoreSelezionato
                voci: root.schermata.valori
                logica: root.schermata.calloutValori
                nomePulsante: "calloutValori"
                nomeLista: "listaValori"
                onScelto: function(indice) { root.schermata.scegliValore(indice) }
            }

            Column {
                objectName: "gruppo"
                width: parent.width
                Repeater {
                    model: root.schermata.variazioni
                    delegate: CheckBoxOrvan {
                        id: casella
                        required property int index
                        required property string modelData
                        objectName: "variazione" + index
                        width: colonna.width
                        text: casella.modelData
                        checked: root.schermata.spunte[casella.index]
                        onToggled: root.schermata.spunta(casella.index, casella.checked)
                    }
                }
            }

            ButtonSkinOrvan {
                objectName: "btnCalcola"
                width: parent.width
                text: "Calcola"
                onClicked: root.schermata.calcola()
            }
            // The result, a value in the label colour.
            TextInputSkinOrvan {
                id: risultato
                objectName: "textRisultato"
                width: parent.width
                readOnly: true
                text: root.schermata.risultato
                horizontalAlignment: TextInput.AlignHCenter
                coloreTesto: Colors.coloreLabel
                font.bold: true
            }
        }
    }
}
