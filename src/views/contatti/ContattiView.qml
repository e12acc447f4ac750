pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The contact list: filter field, new button and the rows (or the
// placeholder of an office without contacts).
PaginaOrvan {
    id: root
    required property ContattiView schermata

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
                onClicked: root.schermata.esci()
            }
            ToolButtonOrvan {
                objectName: "btnNuovo"
                icon.source: root.schermata.iconaNuovo
                icon.color: "transparent"
                onClicked: root.schermata.nuovo()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Misure.margine
            spacing: Misure.doublePadding
            TextInputSkinOrvan {
                id: testoRicerca
                objectName: "testoRicerca"
                Layout.fillWidth: true
                placeholderText: "Cerca"
                onTextChanged: root.schermata.testoModificato(text)
            }
            ToolButtonOrvan {
                objectName: "btnCerca"
                icon.source: root.schermata.iconaCerca
                icon.color: "transparent"
                onClicked: root.schermata.cerca(testoRicerca.text)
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
                model: root.schermata.contatti
                delegate: IconItemRendererOrvan {
                    id: riga
                    palette.text: Colors.coloreLabel
                    required property int index
                    required etichetta
                    primaRiga: index === 0
                    onClicked: root.schermata.apri(riga.index)
                }
            }
            GroupListaVuota {
                objectName: "listaVuota"
                anchors.fill: parent
                visible: root.schermata.listaVuota
                iconaGrande: "nientecontatti"
                testo1: "Nessun contatto"
                iconaPiccola: "plusgrigio"
                testo2: "Premi il pulsante + in alto a destra per inserirne uno nuovo!"
            }
        }
    }
}
