import QtQuick
import Orvan

// The separators of a list row, as the row logic names them: light at the
// top (not while selected or pressed), dark at the bottom, dark above the
// first row, light below; under them the fill of a pressed or selected row.
Item {
    id: separatori
    required property IconItemRendererOrvanLogica logica
    property bool evidenziata: false

    Rectangle {
        anchors.fill: parent
        color: separatori.evidenziata ? separatori.logica.coloreSelezione : "transparent"
    }
    Rectangle {
        objectName: "lineaSopra"
        y: -1; width: parent.width; height: 1
        visible: separatori.logica.lineaSopra
        color: separatori.logica.coloreScuro
    }
    Rectangle {
        objectName: "lineaAlta"
        y: 0; width: parent.width; height: 1
        visible: separatori.logica.lineaAlta
        color: separatori.logica.coloreChiaro
    }
    Rectangle {
        objectName: "lineaBassa"
        y: parent.height - 1; width: parent.width; height: 1
        color: separatori.logica.coloreScuro
    }
    Rectangle {
        objectName: "lineaSotto"
        y: parent.height + 1; width: parent.width; height: 1
        color: separatori.logica.coloreChiaro
    }
}
