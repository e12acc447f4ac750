pragma ComponentBehavior: Bound

import QtQuick
import Orvan

// The list inside a drop-down: as wide as its widest entry needs (every
// entry is measured, not only the rows on screen) and as tall as its rows,
// scrolling when the panel has less room, and then showing that it does. It
// opens on the current choice, which its row marks. The rows are the user's.
ListView {
    id: lista
    // The font of the rows' captions, to measure them.
    property font fontVoci: Qt.font({ pixelSize: Misure.medLabelSize })
    property real larghezzaVoci: 0
    // The row of the current choice; -1 for none.
    property int scelta: -1

    implicitWidth: Math.ceil(larghezzaVoci) + 2 * Misure.margine
    implicitHeight: contentHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    IndicatoreScorrimento { vista: lista }

    // Shown with its panel: the current choice comes into view.
    function mostraScelta() {
        if (scelta >= 0 && scelta < count)
            positionViewAtIndex(scelta, ListView.Contain)
        else
            positionViewAtBeginning()
    }
    onVisibleChanged: if (visible) mostraScelta()
    onHeightChanged: if (visible) mostraScelta()

    function rimisura() {
        let massima = 0
        for (let i = 0; i < misure.count; ++i) {
            // The inline type does not survive a cast: read the width by name.
            const voce = misure.itemAt(i)
            if (voce)
                massima = Math.max(massima, voce.larghezza) // qmllint disable type
        }
        larghezzaVoci = massima
    }

    // One measure per entry, drawn nowhere.
    component Voce: Item {
        id: voce
        required property var model
        readonly property real larghezza: metrica.advanceWidth
        visible: false
        TextMetrics {
            id: metrica
            font: lista.fontVoci
            text: voce.model.etichetta !== undefined ? voce.model.etichetta : voce.model.modelData
        }
    }
    Repeater {
        id: misure
        model: lista.model
        delegate: Voce {}
        onItemAdded: lista.rimisura()
        onItemRemoved: lista.rimisura()
    }
    onFontVociChanged: Qt.callLater(rimisura) // qmllint disable type
}
