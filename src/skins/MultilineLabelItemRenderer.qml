import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A list row whose text wraps at word boundaries over as many lines as it
// needs; the row's height follows the text, at least a finger's height. It
// draws the same separators as the icon rows, so every drop-down reads alike.
ItemDelegate {
    id: riga
    property string testo
    // "top", "bottom" or anything else for the middle.
    property string allineamentoVerticale: "middle"
    property int allineamento: Text.AlignLeft
    property bool primaRiga: false
    // The row of a drop-down's current choice: drawn selected, its caption bold.
    property bool sceltaCorrente: false
    highlighted: sceltaCorrente
    readonly property MultilineLabelItemRendererLogica logica: MultilineLabelItemRendererLogica {}
    readonly property IconItemRendererOrvanLogica separatori: IconItemRendererOrvanLogica {
        selezionato: riga.highlighted
        premuto: riga.down
        primaRiga: riga.primaRiga
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    padding: Misure.doublePadding
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    implicitWidth: Math.min(metrica.advanceWidth, logica.larghezzaMisura(leftPadding, rightPadding)) + leftPadding + rightPadding
    implicitHeight: Math.max(Misure.altezzaTocco, etichetta.implicitHeight + topPadding + bottomPadding)

    TextMetrics {
        id: metrica
        text: riga.testo
        font: etichetta.font
    }

    function impagina() {
        logica.impagina(width, height, leftPadding, rightPadding, topPadding, bottomPadding,
                        allineamentoVerticale, etichetta.implicitHeight, etichetta.implicitHeight)
    }
    onWidthChanged: impagina()
    onHeightChanged: impagina()

    // Its named parts are made with the control, not on first use.
    contentItem: Item { // qmllint disable deferred-property-id
        Text {
            id: etichetta
            objectName: "etichetta"
            width: parent.width
            y: riga.logica.yTesto - riga.topPadding
            text: riga.testo
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: riga.allineamento
            color: riga.palette.text
            font.pixelSize: Misure.medLabelSize
            font.bold: riga.sceltaCorrente
            // A caption that wraps anew at its width is placed again.
            onImplicitHeightChanged: riga.impagina()
        }
    }

    background: SeparatoriRiga {
        logica: riga.separatori
        evidenziata: riga.down || riga.highlighted
    }
}
