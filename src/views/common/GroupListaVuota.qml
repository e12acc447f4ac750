import QtQuick
import Orvan

// The placeholder shown instead of an empty list: big icon, text, small
// icon, text, centred one under the other, 20 pixels from every side.
Item {
    id: gruppo
    property alias iconaGrande: logica.iconaGrande
    property alias testo1: logica.testo1
    property alias iconaPiccola: logica.iconaPiccola
    property alias testo2: logica.testo2
    readonly property GroupListaVuotaLogica logica: GroupListaVuotaLogica { id: logica }

    implicitWidth: colonna.implicitWidth + 2 * logica.margine
    implicitHeight: colonna.implicitHeight + 2 * logica.margine

    Column {
        id: colonna
        anchors.fill: parent
        anchors.margins: logica.margine
        spacing: logica.margine / 2
        Image {
            objectName: "iconaGrande"
            width: parent.width
            height: logica.altezzaGrande
            source: logica.sorgenteGrande
            fillMode: Image.PreserveAspectFit
            asynchronous: false
        }
        Text {
            objectName: "testo1"
            width: parent.width
            text: logica.testo1
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: logica.coloreTesto
            font.pixelSize: logica.dimensioneFont
        }
        Image {
            objectName: "iconaPiccola"
            width: parent.width
            height: logica.altezzaPiccola
            source: logica.sorgentePiccola
            fillMode: Image.PreserveAspectFit
            asynchronous: false
        }
        Text {
            objectName: "testo2"
            width: parent.width
            text: logica.testo2
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: logica.coloreTesto
            font.pixelSize: logica.dimensioneFont
        }
    }
}
