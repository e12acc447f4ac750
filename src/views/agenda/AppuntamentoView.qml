pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// One agenda event under the editor's action bar: type with its icon,
// description, start and end, case file, place, completion, and the
// postpone button in view mode.
PaginaOrvan {
    id: root
    required property AppuntamentoView schermata

    ModificaViewBase {
        anchors.fill: parent
        schermata: root.schermata

        Flickable {
            id: scorrimento
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: griglia.height
            boundsBehavior: Flickable.StopAtBounds
            IndicatoreScorrimento { vista: scorrimento }

            GridLayout {
                id: griglia
                // A gutter on the right for the scroll sign.
                width: parent.width - Misure.margine
                columns: 2
                columnSpacing: Misure.margine
                rowSpacing: Misure.padding

                Image {
                    objectName: "icona"
                    source: root.schermata.icona
                    sourceSize.width: Misure.buttonHeight
                    sourceSize.height: Misure.buttonHeight
                    fillMode: Image.PreserveAspectFit
                }
                // The type is a button with its list while editing, a value otherwise.
                CampoScelta {
                    id: tipo
                    objectName: "tipo"
                    Layout.fillWidth: true
                    visible: root.schermata.inModifica
                    text: root.schermata.tipo
                    onToccato: calloutTipi.open()
                }
                TextInputSkinOrvan {
                    objectName: "tipoValore"
                    Layout.fillWidth: true
                    visible: !root.schermata.inModifica
                    readOnly: true
                    text: root.schermata.tipo
                }
                EtichettaCampo { text: "Descrizione" }
                TextInputCapitalOrvan {
                    objectName: "descrizione"
                    Layout.fillWidth: true
                    enabled: root.schermata.inModifica
                    maximumLength: 255
                    text: root.schermata.descrizione
                    onTextEdited: root.schermata.descrizione = text
                }
                EtichettaCampo { text: "Data" }
                Campo {
                    id: dataInizio
                    objectName: "dataInizio"
                    segno: SegnoScelta.Tipo.Data
                    text: root.schermata.dataInizio
                    onToccato: root.apriPicker(dataInizio, "date", root.schermata.dataSelezionata, 0)
                }
                EtichettaCampo { text: "Dalle ore" }
                Campo {
                    id: oraInizio
                    objectName: "oraInizio"
                    segno: SegnoScelta.Tipo.Ora
                    text: root.schermata.oraInizio
                    onToccato: root.apriPicker(oraInizio, "time", root.schermata.dataSelezionata, 1)
                }
                EtichettaCampo { text: "Alle ore" }
                Campo {
                    id: oraFine
                    objectName: "oraFine"
                    segno: SegnoScelta.Tipo.Ora
                    text: root.schermata.oraFine
                    onToccato: root.apriPicker(oraFine, "time", root.schermata.dataSelezionata, 2)
                }
                EtichettaCampo { text: "Pratica" }
                CampoConAzioni {
                    campo: textPratica
                    azioni: btnSelezionaPratica
                    Campo {
                        id: textPratica
                        objectName: "textPratica"
                        segno: SegnoScelta.Tipo.Nessuno
                        // Filled by the case-file list behind its button only.
                        modificabile: false
                        enabled: root.schermata.inModifica && root.schermata.praticaAbilitata
                        text: root.schermata.textPratica
                    }
                    Azione {
                        id: btnSelezionaPratica
                        objectName: "btnSelezionaPratica"
                        enabled: root.schermata.inModifica && root.schermata.praticaAbilitata
                        text: "..."
                        onClicked: root.schermata.selezionaPratica()
                    }
                }
                EtichettaCampo { text: "Luogo" }
                CampoConAzioni {
                    campo: luogo
                    azioni: btnSelezioneLuogo
                    Campo {
                        id: luogo
                        objectName: "luogo"
                        segno: SegnoScelta.Tipo.Nessuno
                        modificabile: false
                        text: root.schermata.luogo
                    }
                    Azione {
                        id: btnSelezioneLuogo
                        objectName: "btnSelezioneLuogo"
                        enabled: root.schermata.inModifica
                        text: "..."
                        onClicked: root.schermata.selezionaLuogo()
                    }
                }
                EtichettaCampo { text: "Completato" }
                RowLayout {
                    Layout.fillWidth: true
                    CheckBoxOrvan {
                        objectName: "completato"
                        enabled: root.schermata.inModifica
                        checked: root.schermata.completato
                        onToggled: root.schermata.toccaCompletato(checked)
                    }
                    Campo {
                        id: dataCompletamento
                        objectName: "dataCompletamento"
                        // Beside the box only once it holds the day the event was done.
                        visible: text !== ""
                        segno: SegnoScelta.Tipo.Data
                        enabled: root.schermata.inModifica && root.schermata.dataCompletamentoAbilitata
                        text: root.schermata.dataCompletamento
                        onToccato: root.apriPicker(dataCompletamento, "date", root.schermata.valoreCompletamento, 3)
                    }
                }
                Item { Layout.preferredWidth: 1 }
                ButtonSkinOrvan {
                    objectName: "btnRinvia"
                    Layout.fillWidth: true
                    visible: root.schermata.rinviaVisibile
                    text: "Rinvia"
                    onClicked: root.schermata.rinvia()
                }
            }
        }
    }

    // Which field the open picker belongs to: 0 start date, 1 start time,
    // 2 end time, 3 completion date.
    property int campoPicker: 0
    function apriPicker(ancora: Item, modo: string, valore: date, campo: int) {
        root.campoPicker = campo
        picker.ancora = ancora
        picker.dati.displayMode = modo
        picker.dati.dataSelezionata = valore
        picker.dati.open(ancora, true)
    }

    PannelloData {
        id: picker
        objectName: "picker"
        ancora: dataInizio
        Connections {
            target: picker.dati
            function onChiuso(commit: bool, valore: var) {
                if (!commit)
                    return
                if (root.campoPicker === 0)
                    root.schermata.impostaDataInizio(valore)
                else if (root.campoPicker === 1)
                    root.schermata.impostaOraInizio(valore)
                else if (root.campoPicker === 2)
                    root.schermata.impostaOraFine(valore)
                else
                    root.schermata.impostaDataCompletamento(valore)
            }
        }
    }

    // The platform's plain drop-down: it does not hold back the exit.
    TendinaOrvan {
        id: calloutTipi
        objectName: "calloutTipi"
        puntato: tipo
        modal: true
        contentItem: ListaTendina { // qmllint disable deferred-property-id
            id: listaTipi
            objectName: "listaTipi"
            model: root.schermata.tipi
            scelta: root.schermata.indiceTipo
            delegate: IconItemRendererOrvan {
                id: rigaTipo
                palette.text: Colors.coloreLabel
                required property int index
                required property string modelData
                etichetta: modelData
                allineamento: Text.AlignHCenter
                primaRiga: index === 0
                sceltaCorrente: index === listaTipi.scelta
                onClicked: {
                    root.schermata.scegliTipo(rigaTipo.modelData)
                    calloutTipi.close()
                }
            }
        }
    }

    component Azione: ButtonSkinOrvan {
        width: Math.max(implicitWidth, Misure.altezzaTocco)
        Layout.preferredWidth: width
    }
    // A field filled by its list or picker only: a tap opens it.
    component Campo: CampoScelta {
        Layout.fillWidth: true
        enabled: root.schermata.inModifica
    }
}
