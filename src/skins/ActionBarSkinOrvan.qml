import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The action bar at the top of a screen: navigation buttons on the left,
// the title, action buttons on the right, over one fill in the theme
// foreground. Each drawing stores the height left below the bar.
ToolBar {
    id: barra
    property string titolo
    default property alias azioni: zonaAzioni.data
    property alias navigazione: zonaNavigazione.data
    readonly property StatoActionBar stato: StatoActionBar {}

    implicitHeight: Math.max(Misure.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    onHeightChanged: stato.disegna(height)
    Component.onCompleted: stato.disegna(height)

    background: Rectangle {
        objectName: "sfondo"
        color: barra.stato.coloreSfondo
        opacity: 1
    }

    // Its named parts are made with the control, not on first use.
    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Misure.padding
        Row {
            id: zonaNavigazione
            Layout.fillHeight: true
            spacing: Misure.padding
        }
        Label {
            objectName: "titolo"
            Layout.fillWidth: true
            text: barra.titolo
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Colors.coloreLabel
            font.pixelSize: Misure.medLabelSize
            font.bold: true
        }
        Row {
            id: zonaAzioni
            Layout.fillHeight: true
            spacing: Misure.padding
        }
    }
}
