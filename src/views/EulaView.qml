import QtQuick
import QtQuick.Layouts
import Orvan

// The terms of use: the text, then refuse and accept.
PaginaOrvan {
    id: root
    required property EulaView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
        }
        TextAreaSkinLightOrvan {
            objectName: "testo"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Misure.margine
            readOnly: true
            text: root.schermata.testo
            font.pixelSize: Misure.littleLabelSize
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Misure.margine
            spacing: Misure.margine
            ButtonSkinOrvan {
                objectName: "btnNonAccetto"
                Layout.fillWidth: true
                text: "Non accetto"
                font.pixelSize: Misure.medLabelSize
                onClicked: root.schermata.nonAccetto()
            }
            ButtonSkinOrvan {
                objectName: "btnAccetto"
                Layout.fillWidth: true
                text: "Accetto"
                font.pixelSize: Misure.medLabelSize
                onClicked: root.schermata.accetto()
            }
        }
    }
}
