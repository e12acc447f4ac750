pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The data panel: the case file's fields, then the selected phase's, with
// the drop-downs of states, phases, authorities, dates and the new-phase picker.
Item {
    id: root
    required property DatiPraticaView pannello

    Flickable {
        id: scorrimento
        anchors.fill: parent
        clip: true
        contentHeight: griglia.implicitHeight + Misure.margine * 2
        boundsBehavior: Flickable.StopAtBounds
        IndicatoreScorrimento { vista: scorrimento }

        GridLayout {
            id: griglia
            x: Misure.margine
            y: Misure.margine
            width: parent.width - Misure.margine * 2
            columns: 2
            columnSpacing: Misure.doublePadding
            rowSpacing: Misure.padding

            Etichetta { text: "Classe" }
            TextInputSkinOrvan {
                id: classe
                objectName: "classe"
                Layout.fillWidth: true
                readOnly: true
                text: root.pannello.classe
            }
            Etichetta { text: "Numero" }
            TextInputSkinOrvan {
                id: numero
                objectName: "numero"
                Layout.fillWidth: true
                enabled: root.pannello.numeroModificabile
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.numero
                onTextEdited: root.pannello.numero = text
            }
            Etichetta { text: "Anno" }
            TextInputSkinOrvan {
                objectName: "anno"
                Layout.fillWidth: true
                enabled: root.pannello.numeroModificabile
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.anno
                onTextEdited: root.pannello.anno = text
            }
            Etichetta { text: "Serie" }
            TextInputCapitalOrvan {
                objectName: "serie"
                Layout.fillWidth: true
                maximumLength: 5
                text: root.pannello.serie
                onTextEdited: root.pannello.serie = text
            }
            Etichetta { text: "Oggetto" }
            TextInputCapitalOrvan {
                objectName: "oggetto"
                Layout.fillWidth: true
                text: root.pannello.oggetto
                onTextEdited: root.pannello.oggetto = text
            }
            Etichetta { text: "Stato" }
            Campo {
                id: statoPratica
                objectName: "statoPratica"
                text: root.pannello.statoPratica
                onToccato: root.pannello.apriStati(statoPratica)
            }
            Etichetta { text: "Creata il" }
            Campo {
                id: dataCreazione
                objectName: "dataCreazione"
                text: root.pannello.dataCreazione
                onToccato: {
                    pickerCreazione.dati.dataSelezionata = root.pannello.dataSelezionata
                    pickerCreazione.dati.open(dataCreazione, true)
                }
            }

            Rectangle {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.topMargin: Misure.doublePadding
                height: 1
                color: Colors.coloreForeground
            }

            Etichetta { text: "Fase" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Misure.padding
                ButtonSkinOrvan {
                    id: btnFase
                    objectName: "btnFase"
                    Layout.fillWidth: true
                    text: root.pannello.btnFase
                    onClicked: root.pannello.scegliFase(btnFase)
                }
                ButtonSkinOrvan {
                    id: btnNuovaFase
                    objectName: "btnNuovaFase"
                    Layout.preferredWidth: Misure.buttonHeight
                    text: "+"
                    font.pixelSize: Misure.bigLabelSize
                    onClicked: root.pannello.nuovaFase()
                }
                ButtonSkinOrvan {
                    objectName: "btnEliminaFase"
                    visible: root.pannello.eliminaFaseVisibile
                    Layout.preferredWidth: Misure.buttonHeight
                    text: "−"
                    font.pixelSize: Misure.bigLabelSize
                    onClicked: root.pannello.eliminaFase()
                }
            }
            Etichetta { text: "Inizio fase" }
            Campo {
                id: dataInizioFase
                objectName: "dataInizioFase"
                enabled: root.pannello.faseSelezionata
                text: root.pannello.dataInizioFase
                onToccato: {
                    if (!isNaN(root.pannello.inizioFase.getTime()))
                        pickerInizio.dati.dataSelezionata = root.pannello.inizioFase
                    pickerInizio.dati.open(dataInizioFase, true)
                }
            }
            Etichetta { text: "N. ruolo" }
            TextInputSkinOrvan {
                objectName: "numeroRuolo"
                Layout.fillWidth: true
                enabled: root.pannello.faseSelezionata
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.numeroRuolo
                onTextEdited: root.pannello.numeroRuolo = text
            }
            Etichetta { text: "Anno ruolo" }
            TextInputSkinOrvan {
                objectName: "annoRuolo"
                Layout.fillWidth: true
                enabled: root.pannello.faseSelezionata
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.annoRuolo
                onTextEdited: root.pannello.annoRuolo = text
            }
            Etichetta { text: "Autorità" }
            Campo {
                id: autorita
                objectName: "autorita"
                enabled: root.pannello.faseSelezionata
                text: root.pannello.autorita
                onToccato: root.pannello.apriAutorita()
            }
            Etichetta { text: "Luogo" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Misure.padding
                TextInputSkinOrvan {
                    objectName: "luogoAutorita"
                    Layout.fillWidth: true
                    readOnly: true
                    text: root.pannello.luogoAutorita
                }
                ButtonSkinOrvan {
                    objectName: "btnSelezioneLuogo"
                    enabled: root.pannello.faseSelezionata
                    text: "Scegli"
                    onClicked: root.pannello.selezioneLuogo()
                }
            }
        }
    }

    Connections {
        target: root.pannello
        function onFocusNumero() { numero.forceActiveFocus() }
    }

    ListaCallout {
        logica: root.pannello.calloutStati
        ancora: statoPratica
        modello: root.pannello.stati
        onScelto: indice => root.pannello.sceltaStato(indice)
    }
    ListaCallout {
        logica: root.pannello.calloutFasi
        ancora: btnFase
        modello: root.pannello.fasi
        onScelto: indice => root.pannello.sceltaFase(indice)
    }
    ListaCallout {
        objectName: "calloutNuovaFase"
        logica: root.pannello.calloutNuovaFase
        ancora: root.pannello.nuovaFaseSuClasse ? classe as Item : btnNuovaFase as Item
        messaggio: root.pannello.calloutNuovaFase.messaggio
        modello: root.pannello.calloutNuovaFase.tipiFase
        onScelto: indice => root.pannello.calloutNuovaFase.scegli(indice)
    }
    // The platform's plain drop-down, in the look of the others: it opens
    // on the side of the field where its rows fit.
    TendinaOrvan {
        objectName: "calloutAutorita"
        puntato: autorita
        modal: true
        visible: root.pannello.autoritaAperta
        onClosed: root.pannello.chiudiAutorita()
        contentItem: ListaTendina { // qmllint disable deferred-property-id
            id: listaAutorita
            objectName: "listaAutorita"
            model: root.pannello.tipiAutorita
            delegate: IconItemRendererOrvan {
                id: rigaAutorita
                palette.text: Colors.coloreLabel
                required property int index
                required etichetta
                allineamento: Text.AlignHCenter
                onClicked: root.pannello.sceltaAutorita(rigaAutorita.index)
            }
        }
    }
    PannelloData {
        id: pickerCreazione
        ancora: dataCreazione
        Connections {
            target: pickerCreazione.dati
            function onChiuso(commit: bool, valore: var) {
                if (commit)
                    root.pannello.impostaDataCreazione(valore)
            }
        }
    }
    PannelloData {
        id: pickerInizio
        ancora: dataInizioFase
        Connections {
            target: pickerInizio.dati
            function onChiuso(commit: bool, valore: var) {
                if (commit)
                    root.pannello.impostaInizioFase(valore)
            }
        }
    }

    component Etichetta: Label {
        color: Colors.coloreLabel
        font.pixelSize: Misure.medLabelSize
        textFormat: Text.PlainText
    }
    // A field filled by its drop-down or picker only: a tap opens it.
    component Campo: TextInputSkinOrvan {
        id: campo
        signal toccato()
        Layout.fillWidth: true
        readOnly: true
        modificabile: enabled
        MouseArea {
            anchors.fill: parent
            onClicked: campo.toccato()
        }
    }
}
