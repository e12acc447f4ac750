import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The database password screen: old password (change mode only), new
// password and its confirmation, the confirm button and the rules.
PaginaOrvan {
    id: root
    required property CifraturaView schermata

    component Didascalia: Label {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Colors.coloreLabel
        font.pixelSize: Misure.medLabelSize
    }
    component CampoPassword: TextInputSkinOrvan {
        width: parent.width
        echoMode: TextInput.Password
        font.pixelSize: Misure.medLabelSize
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: colonna.height + 2 * Misure.margine
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: colonna
                x: Misure.margine
                y: Misure.margine
                width: parent.width - 2 * Misure.margine
                spacing: Misure.margine

                Didascalia {
                    objectName: "lblVecchiaPassword"
                    visible: root.schermata.cifrato
                    text: "Vecchia password"
                }
                CampoPassword {
                    objectName: "vecchiaPassword"
                    visible: root.schermata.cifrato
                    text: root.schermata.vecchiaPassword
                    onTextEdited: root.schermata.vecchiaPassword = text
                }
                Didascalia { text: "Nuova password" }
                CampoPassword {
                    objectName: "password"
                    text: root.schermata.password
                    onTextEdited: root.schermata.password = text
                }
                Didascalia { text: "Conferma la nuova password" }
                CampoPassword {
                    objectName: "confermaPassword"
                    text: root.schermata.confermaPassword
                    onTextEdited: root.schermata.confermaPassword = text
                    onAccepted: root.schermata.cifra()
                }
                TextMetrics {
                    id: misura
                    font.pixelSize: Misure.medLabelSize
                    text: root.schermata.testoPulsante
                }
                ButtonSkinOrvan {
                    objectName: "btnCifra"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // As wide as its caption needs, at any density.
                    width: Math.min(parent.width, Math.max(Misure.littleButtonWidth * 3,
                                                           misura.advanceWidth + Misure.doublePadding * 8))
                    text: root.schermata.testoPulsante
                    font.pixelSize: Misure.medLabelSize
                    onClicked: root.schermata.cifra()
                }
                Label {
                    objectName: "txtInfo"
                    width: parent.width
                    text: root.schermata.testoInfo
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Colors.coloreLabel
                    font.pixelSize: Misure.littleLabelSize
                }
            }
        }
    }
}
