import QtQuick
import Orvan

// A field that opens a choice instead of taking typing: a tap opens its
// list, or its date or time picker, which the mark at its right end names.
// It reads as a field holding a value, not as an action button; while it
// cannot be used it shows its value only.
TextInputSkinOrvan {
    id: campo
    property int segno: SegnoScelta.Tipo.Lista
    signal toccato()

    readOnly: true
    modificabile: enabled
    readonly property int latoSegno: Math.round(font.pixelSize * 0.9)
    rightPadding: Misure.margine + (mostraSegno ? latoSegno + Misure.padding : 0)
    readonly property bool mostraSegno: enabled && segno !== SegnoScelta.Tipo.Nessuno

    MouseArea {
        anchors.fill: parent
        onClicked: campo.toccato()
    }
    SegnoScelta {
        objectName: "segno"
        visible: campo.mostraSegno
        tipo: campo.segno
        colore: campo.coloreTesto
        width: campo.latoSegno
        height: campo.latoSegno
        x: campo.width - Misure.margine - width
        anchors.verticalCenter: parent.verticalCenter
    }
}
