import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The sync screen: the first-sync notice, the two options, the sync button
// and the run's log, newest line first.
PaginaOrvan {
    id: root
    required property SyncView schermata
    readonly property int margine: Misure.margine

    component Casella: CheckBoxOrvan {
        font.pixelSize: Misure.littleLabelSize
        Layout.fillWidth: true
    }
    component Azione: ToolButtonOrvan {}

    ColumnLayout {
        anchors.fill: parent
        spacing: Misure.doublePadding

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
            nomeIndietro: "indietro"
            Azione {
                objectName: "impostazioni"
                text: "Impostazioni"
                onClicked: root.schermata.apriImpostazioni()
            }
            Azione {
                objectName: "informazioni"
                text: "Info"
                onClicked: root.schermata.apriInfo()
            }
        }
        Label {
            objectName: "lblPrimoSync"
            visible: root.schermata.primoSync
            Layout.fillWidth: true
            Layout.leftMargin: root.margine
            Layout.rightMargin: root.margine
            text: "La prima sincronizzazione porta sul dispositivo tutti i dati del PC: può richiedere qualche minuto."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Colors.coloreLabel
            font.pixelSize: Misure.littleLabelSize
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: root.margine
            Layout.rightMargin: root.margine
            spacing: 0
            Casella {
                objectName: "simulazione"
                text: "Simulazione (non modifica i dati)"
                checked: root.schermata.simulazione
                onToggled: root.schermata.simulazione = checked
            }
            Casella {
                objectName: "verbose"
                text: "Messaggi dettagliati"
                checked: root.schermata.verbose
                onToggled: root.schermata.verbose = checked
            }
        }
        ButtonSkinOrvan {
            objectName: "syncButton"
            Layout.fillWidth: true
            Layout.leftMargin: root.margine
            Layout.rightMargin: root.margine
            text: root.schermata.syncAbilitato ? "Sincronizza" : "Sincronizzazione in corso…"
            font.pixelSize: Misure.medLabelSize
            enabled: root.schermata.syncAbilitato
            onClicked: root.schermata.sincronizza()
        }
        TextAreaBlackSkinOrvan {
            objectName: "messaggi"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: root.margine
            Layout.rightMargin: root.margine
            Layout.bottomMargin: root.margine
            readOnly: true
            // A log reads from the left, whatever the skin centres.
            horizontalAlignment: TextEdit.AlignLeft
            text: root.schermata.messaggi
            font.pixelSize: Misure.littleLabelSize
        }
    }
}
