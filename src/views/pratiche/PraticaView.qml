pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The case-file screen: delete, exit and save in the action bar, the tab
// bar, and the three panels side by side, sliding as one.
Item {
    id: root
    required property PraticaView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
            ToolButton {
                objectName: "btnElimina"
                visible: root.schermata.eliminaVisibile
                icon.source: root.schermata.iconaAzione("delete")
                icon.color: "transparent"
                onClicked: root.schermata.elimina()
            }
            ToolButton {
                objectName: "btnEsci"
                icon.source: root.schermata.iconaAzione("esci")
                icon.color: "transparent"
                onClicked: root.schermata.esci()
            }
            ToolButton {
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
            currentIndex: root.schermata.indiceBottoneOld
            Repeater {
                model: root.schermata.schede
                delegate: TabButton {
                    required property string modelData
                    text: modelData
                    font.pixelSize: Misure.medLabelSize
                }
            }
            onCurrentIndexChanged: root.schermata.sposta(currentIndex)
            Connections {
                target: root.schermata
                function onIndiceCambiato() { topBar.currentIndex = root.schermata.indiceBottoneOld }
            }
        }

        Item {
            id: area
            objectName: "area"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Row {
                id: fila
                x: -root.schermata.indiceBottoneOld * area.width
                height: area.height
                Behavior on x {
                    enabled: !root.schermata.canClick
                    NumberAnimation { duration: root.schermata.durataScorrimento; easing.type: Easing.OutCubic }
                }
                DatiPraticaPannello {
                    width: area.width
                    height: area.height
                    pannello: root.schermata.viewDatiPratica
                }
                ContattiPraticaPannello {
                    width: area.width
                    height: area.height
                    pannello: root.schermata.viewContattiPratica
                }
                EventiPraticaPannello {
                    width: area.width
                    height: area.height
                    pannello: root.schermata.viewEventiPratica
                }
            }

            // Swipes anywhere over the panels, their lists included.
            DragHandler {
                id: trascina
                target: null
                xAxis.enabled: true
                yAxis.enabled: false
                grabPermissions: PointerHandler.CanTakeOverFromAnything
                onActiveChanged: {
                    if (active)
                        return
                    const dx = centroid.position.x - centroid.pressPosition.x
                    if (Math.abs(dx) > area.width / 5)
                        root.schermata.swipeHandler(dx > 0 ? 1 : -1)
                }
            }
        }
    }
}
