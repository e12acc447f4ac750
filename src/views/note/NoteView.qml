pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The notes list: each note's title in bold over its text, or the
// placeholder when there are none.
PaginaOrvan {
    id: root
    required property NoteView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
            navigazione: ToolButtonOrvan {
                objectName: "btnIndietro"
                icon.source: root.schermata.iconaIndietro
                icon.color: "transparent"
                onClicked: root.schermata.indietro()
            }
            ToolButtonOrvan {
                objectName: "btnNuovo"
                icon.source: root.schermata.iconaNuovo
                icon.color: "transparent"
                onClicked: root.schermata.nuovo()
            }
        }

        Item {
            objectName: "gruppo"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListSkinOrvan {
                objectName: "lista"
                anchors.fill: parent
                visible: !root.schermata.listaVuota
                model: root.schermata.note
                delegate: IconItemRendererOrvan {
                    id: riga
                    palette.text: Colors.coloreLabel
                    required property int index
                    required etichetta
                    required messaggio
                    etichettaGrassetto: true
                    primaRiga: index === 0
                    onClicked: root.schermata.apri(riga.index)
                }
            }
            GroupListaVuota {
                objectName: "listaVuota"
                anchors.fill: parent
                visible: root.schermata.listaVuota
                iconaGrande: "nientenote"
                testo1: "Non ci sono note"
                iconaPiccola: "plusgrigio"
                testo2: "Premi il pulsante + in alto a destra per inserirne una nuova!"
            }
        }
    }
}
