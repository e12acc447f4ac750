import QtQuick
import QtQuick.Controls

Item {
    id: root
    property QtObject schermata

    Column {
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.schermata ? root.schermata.titolo : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 32
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.schermata ? root.schermata.versione : ""
            textFormat: Text.PlainText
            color: "#cccccc"
            font.pixelSize: 16
        }
    }
}
