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
            Component.onCompleted: currentIndex = root.schermata.indiceBottoneOld
            Repeater {
                model: root.schermata.schede
                delegate: TabButton {
                    id: scheda
                    required property string modelData
                    text: modelData
                    font.pixelSize: Misure.medLabelSize
                    contentItem: EtichettaBottone {
                        bottone: scheda
                        colore: scheda.checked ? scheda.palette.windowText : scheda.palette.brightText
                    }
                }
            }
            onCurrentIndexChanged: {
                if (currentIndex !== root.schermata.indiceBottoneOld)
                    root.schermata.sposta(currentIndex)
            }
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

            // Swipes anywhere over the panels, their lists included: the
            // handler lies above them, so it sees each press first and
            // takes it over only once the finger has moved sideways.
            Item {
                anchors.fill: parent
                DragHandler {
                    id: trascina
                    objectName: "trascina"
                    target: null
                    xAxis.enabled: true
                    yAxis.enabled: false
                    grabPermissions: PointerHandler.CanTakeOverFromAnything
                    // The finger's way so far; the release no longer has it.
                    property real dx: 0
                    onTranslationChanged: if (active) dx = activeTranslation.x
                    onActiveChanged: {
                        if (active) {
                            dx = 0
                            return
                        }
                        if (Math.abs(dx) > area.width / 5)
                            root.schermata.swipeHandler(dx > 0 ? 1 : -1)
                    }
                }
            }
        }
    }
}
