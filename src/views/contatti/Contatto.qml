pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The contact screen: the contact's fields under the editor's action bar,
// the device-action buttons, the role list and the birth-date picker.
PaginaOrvan {
    id: root
    required property Contatto schermata

    ModificaViewBase {
        anchors.fill: parent
        schermata: root.schermata

        Flickable {
            id: scorrimento
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: griglia.implicitHeight + Misure.doublePadding
            boundsBehavior: Flickable.StopAtBounds
            IndicatoreScorrimento { vista: scorrimento }

            GridLayout {
                id: griglia
                // A gutter on the right for the scroll sign.
                width: parent.width - Misure.margine
                columns: 2
                columnSpacing: Misure.margine
                rowSpacing: Misure.padding

                EtichettaCampo { text: "Cognome" }
                TextInputCapitalOrvan {
                    objectName: "cognome"
                    Layout.fillWidth: true
                    enabled: root.schermata.inModifica
                    maximumLength: 50
                    text: root.schermata.cognome
                    onTextEdited: root.schermata.cognome = text
                }
                EtichettaCampo { text: "Nome" }
                TextInputCapitalOrvan {
                    objectName: "nome"
                    Layout.fillWidth: true
                    enabled: root.schermata.inModifica
                    maximumLength: 50
                    text: root.schermata.nome
                    onTextEdited: root.schermata.nome = text
                }
                EtichettaCampo { text: "Ruolo" }
                Campo {
                    id: ruolo
                    objectName: "ruolo"
                    enabled: root.schermata.ruoloModificabile
                    text: root.schermata.ruolo
                    onToccato: calloutRuoli.open()
                }
                EtichettaCampo { text: "Telefono" }
                CampoConAzioni {
                    campo: telefono
                    azioni: azioniTelefono
                    Testo {
                        id: telefono
                        objectName: "telefono"
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                        text: root.schermata.telefono
                        onTextEdited: root.schermata.telefono = text
                    }
                    Azioni {
                        id: azioniTelefono
                        Azione {
                            objectName: "btnChiamaTelefono"
                            text: "Chiama"
                            onClicked: root.schermata.chiamaTelefono()
                        }
                    }
                }
                EtichettaCampo { text: "Cellulare" }
                CampoConAzioni {
                    campo: cellulare
                    azioni: azioniCellulare
                    Testo {
                        id: cellulare
                        objectName: "cellulare"
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                        text: root.schermata.cellulare
                        onTextEdited: root.schermata.cellulare = text
                    }
                    Azioni {
                        id: azioniCellulare
                        Azione {
                            objectName: "btnSmsCellulare"
                            text: "SMS"
                            onClicked: root.schermata.smsCellulare()
                        }
                        Azione {
                            objectName: "btnChiamaCellulare"
                            text: "Chiama"
                            onClicked: root.schermata.chiamaCellulare()
                        }
                    }
                }
                EtichettaCampo { text: "E-mail" }
                CampoConAzioni {
                    campo: mail
                    azioni: azioniMail
                    Testo {
                        id: mail
                        objectName: "mail"
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        text: root.schermata.mail
                        onTextEdited: root.schermata.mail = text
                    }
                    Azioni {
                        id: azioniMail
                        Azione {
                            objectName: "btnMail"
                            text: "Scrivi"
                            onClicked: root.schermata.scriviMail()
                        }
                    }
                }
                EtichettaCampo { text: "Fax" }
                Testo {
                    objectName: "fax"
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    text: root.schermata.fax
                    onTextEdited: root.schermata.fax = text
                }
                EtichettaCampo { text: "PEC" }
                Testo {
                    objectName: "pec"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    text: root.schermata.pec
                    onTextEdited: root.schermata.pec = text
                }
                EtichettaCampo { text: "Indirizzo" }
                Testo {
                    objectName: "indirizzo"
                    maximumLength: 255
                    text: root.schermata.indirizzo
                    onTextEdited: root.schermata.indirizzo = text
                }
                EtichettaCampo { text: "Comune" }
                CampoConAzioni {
                    campo: comune
                    azioni: btnSelezioneComune
                    Campo {
                        id: comune
                        objectName: "comune"
                        segno: SegnoScelta.Tipo.Nessuno
                        enabled: root.schermata.inModifica
                        text: root.schermata.comune
                        onToccato: root.schermata.btnSelezionaComune(true)
                    }
                    Azione {
                        id: btnSelezioneComune
                        objectName: "btnSelezioneComune"
                        enabled: root.schermata.inModifica
                        text: "..."
                        onClicked: root.schermata.btnSelezionaComune(true)
                    }
                }
                EtichettaCampo { text: "Codice fiscale" }
                Testo {
                    objectName: "codiceFiscale"
                    maximumLength: 16
                    text: root.schermata.codiceFiscale
                    onTextEdited: root.schermata.codiceFiscale = text
                }
                EtichettaCampo { text: "Partita IVA" }
                Testo {
                    objectName: "partitaIva"
                    maximumLength: 13
                    text: root.schermata.partitaIva
                    onTextEdited: root.schermata.partitaIva = text
                }
                EtichettaCampo { text: "Data di nascita" }
                Campo {
                    id: dataNascita
                    objectName: "dataNascita"
                    segno: SegnoScelta.Tipo.Data
                    enabled: root.schermata.inModifica
                    text: root.schermata.dataNascita
                    onToccato: {
                        pickerNascita.dati.dataSelezionata = root.schermata.dataSelezionata
                        pickerNascita.dati.open(dataNascita, true)
                    }
                }
                EtichettaCampo { text: "Luogo di nascita" }
                CampoConAzioni {
                    campo: luogoNascita
                    azioni: btnSelezioneLuogo
                    Campo {
                        id: luogoNascita
                        objectName: "luogoNascita"
                        segno: SegnoScelta.Tipo.Nessuno
                        enabled: root.schermata.inModifica
                        text: root.schermata.luogoNascita
                        onToccato: root.schermata.btnSelezionaComune(false)
                    }
                    Azione {
                        id: btnSelezioneLuogo
                        objectName: "btnSelezioneLuogo"
                        enabled: root.schermata.inModifica
                        text: "..."
                        onClicked: root.schermata.btnSelezionaComune(false)
                    }
                }
                EtichettaCampo { text: "Genere" }
                ToggleSwitchGenere {
                    objectName: "genere"
                    enabled: root.schermata.inModifica
                    checked: root.schermata.femminile
                    onToggled: root.schermata.femminile = checked
                }
            }
        }

    }

    // The platform's plain drop-down: it does not hold back the exit.
    TendinaOrvan {
        id: calloutRuoli
        objectName: "calloutRuoli"
        puntato: ruolo
        modal: true
        contentItem: ListaTendina { // qmllint disable deferred-property-id
            id: listaRuoli
            objectName: "listaRuoli"
            model: root.schermata.ruoli
            scelta: root.schermata.indiceRuolo
            delegate: IconItemRendererOrvan {
                id: rigaRuolo
                palette.text: Colors.coloreLabel
                required property int index
                required property string modelData
                etichetta: modelData
                allineamento: Text.AlignHCenter
                primaRiga: index === 0
                sceltaCorrente: index === listaRuoli.scelta
                onClicked: {
                    root.schermata.scegliRuolo(rigaRuolo.index)
                    calloutRuoli.close()
                }
            }
        }
    }

    PannelloData {
        id: pickerNascita
        ancora: dataNascita
        Connections {
            target: pickerNascita.dati
            function onChiuso(commit: bool, valore: var) {
                if (commit)
                    root.schermata.impostaDataNascita(valore)
            }
        }
    }

    component Testo: TextInputSkinOrvan {
        Layout.fillWidth: true
        enabled: root.schermata.inModifica
        maximumLength: 50
    }
    component Azione: ButtonSkinOrvan {
        width: Math.max(implicitWidth, Misure.altezzaTocco)
        Layout.preferredWidth: width
    }
    component Azioni: Row {
        spacing: Misure.padding
    }

    // A field filled by its list or picker only: a tap opens it.
    component Campo: CampoScelta {
        Layout.fillWidth: true
    }
}
