import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A radio button whose text is drawn as plain text. The chosen option shows
// a full disc in the theme foreground inside its ring; the others an empty
// ring, so the choice reads at a glance.
RadioButton {
    id: controllo
    implicitHeight: Math.max(Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    font.pixelSize: Misure.medLabelSize
    spacing: Misure.margine
    palette.windowText: Colors.coloreLabel

    indicator: Rectangle {
        objectName: "anello"
        readonly property int lato: Math.round(controllo.font.pixelSize * 1.3)
        implicitWidth: lato
        implicitHeight: lato
        x: controllo.leftPadding
        y: controllo.topPadding + (controllo.availableHeight - height) / 2
        radius: width / 2
        color: "transparent"
        border.width: Math.max(2, Misure.padding)
        border.color: controllo.checked ? Colors.coloreForeground : Colors.coloreLabel
        opacity: controllo.enabled ? 1 : 0.5
        Rectangle {
            objectName: "scelta"
            anchors.centerIn: parent
            width: parent.width * 0.55
            height: width
            radius: width / 2
            visible: controllo.checked
            color: Colors.coloreForeground
        }
    }
    contentItem: EtichettaCasella { casella: controllo }
}
