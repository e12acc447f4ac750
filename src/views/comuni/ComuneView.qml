pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The municipality editor: four fields under the editor's action bar.
PaginaOrvan {
    id: root
    required property ComuneView schermata

    ModificaViewBase {
        anchors.fill: parent
        schermata: root.schermata

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Misure.margine
            rowSpacing: Misure.padding

            EtichettaCampo { text: "Città" }
            Testo {
                objectName: "citta"
                maximumLength: 50
                text: root.schermata.citta
                onTextEdited: root.schermata.citta = text
            }
            EtichettaCampo { text: "Provincia" }
            Testo {
                objectName: "provincia"
                maximumLength: 2
                text: root.schermata.provincia
                onTextEdited: root.schermata.provincia = text
            }
            EtichettaCampo { text: "CAP" }
            Testo {
                objectName: "cap"
                maximumLength: 5
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.schermata.cap
                onTextEdited: root.schermata.cap = text
            }
            EtichettaCampo { text: "Codice catastale" }
            Testo {
                objectName: "codicefiscale"
                maximumLength: 4
                text: root.schermata.codicefiscale
                onTextEdited: root.schermata.codicefiscale = text
            }
        }
        Item { Layout.fillHeight: true }
    }

    component Testo: TextInputSkinOrvan {
        Layout.fillWidth: true
        enabled: root.schermata.inModifica
    }
}
