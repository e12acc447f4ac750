import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Shapes
import Orvan

// A drop-down panel pointing at its control. The state is the CalloutModal
// `logica` (its own, or one that a screen holds); this item only shows it.
// However the panel goes, the open flag is cleared: its own close, the Back
// key, a press outside, or this item being destroyed while open.
Popup {
    id: pannello
    property CalloutModal logica: CalloutModal {}
    // The control pointed at when the panel was opened without one.
    property Item ancora: null
    readonly property Item proprietario: logica && logica.proprietario ? logica.proprietario as Item : ancora
    readonly property int freccia: Misure.doublePadding * 3

    parent: T.Overlay.overlay
    focus: true
    modal: logica ? logica.modale : false
    closePolicy: logica && logica.bloccaBack ? Popup.CloseOnPressOutside : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Misure.doublePadding * 2
    topMargin: Misure.padding
    bottomMargin: Misure.padding
    leftMargin: Misure.padding
    rightMargin: Misure.padding

    function posiziona() {
        const p = proprietario ? proprietario.mapToItem(parent, proprietario.width / 2, proprietario.height)
                               : Qt.point(parent.width / 2, parent.height / 2 - height / 2)
        x = Math.max(leftMargin, Math.min(p.x - width / 2, parent.width - width - rightMargin))
        y = Math.max(topMargin, Math.min(p.y + freccia, parent.height - height - bottomMargin))
        puntaScena = p.x
    }
    // Where the arrow points: the control's centre, in the panel's own coordinates.
    property real puntaScena: 0
    readonly property real puntaX: puntaScena - x
    onAboutToShow: posiziona()
    onOpened: posiziona()
    onWidthChanged: if (visible) posiziona()
    onHeightChanged: if (visible) posiziona()

    Connections {
        target: pannello.logica
        function onApertoCambiato() {
            if (pannello.logica.aperto)
                pannello.open()
            else
                pannello.close()
        }
    }
    Component.onCompleted: if (logica && logica.aperto) open()
    // Closed by the Back key or a press outside: the panel closes without commit.
    onClosed: if (logica && logica.aperto) logica.close(false)
    Component.onDestruction: if (logica && logica.aperto) logica.close(false)

    background: Item {
        Rectangle {
            objectName: "sfondo"
            anchors.fill: parent
            radius: 8
            color: Colors.coloreBackground
            border.width: 1
            border.color: Colors.coloreForeground
        }
        Shape {
            objectName: "punta"
            x: Math.max(8, Math.min(pannello.puntaX, parent.width - 8)) - pannello.freccia
            y: -pannello.freccia + 1
            width: pannello.freccia * 2
            height: pannello.freccia
            ShapePath {
                fillColor: Colors.coloreBackground
                strokeColor: Colors.coloreForeground
                strokeWidth: 1
                startX: 0; startY: pannello.freccia
                PathLine { x: pannello.freccia; y: 0 }
                PathLine { x: pannello.freccia * 2; y: pannello.freccia }
            }
        }
    }
}
