pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The agenda's month: title with the month buttons, the weekday header and
// the grid of six weeks. The grid's press, move and release go to the
// screen, which decides taps, month turns and year swipes; the effects
// below only play what the screen names and report their end.
PaginaOrvan {
    id: root
    required property AgendaMeseView schermata
    readonly property MeseContainer mese: root.schermata.mese
    readonly property int lato: mese.squareSize

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
            navigazione: ToolButtonOrvan {
                objectName: "btnLista"
                text: "Elenco"
                onClicked: root.schermata.lista()
            }
            ToolButtonOrvan {
                objectName: "btnNuovo"
                icon.source: root.schermata.iconaNuovo
                icon.color: "transparent"
                onClicked: root.schermata.nuovoAppuntamento()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Misure.margine
            spacing: Misure.margine
            ToolButtonOrvan {
                objectName: "btnMesePrecedente"
                text: "<"
                font.pixelSize: root.schermata.textSize
                onClicked: root.schermata.cambiaVista(-1, true)
            }
            Label {
                objectName: "nomeMese"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.schermata.nomeMese
                textFormat: Text.PlainText
                color: Colors.coloreLabel
                font.pixelSize: root.schermata.textSize
                font.bold: true
            }
            ToolButtonOrvan {
                objectName: "btnMeseSuccessivo"
                text: ">"
                font.pixelSize: root.schermata.textSize
                onClicked: root.schermata.cambiaVista(1, true)
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: root.schermata.giorniSettimana
                delegate: Label {
                    required property string modelData
                    width: root.lato
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textFormat: Text.PlainText
                    color: Colors.coloreLabel
                    font.pixelSize: Misure.medLabelSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
            }
        }

        Item {
            id: zona
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The grid's x at rest.
            readonly property real riposo: (width - griglia.width) / 2

            MeseSkin {
                id: griglia
                objectName: "mese"
                width: root.mese.larghezza
                height: root.lato * 6
                x: zona.riposo + root.schermata.spostamento
                y: 0

                GrigliaMese {
                    mese: root.mese
                }
            }

            // The grid's touches, over its resting place: it stays put while
            // the grid follows the finger, so the moves are measured from
            // the press, not from the moving grid. It keeps the pointer from
            // the press to the release, on the grid or off it, so a swipe
            // that leaves the grid is judged on its whole way.
            MouseArea {
                objectName: "areaGriglia"
                x: zona.riposo
                y: griglia.y
                width: griglia.width
                height: griglia.height
                hoverEnabled: false
                preventStealing: true
                onPressed: mouse => root.schermata.mouseDownHandler(mouse.x, mouse.y)
                onPositionChanged: mouse => root.schermata.mouseMoveHandler(mouse.x, mouse.y)
                onReleased: mouse => root.schermata.mouseUpHandler(mouse.x, mouse.y)
                onCanceled: root.schermata.mouseCancelHandler()
                onExited: root.schermata.mouseExitHandler()
            }
        }
    }

    // A vertical swipe that starts off the grid turns the year.
    DragHandler {
        id: swipeAnno
        target: null
        xAxis.enabled: false
        onActiveChanged: {
            if (!active && Math.abs(swipeAnno.activeTranslation.y) >= root.schermata.thresold2)
                root.schermata.swipeHandler(0, swipeAnno.activeTranslation.y)
        }
    }

    // The effects: the screen names one, it plays, its end is reported.
    NumberAnimation {
        id: movimento
        property int nome: AgendaMeseView.Nessuno
        target: griglia
        property: "x"
        duration: root.schermata.durataMove
        easing.type: Easing.OutQuad
        onFinished: root.schermata.fineEffetto(nome)
    }
    NumberAnimation {
        id: dissolvenza
        property int nome: AgendaMeseView.Nessuno
        target: griglia
        property: "opacity"
        duration: root.schermata.durataFade
        onFinished: root.schermata.fineEffetto(nome)
    }
    Connections {
        target: root.schermata
        function onEffettoCambiato() {
            const e = root.schermata.effetto
            const riposo = zona.riposo
            const fuori = zona.width
            movimento.stop()
            dissolvenza.stop()
            switch (e) {
            case AgendaMeseView.MoveLeft:
            case AgendaMeseView.MoveRight:
            case AgendaMeseView.MoveCenter:
            case AgendaMeseView.ArriveFromRight:
            case AgendaMeseView.ArriveFromLeft:
                movimento.nome = e
                movimento.from = e === AgendaMeseView.ArriveFromRight ? riposo + fuori
                               : e === AgendaMeseView.ArriveFromLeft ? riposo - fuori : griglia.x
                movimento.to = e === AgendaMeseView.MoveLeft ? riposo - fuori
                             : e === AgendaMeseView.MoveRight ? riposo + fuori : riposo
                movimento.start()
                break
            case AgendaMeseView.FadeOut:
            case AgendaMeseView.FadeIn:
                dissolvenza.nome = e
                dissolvenza.from = e === AgendaMeseView.FadeOut ? 1 : 0
                dissolvenza.to = e === AgendaMeseView.FadeOut ? 0 : 1
                dissolvenza.start()
                break
            default:
                griglia.opacity = 1
                griglia.x = Qt.binding(() => zona.riposo + root.schermata.spostamento)
            }
        }
    }
}
