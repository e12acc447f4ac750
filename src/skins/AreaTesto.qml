import QtQuick
import QtQuick.Templates as T
import Orvan

// A multi-line text area whose background is replaced entirely by a
// rounded rectangle inset 3 pixels; colours are read at every redraw. Its
// text and its placeholder are drawn as plain text.
T.TextArea {
    id: area
    property int tipoSkin: StatoSkinTesto.Tipo.TextArea
    // The control's own alignment, kept unless the skin centres the text.
    property int allineamento: TextEdit.AlignLeft
    readonly property StatoSkinTesto stato: StatoSkinTesto {
        tipo: area.tipoSkin
        modificabile: area.enabled && !area.readOnly
    }

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset,
                            suggerimento.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
                             suggerimento.implicitHeight + topPadding + bottomPadding)

    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    // The control's own text colour is one that reads on the skin's fill,
    // editable or not.
    placeholderTextColor: stato.colorePlaceholder
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText
    color: stato.testoProprio ? stato.coloreTestoLeggibile : stato.coloreTesto
    font.pixelSize: Misure.medLabelSize
    horizontalAlignment: stato.testoCentrato ? TextEdit.AlignHCenter : allineamento
    leftPadding: stato.rientro + Misure.doublePadding
    rightPadding: stato.rientro + Misure.doublePadding
    topPadding: stato.rientro + Misure.padding
    bottomPadding: stato.rientro + Misure.padding

    Text {
        id: suggerimento
        x: area.leftPadding
        y: area.topPadding
        width: area.width - (area.leftPadding + area.rightPadding)
        height: area.height - (area.topPadding + area.bottomPadding)
        text: area.placeholderText
        textFormat: Text.PlainText
        font: area.font
        color: area.placeholderTextColor
        horizontalAlignment: area.horizontalAlignment
        verticalAlignment: area.verticalAlignment
        visible: !area.length && !area.preeditText && (!area.activeFocus || area.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: area.renderType
    }

    background: Item {
        implicitWidth: 200
        // Never lower than a finger, at any density.
        implicitHeight: Math.max(80, Misure.altezzaTocco)
        onWidthChanged: area.stato.ridisegna()
        onHeightChanged: area.stato.ridisegna()
        Rectangle {
            objectName: "sfondo"
            x: area.stato.rientro
            y: area.stato.rientro
            width: parent.width - 2 * area.stato.rientro
            height: parent.height - 2 * area.stato.rientro
            radius: area.stato.raggio
            visible: area.stato.riempimentoVisibile || area.stato.contornoVisibile
            color: area.stato.riempimentoVisibile ? area.stato.coloreRiempimento : "transparent"
            border.width: area.stato.contornoVisibile ? area.stato.larghezzaContorno : 0
            border.color: area.stato.coloreContorno
        }
    }
}
