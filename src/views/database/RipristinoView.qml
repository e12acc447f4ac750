import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The recovery screen: five explanations and four buttons, each of which
// acts at its third press in a row.
PaginaOrvan {
    id: root
    required property RipristinoView schermata

    component Spiegazione: Label {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Colors.coloreLabel
        font.pixelSize: Misure.littleLabelSize
    }
    component Pulsante: ButtonSkinOrvan {
        width: parent.width
        font.pixelSize: Misure.medLabelSize
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
        }

        Flickable {
            id: scorrimento
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: colonna.height + 2 * Misure.margine
            boundsBehavior: Flickable.StopAtBounds
            IndicatoreScorrimento { vista: scorrimento }

            Column {
                id: colonna
                x: Misure.margine
                y: Misure.margine
                width: parent.width - 2 * Misure.margine
                spacing: Misure.margine

                Spiegazione {
                    text: "Usa queste funzioni solo se il programma non riesce ad aprire i dati. "
                          + "Per sicurezza ogni pulsante agisce solo alla terza pressione consecutiva."
                }
                Spiegazione {
                    text: "Elimina il database: ne conserva una copia di sicurezza e ne crea uno nuovo al prossimo avvio."
                }
                Pulsante {
                    objectName: "btnEliminaDatabase"
                    text: "Elimina database"
                    enabled: root.schermata.eliminaAbilitato
                    onClicked: root.schermata.premiEliminaDatabase()
                }
                Spiegazione {
                    text: "Annulla l'eliminazione o il ripristino: rimette al suo posto la copia di sicurezza."
                }
                Pulsante {
                    objectName: "btnAnnullaRipristino"
                    text: "Annulla ripristino"
                    enabled: root.schermata.annullaAbilitato
                    onClicked: root.schermata.premiAnnullaRipristino()
                }
                Spiegazione {
                    text: "Elimina le preferenze: tutte le impostazioni tornano come alla prima installazione."
                }
                Pulsante {
                    objectName: "btnEliminaPreferenze"
                    text: "Elimina preferenze"
                    onClicked: root.schermata.premiEliminaPreferenze()
                }
                Spiegazione {
                    text: "Torna alla copia del 23 aprile 2014: il database attuale diventa la copia di sicurezza."
                }
                Pulsante {
                    objectName: "btnAprile14"
                    text: "Copia del 23/04/2014"
                    enabled: root.schermata.aprile14Abilitato
                    onClicked: root.schermata.premiAprile14()
                }
            }
        }
    }
}
