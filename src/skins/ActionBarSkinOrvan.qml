import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The action bar at the top of a screen: navigation buttons on the left,
// the title, action buttons on the right, over one fill in the theme
// foreground. Each drawing stores the height left below the bar. The
// buttons are as tall as the bar and centred in it; a gap keeps them apart
// from each other and from the title, which keeps the page margin from the
// bar's edge when no button stands before it.
ToolBar {
    id: barra
    property string titolo
    default property alias azioni: zonaAzioni.data
    property alias navigazione: zonaNavigazione.data
    readonly property StatoActionBar stato: StatoActionBar {}
    // The room of the title, from the bar and its buttons alone.
    readonly property real spazioTitolo: width - leftPadding - rightPadding - zonaNavigazione.implicitWidth
                                         - zonaAzioni.implicitWidth
                                         - (zonaNavigazione.implicitWidth > 0 ? Misure.margine : 0)
                                         - (zonaAzioni.implicitWidth > 0 ? Misure.margine : 0)
    readonly property real parolaPiuLarga: {
        let massima = 0
        for (const parola of titolo.split(/\s+/))
            massima = Math.max(massima, metricaTitolo.advanceWidth(parola))
        return massima
    }
    FontMetrics {
        id: metricaTitolo
        font.pixelSize: Misure.medLabelSize
        font.bold: true
    }

    padding: 0
    leftPadding: zonaNavigazione.implicitWidth > 0 ? Misure.padding : Misure.margine
    rightPadding: zonaAzioni.implicitWidth > 0 ? Misure.padding : Misure.margine
    implicitHeight: Math.max(Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding)
    font.pixelSize: Misure.medLabelSize
    onHeightChanged: stato.disegna(height)
    Component.onCompleted: stato.disegna(height)

    background: Rectangle {
        objectName: "sfondo"
        color: barra.stato.coloreSfondo
        opacity: 1
    }

    // Its named parts are made with the control, not on first use.
    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 0
        Row {
            id: zonaNavigazione
            Layout.alignment: Qt.AlignVCenter
            spacing: Misure.doublePadding
        }
        // A title too long for its room goes on as many as three lines,
        // broken between words, and the bar grows to hold them, with the
        // page's padding above and below; only a longer one ends in an
        // ellipsis (a record's name, whole in the fields below).
        Label {
            objectName: "titolo"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: zonaNavigazione.implicitWidth > 0 ? Misure.margine : 0
            Layout.rightMargin: zonaAzioni.implicitWidth > 0 ? Misure.margine : 0
            Layout.topMargin: Misure.padding
            Layout.bottomMargin: Misure.padding
            text: barra.titolo
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Colors.coloreLabel
            // A word wider than the title's room takes the little size rather
            // than break in the middle.
            font.pixelSize: barra.parolaPiuLarga > barra.spazioTitolo ? Misure.littleLabelSize : Misure.medLabelSize
            font.bold: true
        }
        Row {
            id: zonaAzioni
            Layout.alignment: Qt.AlignVCenter
            spacing: Misure.doublePadding
        }
    }
}
