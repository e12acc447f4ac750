import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A multi-line text area whose background is replaced entirely by a
// rounded rectangle inset 3 pixels; colours are read at every redraw.
TextArea {
    id: area
    property int tipoSkin: StatoSkinTesto.Tipo.TextArea
    // The control's own alignment, kept unless the skin centres the text.
    property int allineamento: TextEdit.AlignLeft
    readonly property StatoSkinTesto stato: StatoSkinTesto { tipo: area.tipoSkin }

    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: stato.testoProprio ? palette.text : stato.coloreTesto
    horizontalAlignment: stato.testoCentrato ? TextEdit.AlignHCenter : allineamento
    leftPadding: stato.rientro + Misure.doublePadding
    rightPadding: stato.rientro + Misure.doublePadding
    topPadding: stato.rientro + Misure.padding
    bottomPadding: stato.rientro + Misure.padding

    background: Item {
        implicitWidth: 200
        implicitHeight: 80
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
