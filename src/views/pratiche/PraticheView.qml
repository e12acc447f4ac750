pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The case-file list: filter field, sort drop-down, new button with its
// class drop-down, and the rows (or the placeholder of an empty office).
PaginaOrvan {
    id: root
    required property PraticheView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
            ToolButtonOrvan {
                id: btnOrdina
                objectName: "calloutOrdinamento"
                text: "Ordina"
                onClicked: root.schermata.apriOrdinamento(btnOrdina)
            }
            ToolButtonOrvan {
                id: btnNuovo
                objectName: "btnNuovo"
                visible: root.schermata.nuovoVisibile
                icon.source: root.schermata.iconaNuovo
                icon.color: "transparent"
                onClicked: root.schermata.nuovo(btnNuovo)
            }
        }

        CampoRicerca {
            schermata: root.schermata
        }

        ElencoLista {
            schermata: root.schermata
            delegate: IconItemRendererOrvan {
                id: riga
                palette.text: Colors.coloreLabel
                required property int index
                required etichetta
                required coda
                primaRiga: index === 0
                onClicked: root.schermata.apri(riga.index)
            }
        }
    }

    PannelloCallout {
        objectName: "pannelloOrdinamento"
        logica: root.schermata.calloutOrdinamento
        ancora: btnOrdina
        contentItem: Column { // qmllint disable deferred-property-id
            spacing: Misure.padding
            Repeater {
                model: root.schermata.ordinamenti
                delegate: RadioButtonOrvan {
                    id: scelta
                    required property string modelData
                    objectName: "btn" + modelData
                    text: modelData
                    checked: root.schermata.sceltaOrdinamento === modelData
                    onClicked: root.schermata.ordina(scelta.modelData)
                }
            }
            CheckBoxOrvan {
                objectName: "checkboxSoloAperte"
                text: "Solo pratiche aperte"
                checked: root.schermata.soloAperte
                onClicked: root.schermata.impostaSoloAperte(checked)
            }
        }
    }

    PannelloCallout {
        objectName: "pannelloClassi"
        logica: root.schermata.calloutClassi
        ancora: btnNuovo
        contentItem: ListaTendina { // qmllint disable deferred-property-id
            objectName: "listaClassi"
            model: root.schermata.classiPratiche
            delegate: IconItemRendererOrvan {
                id: classe
                palette.text: Colors.coloreLabel
                required property int index
                required property string modelData
                etichetta: modelData
                allineamento: Text.AlignHCenter
                primaRiga: index === 0
                onClicked: root.schermata.scegliClasse(classe.index)
            }
        }
    }
}
