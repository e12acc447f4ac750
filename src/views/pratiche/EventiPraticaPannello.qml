pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The events panel: the new-event button over the event rows.
Item {
    id: root
    required property EventiPraticaView pannello

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Misure.margine
        spacing: Misure.doublePadding

        ButtonSkinOrvan {
            objectName: "btnNuovoEvento"
            Layout.fillWidth: true
            text: "Nuovo evento"
            font.pixelSize: Misure.medLabelSize
            onClicked: root.pannello.nuovoEventoClickHandler()
        }
        ListSkinOrvan {
            objectName: "lista"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.pannello.lista
            delegate: IconItemRendererOrvan {
                id: riga
                palette.text: Colors.coloreLabel
                required property int index
                required etichetta
                required messaggio
                required property url icona
                sorgenteIcona: icona
                etichettaGrassetto: true
                unisciOrari: true
                primaRiga: index === 0
                onClicked: root.pannello.changingHandler(riga.index)
            }
        }
    }
}
