pragma ComponentBehavior: Bound

import QtQuick
import Orvan

// The 2014 fee tariff: three pickers, then the phases of the picked bracket
// with their amounts and the general expenses.
PaginaOrvan {
    id: root
    required property TariffeView schermata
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

        Column {
            id: colonna
            width: parent.width - root.margine
            spacing: root.margine

            SceltaCalcolo {
                width: parent.width
                titolo: "Tipo di giudizio"
                testo: root.schermata.classeSelezionata
                voci: root.schermata.classi
                logica: root.schermata.calloutClasse
                nomePulsante: "calloutClasse"
                nomeLista: "listaClassi"
                onScelto: function(indice) { root.schermata.scegliClasse(indice) }
            }
            SceltaCalcolo {
                width: parent.width
                titolo: "Procedimento"
                testo: root.schermata.descrizioneSelezionata
                voci: root.schermata.descrizioni
                logica: root.schermata.calloutDescrizioni
                nomePulsante: "calloutDescrizioni"
                nomeLista: "listaDescrizioni"
                onScelto: function(indice) { root.schermata.scegliDescrizione(indice) }
            }
            SceltaCalcolo {
                width: parent.width
                titolo: "Valore della causa (euro)"
                testo: root.schermata.scaglioneSelezionato
                voci: root.schermata.scaglioni
                logica: root.schermata.calloutScaglioni
                nomePulsante: "calloutScaglioni"
                nomeLista: "listaScaglioni"
                onScelto: function(indice) { root.schermata.scegliScaglione(indice) }
            }

            Column {
                objectName: "lista"
                width: parent.width
                Repeater {
                    model: root.schermata.fasi
                    delegate: IconItemRendererOrvan {
                        id: fase
                        required property int index
                        required property var modelData
                        width: colonna.width
                        palette.text: Colors.coloreLabel
                        etichetta: fase.modelData.testo
                        messaggio: fase.modelData.messaggio
                        primaRiga: fase.index === 0
                        // An amount is never cut short, however narrow the phone.
                        aCapo: true
                    }
                }
            }
        }
    }
}
