import QtQuick
import QtQuick.Layouts
import Orvan

// A field with its buttons: beside it while the field keeps its eight
// figures, and its value its one line, there; else on a line of their own
// under it. A flow, not a grid: a grid's columns would chase the widths of
// the layout around it.
Flow {
    id: gruppo
    required property CampoTesto campo
    required property Item azioni
    readonly property bool accanto: width >= Math.max(campo.larghezzaMinima, campo.contentWidth + campo.leftPadding + campo.rightPadding)
                                             + spacing + azioni.implicitWidth
    Layout.fillWidth: true
    // Steady wishes for the layout around, whatever the flow does: the field's least room.
    Layout.preferredWidth: campo.larghezzaMinima
    Layout.minimumWidth: campo.larghezzaMinima
    spacing: Misure.padding
    Binding {
        gruppo.campo.width: gruppo.accanto ? gruppo.width - gruppo.spacing - gruppo.azioni.implicitWidth : gruppo.width
    }
}
