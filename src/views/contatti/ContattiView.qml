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

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
            ToolButtonOrvan {
                objectName: "btnNuovo"
                icon.source: root.schermata.iconaNuovo
                icon.color: "transparent"
                onClicked: root.schermata.nuovo()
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
                primaRiga: index === 0
                onClicked: root.schermata.apri(riga.index)
            }
        }
    }
}
