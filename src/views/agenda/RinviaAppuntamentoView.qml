pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The postponement: description, new start date and time, the postpone button.
PaginaOrvan {
    id: root
    required property RinviaAppuntamentoView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: Misure.padding

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: Misure.margine
            columns: 2
            columnSpacing: Misure.margine
            rowSpacing: Misure.padding

            EtichettaCampo { text: "Descrizione" }
            TextInputCapitalOrvan {
                objectName: "descrizione"
                Layout.fillWidth: true
                maximumLength: 255
                text: root.schermata.descrizione
                onTextEdited: root.schermata.descrizione = text
            }
            EtichettaCampo { text: "Nuova data" }
            Campo {
                id: dataInizio
                objectName: "dataInizio"
                segno: SegnoScelta.Tipo.Data
                text: root.schermata.dataInizio
                onToccato: root.apriPicker(dataInizio, "date")
            }
            EtichettaCampo { text: "Nuova ora" }
            Campo {
                id: oraInizio
                objectName: "oraInizio"
                segno: SegnoScelta.Tipo.Ora
                text: root.schermata.oraInizio
                onToccato: root.apriPicker(oraInizio, "time")
            }
        }
        ButtonSkinOrvan {
            objectName: "btnRinvia"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(implicitWidth, Misure.littleButtonWidth * 4)
            // Bound by the page, not by the layout it sits in: the layout's
            // width follows its children's, and the caption would wrap for good.
            Layout.maximumWidth: root.width - Misure.margine * 2
            text: "Rinvia"
            onClicked: root.schermata.rinvia()
        }
        Item { Layout.fillHeight: true }
    }

    function apriPicker(ancora: Item, modo: string) {
        picker.ancora = ancora
        picker.dati.displayMode = modo
        picker.dati.dataSelezionata = root.schermata.dataSelezionata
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
                if (picker.dati.modoOra)
                    root.schermata.impostaOra(valore)
                else
                    root.schermata.impostaData(valore)
            }
        }
    }

    // A field filled by its list or picker only: a tap opens it.
    component Campo: CampoScelta {
        Layout.fillWidth: true
    }
}
