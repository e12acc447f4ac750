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
        // A title too long for its room goes on a second line, then takes a
        // smaller size, down to the little label's, before it is cut.
        Label {
            objectName: "titolo"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: zonaNavigazione.implicitWidth > 0 ? Misure.margine : 0
            Layout.rightMargin: zonaAzioni.implicitWidth > 0 ? Misure.margine : 0
            text: barra.titolo
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Misure.littleLabelSize
            elide: Text.ElideRight
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
            font.bold: true
        }
        Row {
            id: zonaAzioni
            Layout.alignment: Qt.AlignVCenter
            spacing: Misure.doublePadding
        }
    }
}
