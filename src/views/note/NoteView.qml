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

        ElencoLista {
            schermata: root.schermata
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
    }
}
