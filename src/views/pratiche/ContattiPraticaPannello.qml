pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The parties panel: the add button over the party rows.
Item {
    id: root
    required property ContattiPraticaView pannello

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Misure.margine
        spacing: Misure.doublePadding

        ButtonSkinOrvan {
            objectName: "btnAggiungiSoggetto"
            Layout.fillWidth: true
            text: "Aggiungi soggetto"
            font.pixelSize: Misure.medLabelSize
            onClicked: root.pannello.aggiungiHandler()
        }
        ListSkinOrvan {
            objectName: "lista"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.pannello.lista
            delegate: SoggettoPraticaItemRenderer {
                id: riga
                required property int index
                required etichetta
                primaRiga: index === 0
                iconaElimina: root.pannello.iconaElimina
                sizeIcona: root.pannello.sizeIcona
                onClicked: root.pannello.changingHandler(riga.index)
                onEliminaRichiesta: root.pannello.richiestaEliminazione(riga.index)
            }
        }
    }
}
