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
            columnSpacing: Misure.margine
            rowSpacing: Misure.padding

            EtichettaCampo { text: "Classe" }
            TextInputSkinOrvan {
                id: classe
                objectName: "classe"
                Layout.fillWidth: true
                readOnly: true
                text: root.pannello.classe
            }
            EtichettaCampo { text: "Numero" }
            TextInputSkinOrvan {
                id: numero
                objectName: "numero"
                Layout.fillWidth: true
                enabled: root.pannello.numeroModificabile
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.numero
                onTextEdited: root.pannello.numero = text
            }
            EtichettaCampo { text: "Anno" }
            TextInputSkinOrvan {
                objectName: "anno"
                Layout.fillWidth: true
                enabled: root.pannello.numeroModificabile
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.anno
                onTextEdited: root.pannello.anno = text
            }
            EtichettaCampo { text: "Serie" }
            TextInputCapitalOrvan {
                objectName: "serie"
                Layout.fillWidth: true
                maximumLength: 5
                text: root.pannello.serie
                onTextEdited: root.pannello.serie = text
            }
            EtichettaCampo { text: "Oggetto" }
            TextInputCapitalOrvan {
                objectName: "oggetto"
                Layout.fillWidth: true
                text: root.pannello.oggetto
                onTextEdited: root.pannello.oggetto = text
            }
            EtichettaCampo { text: "Stato" }
            Campo {
                id: statoPratica
                objectName: "statoPratica"
                text: root.pannello.statoPratica
                onToccato: root.pannello.apriStati(statoPratica)
            }
            EtichettaCampo { text: "Creata il" }
            Campo {
                id: dataCreazione
                objectName: "dataCreazione"
                segno: SegnoScelta.Tipo.Data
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

            EtichettaCampo { text: "Fase" }
            // The phase's + and − go under it when the three do not fit in a row.
            CampoConAzioni {
                campo: btnFase
                azioni: azioniFase
                // Opens the phases' list: a field with its mark, unlike + and −.
                CampoScelta {
                    id: btnFase
                    objectName: "btnFase"
                    text: root.pannello.btnFase
                    onToccato: root.pannello.scegliFase(btnFase)
                }
                Row {
                    id: azioniFase
                    spacing: Misure.padding
                    ButtonSkinOrvan {
                        id: btnNuovaFase
                        objectName: "btnNuovaFase"
                        width: Misure.buttonHeight
                        text: "+"
                        font.pixelSize: Misure.bigLabelSize
                        onClicked: root.pannello.nuovaFase()
                    }
                    ButtonSkinOrvan {
                        objectName: "btnEliminaFase"
                        visible: root.pannello.eliminaFaseVisibile
                        width: Misure.buttonHeight
                        text: "−"
                        font.pixelSize: Misure.bigLabelSize
                        onClicked: root.pannello.eliminaFase()
                    }
                }
            }
            EtichettaCampo { text: "Inizio fase" }
            Campo {
                id: dataInizioFase
                objectName: "dataInizioFase"
                segno: SegnoScelta.Tipo.Data
                enabled: root.pannello.faseSelezionata
                text: root.pannello.dataInizioFase
                onToccato: {
                    if (!isNaN(root.pannello.inizioFase.getTime()))
                        pickerInizio.dati.dataSelezionata = root.pannello.inizioFase
                    pickerInizio.dati.open(dataInizioFase, true)
                }
            }
            EtichettaCampo { text: "N. ruolo" }
            TextInputSkinOrvan {
                objectName: "numeroRuolo"
                Layout.fillWidth: true
                enabled: root.pannello.faseSelezionata
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.numeroRuolo
                onTextEdited: root.pannello.numeroRuolo = text
            }
            EtichettaCampo { text: "Anno ruolo" }
            TextInputSkinOrvan {
                objectName: "annoRuolo"
                Layout.fillWidth: true
                enabled: root.pannello.faseSelezionata
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.pannello.annoRuolo
                onTextEdited: root.pannello.annoRuolo = text
            }
            EtichettaCampo { text: "Autorità" }
            Campo {
                id: autorita
                objectName: "autorita"
                enabled: root.pannello.faseSelezionata
                text: root.pannello.autorita
                onToccato: root.pannello.apriAutorita()
            }
            EtichettaCampo { text: "Luogo" }
            CampoConAzioni {
                campo: luogoAutorita
                azioni: btnSelezioneLuogo
                TextInputSkinOrvan {
                    id: luogoAutorita
                    objectName: "luogoAutorita"
                    Layout.fillWidth: true
                    readOnly: true
                    text: root.pannello.luogoAutorita
                }
                ButtonSkinOrvan {
                    id: btnSelezioneLuogo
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
        scelta: root.pannello.indiceStato
        onScelto: indice => root.pannello.sceltaStato(indice)
    }
    ListaCallout {
        logica: root.pannello.calloutFasi
        ancora: btnFase
        modello: root.pannello.fasi
        scelta: root.pannello.indiceFase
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
    // Unlike the other panels it leaves the Back key to the screen, which
    // then asks whether to save, as at any other time.
    TendinaOrvan {
        objectName: "calloutAutorita"
        puntato: autorita
        modal: true
        focus: false
        closePolicy: Popup.CloseOnPressOutside
        visible: root.pannello.autoritaAperta
        onClosed: root.pannello.chiudiAutorita()
        contentItem: ListaTendina { // qmllint disable deferred-property-id
            id: listaAutorita
            objectName: "listaAutorita"
            model: root.pannello.tipiAutorita
            scelta: root.pannello.indiceAutorita
            delegate: IconItemRendererOrvan {
                id: rigaAutorita
                palette.text: Colors.coloreLabel
                required property int index
                required etichetta
                allineamento: Text.AlignHCenter
                sceltaCorrente: rigaAutorita.index === listaAutorita.scelta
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

    // A field filled by its list or picker only: a tap opens it.
    component Campo: CampoScelta {
        Layout.fillWidth: true
    }
}
