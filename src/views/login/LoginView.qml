import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The login: welcome text, the password field when the user set one, the
// status of the open, the login and recovery buttons.
PaginaOrvan {
    id: root
    required property LoginView schermata

    onWidthChanged: mostra()
    onHeightChanged: mostra()
    Component.onCompleted: mostra()
    function mostra() {
        if (schermata && width > 0 && height > 0)
            schermata.mostrata(width, height)
    }

    Connections {
        target: root.schermata
        function onRichiestoSchermoIntero() {
            if (root.Window.window)
                root.Window.window.visibility = Window.FullScreen
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: colonna.height + 2 * Misure.doublePadding * 4
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: colonna
            width: Math.min(root.width - 2 * Misure.doublePadding * 4, 560)
            x: (root.width - width) / 2
            y: Math.max(Misure.doublePadding * 4, (root.height - height) / 3)
            spacing: Misure.doublePadding * 3

            Label {
                width: parent.width
                text: "Orvan"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Colors.coloreLabel
                font.pixelSize: Misure.bigLabelSize * 2
                font.bold: true
            }
            Label {
                objectName: "textBenvenuto"
                width: parent.width
                text: root.schermata.testoBenvenuto
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Colors.coloreLabel
                font.pixelSize: Misure.medLabelSize
            }
            Item {
                objectName: "gruppo"
                width: parent.width
                height: password.implicitHeight
                visible: root.schermata.passwordVisibile
                TextInputSkinOrvan {
                    id: password
                    objectName: "password"
                    anchors.fill: parent
                    echoMode: TextInput.Password
                    placeholderText: "Password"
                    font.pixelSize: Misure.medLabelSize
                    enabled: root.schermata.pulsantiAbilitati
                    text: root.schermata.password
                    onTextEdited: root.schermata.password = text
                    onAccepted: root.schermata.login()
                }
            }
            ButtonSkinOrvan {
                objectName: "btnLogin"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Math.max(implicitWidth, Misure.littleButtonWidth * 3))
                text: "Accedi"
                enabled: root.schermata.pulsantiAbilitati
                onClicked: root.schermata.login()
            }
            Label {
                objectName: "stato"
                width: parent.width
                text: root.schermata.stato
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Colors.coloreLabel
                font.pixelSize: Misure.littleLabelSize
            }
            BusyIndicator {
                // Its marks in the label colour, at a finger's size.
                implicitWidth: Misure.altezzaTocco
                implicitHeight: Misure.altezzaTocco
                palette.dark: Colors.coloreLabel
                objectName: "busy"
                anchors.horizontalCenter: parent.horizontalCenter
                running: visible
                visible: root.schermata.occupato
            }
            ButtonSkinThinOrvan {
                objectName: "btnRipristino"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Math.max(implicitWidth, Misure.littleButtonWidth * 3))
                text: "Ripristino dati"
                font.pixelSize: Misure.littleLabelSize
                visible: root.schermata.ripristinoVisibile
                enabled: root.schermata.pulsantiAbilitati
                onClicked: root.schermata.apriRipristino()
            }
        }
    }
}
