import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The date and time picker: a drop-down panel of 80 % of the screen in
// each direction, with Italian tumblers for day, month and year (date mode)
// or hours and minutes (time mode), and the cancel and confirm buttons.
// Beside a field too low or too high for that height it takes the room on
// the field's roomier side, so it never covers the field it points at.
PannelloCallout {
    id: pannello
    // The date logic, typed: the base panel knows only CalloutModal.
    readonly property CalloutData dati: CalloutData {}
    logica: dati
    width: parent ? parent.width * dati.frazioneSchermo : 0
    altezzaDesiderata: parent ? parent.height * dati.frazioneSchermo : 0
    // A wheel set while the panel was hidden shows its value only once placed again.
    onOpened: {
        for (const rullo of [giorno, mese, anno, ora, minuto])
            rullo.colloca()
    }

    // Its named parts are made with the control, not on first use.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Misure.doublePadding
        Label {
            objectName: "valore"
            Layout.fillWidth: true
            text: pannello.dati.testoValore
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !pannello.dati.modoOra
            Rullo {
                id: giorno
                objectName: "giorno"
                fermo: !pannello.opened
                Layout.fillWidth: false
                Layout.preferredWidth: pannello.availableWidth * 0.22
                model: pannello.dati.giorniNelMese
                primo: 1
                indice: pannello.dati.giorno - 1
                onScelto: (i) => pannello.dati.giorno = i + 1
            }
            Rullo {
                id: mese
                objectName: "mese"
                fermo: !pannello.opened
                Layout.fillWidth: false
                Layout.preferredWidth: pannello.availableWidth * 0.46
                model: 12
                nomi: pannello.dati.nomiMesi
                indice: pannello.dati.mese - 1
                onScelto: (i) => pannello.dati.mese = i + 1
            }
            Rullo {
                id: anno
                objectName: "anno"
                fermo: !pannello.opened
                Layout.fillWidth: false
                Layout.preferredWidth: pannello.availableWidth * 0.28
                model: pannello.dati.annoMassimo - pannello.dati.annoMinimo + 1
                primo: pannello.dati.annoMinimo
                wrap: false
                indice: pannello.dati.anno - pannello.dati.annoMinimo
                onScelto: (i) => pannello.dati.anno = pannello.dati.annoMinimo + i
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: pannello.dati.modoOra
            Rullo {
                id: ora
                objectName: "ora"
                fermo: !pannello.opened
                model: 24
                dueCifre: true
                indice: pannello.dati.ora
                onScelto: (i) => pannello.dati.ora = i
            }
            Rullo {
                id: minuto
                objectName: "minuto"
                fermo: !pannello.opened
                model: 60
                dueCifre: true
                indice: pannello.dati.minuto
                onScelto: (i) => pannello.dati.minuto = i
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Misure.doublePadding
            ButtonSkinOrvan {
                objectName: "annulla"
                Layout.fillWidth: true
                text: pannello.dati.etichettaAnnulla
                onClicked: pannello.dati.annulla()
            }
            ButtonSkinOrvan {
                objectName: "conferma"
                Layout.fillWidth: true
                text: pannello.dati.etichettaConferma
                onClicked: pannello.dati.conferma()
            }
        }
    }
}
