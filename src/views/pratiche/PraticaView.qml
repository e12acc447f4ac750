pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The case-file screen: delete, exit and save in the action bar, the tab
// bar, and the three panels side by side, sliding as one.
PaginaOrvan {
    id: root
    required property PraticaView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
            ToolButtonOrvan {
                objectName: "btnElimina"
                visible: root.schermata.eliminaVisibile
                icon.source: root.schermata.iconaAzione("delete")
                icon.color: "transparent"
                onClicked: root.schermata.elimina()
            }
            ToolButtonOrvan {
                objectName: "btnEsci"
                icon.source: root.schermata.iconaAzione("esci")
                icon.color: "transparent"
                onClicked: root.schermata.esci()
            }
            ToolButtonOrvan {
                objectName: "btnSalva"
                icon.source: root.schermata.iconaAzione("salva")
                icon.color: "transparent"
                onClicked: root.schermata.salva(true)
            }
        }

        TabBar {
            id: topBar
            objectName: "topBar"
            Layout.fillWidth: true
            // Set by the screen only: a binding here would loop with the
            // refusal of a tap during a slide.
            Component.onCompleted: {
                currentIndex = root.schermata.indiceBottoneOld
                costruita = true
            }
            // The bar selects its first tab as the tabs are added; that is
            // not the user's choice, and the screen already knows its panel.
            property bool costruita: false
            Repeater {
                model: root.schermata.schede
                delegate: TabButton {
                    id: scheda
                    required property string modelData
                    text: modelData
                    // The chosen tab in the theme foreground, the others on the bar's dark ground.
                    readonly property color fondo: checked ? Colors.coloreForeground : Colors.coloreStrumento
                    implicitHeight: Misure.altezzaTocco
                    font.pixelSize: Misure.medLabelSize
                    contentItem: EtichettaBottone {
                        bottone: scheda
                        aCapo: false
                        colore: Colors.testoSu(scheda.fondo)
                    }
                    background: Rectangle {
                        color: scheda.fondo
                        Rectangle {
                            anchors.right: parent.right
                            width: 1
                            height: parent.height
                            color: Colors.coloreSfondoApp
                        }
                    }
                }
            }
            onCurrentIndexChanged: {
                if (costruita && currentIndex !== root.schermata.indiceBottoneOld)
                    root.schermata.sposta(currentIndex)
            }
            Connections {
                target: root.schermata
                function onIndiceCambiato() { topBar.currentIndex = root.schermata.indiceBottoneOld }
            }
        }

        // Swipes anywhere over the panels, their fields and lists included.
        AreaScorrimento {
            id: area
            objectName: "area"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            onTrascinato: distanza => {
                if (Math.abs(distanza) > area.width / 5)
                    root.schermata.swipeHandler(distanza > 0 ? 1 : -1)
            }

            // Every panel is as wide as the shorter side of the screen, in
            // landscape too; a slide moves the three together.
            Row {
                id: fila
                objectName: "fila"
                x: root.schermata.posizioneIniziale(0)
                height: area.height
                DatiPraticaPannello {
                    width: root.schermata.totalWidth
                    height: area.height
                    pannello: root.schermata.viewDatiPratica
                }
                ContattiPraticaPannello {
                    width: root.schermata.totalWidth
                    height: area.height
                    pannello: root.schermata.viewContattiPratica
                }
                EventiPraticaPannello {
                    width: root.schermata.totalWidth
                    height: area.height
                    pannello: root.schermata.viewEventiPratica
                }
            }

            NumberAnimation {
                id: moveGenerico
                target: fila
                property: "x"
                duration: root.schermata.durataScorrimento
                easing.type: Easing.OutCubic
                onFinished: root.schermata.fineScorrimento()
            }
            Connections {
                target: root.schermata
                function onScorrimentoAvviato(distanza: int) {
                    moveGenerico.from = fila.x
                    moveGenerico.to = fila.x + distanza
                    moveGenerico.restart()
                }
            }
        }
    }
}
