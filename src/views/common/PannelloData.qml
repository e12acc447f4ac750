import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The date and time picker: a drop-down panel of 80 % of the screen in
// each direction, with Italian tumblers for day, month and year (date mode)
// or hours and minutes (time mode), and the cancel and confirm buttons.
PannelloCallout {
    id: pannello
    logica: CalloutData {}
    width: parent ? parent.width * logica.frazioneSchermo : 0
    height: parent ? parent.height * logica.frazioneSchermo : 0
    // A wheel set while the panel was hidden shows its value only once placed again.
    onOpened: {
        for (const rullo of [giorno, mese, anno, ora, minuto])
            rullo.positionViewAtIndex(rullo.currentIndex, Tumbler.Center)
    }


    contentItem: ColumnLayout {
        spacing: Misure.doublePadding
        Label {
            objectName: "valore"
            Layout.fillWidth: true
            text: pannello.logica.testoValore
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !pannello.logica.modoOra
            Rullo {
                id: giorno
                objectName: "giorno"
                Layout.fillWidth: false
                Layout.preferredWidth: pannello.availableWidth * 0.22
                model: pannello.logica.giorniNelMese
                primo: 1
                currentIndex: pannello.logica.giorno - 1
                onCurrentIndexChanged: if (currentIndex >= 0) pannello.logica.giorno = currentIndex + 1
            }
            Rullo {
                id: mese
                objectName: "mese"
                Layout.fillWidth: false
                Layout.preferredWidth: pannello.availableWidth * 0.46
                model: 12
                nomi: pannello.logica.nomiMesi
                currentIndex: pannello.logica.mese - 1
                onCurrentIndexChanged: if (currentIndex >= 0) pannello.logica.mese = currentIndex + 1
            }
            Rullo {
                id: anno
                objectName: "anno"
                Layout.fillWidth: false
                Layout.preferredWidth: pannello.availableWidth * 0.28
                model: pannello.logica.annoMassimo - pannello.logica.annoMinimo + 1
                primo: pannello.logica.annoMinimo
                wrap: false
                currentIndex: pannello.logica.anno - pannello.logica.annoMinimo
                onCurrentIndexChanged: if (currentIndex >= 0) pannello.logica.anno = pannello.logica.annoMinimo + currentIndex
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: pannello.logica.modoOra
            Rullo {
                id: ora
                objectName: "ora"
                model: 24
                dueCifre: true
                currentIndex: pannello.logica.ora
                onCurrentIndexChanged: if (currentIndex >= 0) pannello.logica.ora = currentIndex
            }
            Rullo {
                id: minuto
                objectName: "minuto"
                model: 60
                dueCifre: true
                currentIndex: pannello.logica.minuto
                onCurrentIndexChanged: if (currentIndex >= 0) pannello.logica.minuto = currentIndex
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Misure.doublePadding
            ButtonSkinOrvan {
                objectName: "annulla"
                Layout.fillWidth: true
                text: pannello.logica.etichettaAnnulla
                onClicked: pannello.logica.annulla()
            }
            ButtonSkinOrvan {
                objectName: "conferma"
                Layout.fillWidth: true
                text: pannello.logica.etichettaConferma
                onClicked: pannello.logica.conferma()
            }
        }
    }
}
