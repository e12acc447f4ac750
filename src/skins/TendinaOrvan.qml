import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Shapes
import Orvan

// The look of every drop-down: a panel in the theme background with a
// foreground outline and an arrow pointing at the control it belongs to.
// It opens below the control when it fits there, otherwise above, otherwise
// on the side with more room, never over the control; when even that side
// is short the panel takes the room there is and its list scrolls.
Popup {
    id: pannello
    // The control pointed at.
    property Item puntato: null
    // The height the panel would like; the room beside the control caps it.
    property real altezzaDesiderata: implicitHeight
    readonly property int freccia: Misure.doublePadding * 3
    // Where the arrow points, in the panel's own coordinates, and on which side.
    property real puntaScena: 0
    readonly property real puntaX: puntaScena - x
    property bool sopraAncora: false
    // The room beside the control, found when the panel opens.
    property real spazio: parent ? parent.height : 0
    height: Math.min(altezzaDesiderata, spazio)

    parent: T.Overlay.overlay
    // As wide as its content needs and at least as its control, within the window.
    width: Math.min(Math.max(implicitWidth, puntato ? puntato.width : 0),
                    parent ? parent.width - 2 * Misure.padding : implicitWidth)
    focus: true
    padding: Misure.margine
    margins: -1
    palette.windowText: Colors.coloreLabel
    palette.text: Colors.coloreLabel
    font.pixelSize: Misure.medLabelSize

    // Where the control's edge is, in the window; the panel follows its own
    // size from there.
    property real yRiferimento: 0
    readonly property int bordo: Misure.padding
    x: Math.max(bordo, Math.min(puntaScena - width / 2, (parent ? parent.width : width) - width - bordo))
    y: puntato ? (sopraAncora ? yRiferimento - freccia - height : yRiferimento + freccia)
               : Math.max(bordo, ((parent ? parent.height : height) - height) / 2)

    function posiziona() {
        if (!parent)
            return
        const a = pannello.puntato
        if (!a) {
            spazio = parent.height - 2 * bordo
            puntaScena = parent.width / 2
            sopraAncora = false
            return
        }
        const p = a.mapToItem(parent, 0, 0)
        const sotto = parent.height - (p.y + a.height) - freccia - bordo
        const sopra = p.y - freccia - bordo
        const altezza = pannello.altezzaDesiderata
        const giu = altezza <= sotto || (altezza > sopra && sotto >= sopra)
        spazio = Math.max(0, giu ? sotto : sopra)
        puntaScena = p.x + a.width / 2
        yRiferimento = giu ? p.y + a.height : p.y
        sopraAncora = !giu
    }
    // A panel belongs to its control's screen: it goes when that screen does.
    Connections {
        target: pannello.puntato
        function onVisibleChanged() {
            if (pannello.visible && pannello.puntato && !pannello.puntato.visible)
                pannello.close()
        }
    }
    onAboutToShow: posiziona()
    onOpened: posiziona()
    onAltezzaDesiderataChanged: if (visible) posiziona()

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
            x: Math.max(8 + pannello.freccia, Math.min(pannello.puntaX, parent.width - 8 - pannello.freccia)) - pannello.freccia
            y: pannello.sopraAncora ? parent.height - 1 : -pannello.freccia + 1
            width: pannello.freccia * 2
            height: pannello.freccia
            ShapePath {
                fillColor: Colors.coloreBackground
                strokeColor: Colors.coloreForeground
                strokeWidth: 1
                startX: 0; startY: pannello.sopraAncora ? 0 : pannello.freccia
                PathLine { x: pannello.freccia; y: pannello.sopraAncora ? pannello.freccia : 0 }
                PathLine { x: pannello.freccia * 2; y: pannello.sopraAncora ? 0 : pannello.freccia }
            }
        }
    }
}
