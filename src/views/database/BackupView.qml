pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The backup screen: sign-in, backup and restore buttons, the busy
// indicator and the list of restore points.
PaginaOrvan {
    id: root
    required property BackupView schermata

    // The buttons are as wide as the longest caption needs, at any density.
    TextMetrics {
        id: misura
        font.pixelSize: Misure.medLabelSize
        text: root.schermata.testoRipristino
    }
    readonly property real larghezzaPulsanti: Math.min(root.width - Misure.doublePadding * 4,
        Math.max(Misure.littleButtonWidth * 3, misura.advanceWidth + Misure.doublePadding * 8))

    component Pulsante: ButtonSkinOrvan {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: root.larghezzaPulsanti
        font.pixelSize: Misure.medLabelSize
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
        }

        ColumnLayout {
            id: colonna
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Misure.margine
            spacing: Misure.margine

            Pulsante {
                objectName: "btnInizializza"
                text: root.schermata.testoInizializza
                onClicked: root.schermata.inizializzaAccesso()
            }
            Pulsante {
                objectName: "btnBackup"
                text: root.schermata.testoBackup
                enabled: root.schermata.operazioniAbilitate
                onClicked: root.schermata.eseguiBackup()
            }
            Pulsante {
                objectName: "btnRipristino"
                text: root.schermata.testoRipristino
                enabled: root.schermata.operazioniAbilitate
                onClicked: root.schermata.eseguiRipristino()
            }
            Label {
                Layout.fillWidth: true
                visible: root.schermata.accessoInterattivo
                text: "Completa l'accesso nella pagina aperta nel browser."
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Colors.coloreLabel
                font.pixelSize: Misure.littleLabelSize
            }
            ButtonSkinThinOrvan {
                objectName: "btnAnnullaAccesso"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.larghezzaPulsanti
                visible: root.schermata.accessoInterattivo
                text: "Annulla accesso"
                font.pixelSize: Misure.littleLabelSize
                onClicked: root.schermata.annullaAccesso()
            }
            BusyIndicator {
                // Its marks in the label colour, at a finger's size.
                implicitWidth: Misure.altezzaTocco
                implicitHeight: Misure.altezzaTocco
                palette.dark: Colors.coloreLabel
                objectName: "bi"
                Layout.alignment: Qt.AlignHCenter
                running: visible
                visible: root.schermata.occupato
            }
            Label {
                Layout.fillWidth: true
                text: root.schermata.testoPunti
                textFormat: Text.PlainText
                color: Colors.coloreLabel
                font.pixelSize: Misure.medLabelSize
            }
            ListView {
                id: lista
                objectName: "listaPunti"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.schermata.puntiRipristino
                delegate: IconItemRendererOrvan {
                    id: riga
                    required property string modelData
                    required property int index
                    palette.text: Colors.coloreLabel
                    etichetta: riga.modelData
                    primaRiga: riga.index === 0
                    highlighted: riga.index === root.schermata.selezionato
                    onClicked: root.schermata.seleziona(riga.index)
                }
            }
        }
    }
}
