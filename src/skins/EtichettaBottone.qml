import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Orvan

// What a button shows: its icon and, beside it, its text drawn as plain
// text. A button may carry a record's text (an event's category sent by the
// desktop program): markup in it shows as typed and loads nothing.
Item {
    id: etichetta
    required property T.AbstractButton bottone
    // The Basic button's label colour (no button of the app is flat or
    // highlighted); tool and tab buttons give their own.
    property color colore: bottone.checked ? bottone.palette.brightText : bottone.palette.buttonText
    // Whether a caption too wide goes on over more lines; a control that
    // sizes itself from its labels (a tab bar) keeps them on one.
    property bool aCapo: true
    readonly property bool conIcona: String(bottone.icon.source) !== ""
    readonly property bool conTesto: bottone.text !== "" && bottone.display !== T.AbstractButton.IconOnly
    readonly property real spazio: conIcona && conTesto ? bottone.spacing : 0

    // The text's width on one line, measured apart: a wrapping text's own
    // implicit width follows the width it is given.
    // A pixel more than measured: the layout of the drawn text may round up.
    readonly property real larghezzaNaturale: Math.ceil(misura.advanceWidth) + 1
    implicitWidth: (conIcona ? icona.implicitWidth : 0) + spazio + (conTesto ? larghezzaNaturale : 0)
    // A text wider than the button goes on as many lines as it needs: the
    // button grows to hold them, nothing is cut.
    implicitHeight: Math.max(conIcona ? icona.implicitHeight : 0, conTesto ? testo.implicitHeight : 0)

    // Icon and text side by side, centred as a group as the Basic label
    // places them: the icon shrinks to fit, keeping its shape. The icon is
    // a plain tinted image, stretched to the size worked out here: its own
    // size never follows the drawn one (an icon image would load itself
    // again at every new size).
    readonly property real fattoreIcona: conIcona && icona.implicitWidth > 0 && icona.implicitHeight > 0
                                         ? Math.min(1, width / icona.implicitWidth, height / icona.implicitHeight) : 0
    readonly property real larghezzaIcona: icona.implicitWidth * fattoreIcona
    readonly property real altezzaIcona: icona.implicitHeight * fattoreIcona
    // The room left to the text follows the width only, so the text's
    // height never feeds back into its own width.
    readonly property real stanza: width - (conIcona ? Math.min(icona.implicitWidth, width) : 0) - spazio
    readonly property real larghezzaTesto: conTesto ? Math.max(0, Math.min(larghezzaNaturale, stanza)) : 0

    // The caption breaks between words only. Its widest word, when wider
    // than the room, narrows the letters (down to the small label size)
    // rather than break in two.
    readonly property real parolaPiuLarga: {
        // Read here, the font ties the measure to it: a font set later measures again.
        const carattere = metrica.font
        let larga = 0
        for (const parola of String(bottone.text).split(/\s+/))
            larga = Math.max(larga, metrica.advanceWidth(parola))
        return carattere.pixelSize !== 0 ? Math.ceil(larga) + 1 : 0
    }
    readonly property int corpo: {
        const pieno = bottone.font.pixelSize
        if (!aCapo || pieno <= 0 || stanza <= 0 || parolaPiuLarga <= stanza)
            return pieno
        return Math.max(Math.min(pieno, Misure.littleLabelSize), Math.floor(pieno * stanza / parolaPiuLarga))
    }
    readonly property real larghezzaGruppo: larghezzaIcona + spazio + larghezzaTesto
    readonly property real altezzaGruppo: Math.max(altezzaIcona, conTesto ? testo.height : 0)
    readonly property real xGruppo: (width - larghezzaGruppo) / 2
    readonly property real yGruppo: (height - altezzaGruppo) / 2

    TextMetrics {
        id: misura
        text: etichetta.bottone.text
        font: etichetta.bottone.font
    }
    FontMetrics {
        id: metrica
        font: etichetta.bottone.font
    }
    ColorImage {
        id: icona
        visible: etichetta.conIcona
        x: etichetta.xGruppo
        y: etichetta.yGruppo + (etichetta.altezzaGruppo - height) / 2
        width: etichetta.larghezzaIcona
        height: etichetta.altezzaIcona
        fillMode: Image.Stretch
        source: etichetta.bottone.icon.source
        sourceSize.width: etichetta.bottone.icon.width
        sourceSize.height: etichetta.bottone.icon.height
        color: etichetta.bottone.icon.color
        cache: etichetta.bottone.icon.cache
    }
    Text {
        id: testo
        visible: etichetta.conTesto
        x: etichetta.xGruppo + etichetta.larghezzaGruppo - width
        y: etichetta.yGruppo + (etichetta.altezzaGruppo - height) / 2
        width: etichetta.larghezzaTesto
        text: etichetta.bottone.text
        textFormat: Text.PlainText
        wrapMode: etichetta.aCapo ? Text.WordWrap : Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        font: etichetta.corpo === etichetta.bottone.font.pixelSize ? etichetta.bottone.font
            : Qt.font({ family: etichetta.bottone.font.family, pixelSize: etichetta.corpo, bold: etichetta.bottone.font.bold,
                        italic: etichetta.bottone.font.italic, weight: etichetta.bottone.font.weight,
                        capitalization: etichetta.bottone.font.capitalization })
        color: etichetta.colore
    }
}
