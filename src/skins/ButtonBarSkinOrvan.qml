pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A button bar: one bar button per item of the model, side by side; the
// first and the last get the rounded ends. No tint, no bound values.
Control {
    id: barra
    property alias modello: ripetitore.model
    property int indiceSelezionato: 0
    property int raggioEstremi: 4
    signal scelto(int indice)
    readonly property StatoSkinBottone stato: StatoSkinBottone {
        tipo: StatoSkinBottone.Bar
        abilitato: barra.enabled
    }

    opacity: stato.opacita
    implicitWidth: riga.implicitWidth
    implicitHeight: riga.implicitHeight

    ButtonGroup { id: gruppo }

    // Its named parts are made with the control, not on first use.
    contentItem: Row { // qmllint disable deferred-property-id
        id: riga
        Repeater {
            id: ripetitore
            // One factory for all three kinds: first, middle and last differ in their ends.
            delegate: ButtonBarButtonSkinOrvan {
                required property int index
                required property string modelData
                width: barra.width / Math.max(1, ripetitore.count)
                text: modelData
                checked: index === barra.indiceSelezionato
                ButtonGroup.group: gruppo
                raggioAngoli: index === 0 || index === ripetitore.count - 1 ? barra.raggioEstremi : 0
                onClicked: {
                    barra.indiceSelezionato = index
                    barra.scelto(index)
                }
            }
        }
    }
}
