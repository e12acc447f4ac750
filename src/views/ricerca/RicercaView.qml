pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The global search: the category button with its drop-down, the search
// field and the hits.
PaginaOrvan {
    id: root
    required property RicercaView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Misure.margine
            spacing: Misure.doublePadding
            // Which records to search: a choice, drawn as a field with its mark.
            CampoScelta {
                id: btnMostra
                objectName: "btnMostra"
                Layout.preferredWidth: larghezzaMinima
                text: root.schermata.categoria
                onToccato: root.schermata.apriCategorie(btnMostra)
            }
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

        ListSkinOrvan {
            objectName: "list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.schermata.risultati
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
        objectName: "pannelloCategorie"
        logica: root.schermata.calloutCategorie
        ancora: btnMostra
        contentItem: ListaTendina { // qmllint disable deferred-property-id
            id: listaCategorie
            objectName: "listaCategorie"
            model: root.schermata.categorie
            scelta: root.schermata.indiceCategoria
            delegate: IconItemRendererOrvan {
                id: categoria
                palette.text: Colors.coloreLabel
                required property int index
                required property string modelData
                etichetta: modelData
                allineamento: Text.AlignHCenter
                primaRiga: index === 0
                sceltaCorrente: categoria.index === listaCategorie.scelta
                onClicked: root.schermata.scegliCategoria(categoria.index)
            }
        }
    }
}
