pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The agenda as a list: the day bar (day lists only), the event rows or
// the placeholder, and the demo request below them.
PaginaOrvan {
    id: root
    required property ListaAppuntamentiView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
            navigazione: ToolButtonOrvan {
                objectName: "btnSwitch"
                visible: root.schermata.isListaCompleta
                text: "Mese"
                onClicked: root.schermata.cambiaVistaMese()
            }
            ToolButtonOrvan {
                objectName: "btnNuovo"
                icon.source: root.schermata.iconaNuovo
                icon.color: "transparent"
                onClicked: root.schermata.nuovoAppuntamento()
            }
        }

        RowLayout {
            objectName: "gruppoCambioGiorno"
            visible: !root.schermata.isListaCompleta
            Layout.fillWidth: true
            // As tall as its day's name: the events start right under it.
            Layout.fillHeight: false
            Layout.margins: Misure.margine
            spacing: Misure.margine
            ToolButtonOrvan {
                objectName: "btnGiornoPrecedente"
                text: "<"
                onClicked: root.schermata.cambiaVista(-1)
            }
            Label {
                objectName: "lblDescrizione"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.schermata.descrizione
                textFormat: Text.PlainText
                // A long day's name goes on two lines, then a size smaller.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: Misure.littleLabelSize
                elide: Text.ElideRight
                color: Colors.coloreLabel
                font.pixelSize: Misure.medLabelSize
                font.bold: true
            }
            ToolButtonOrvan {
                objectName: "btnGiornoSuccessivo"
                text: ">"
                onClicked: root.schermata.cambiaVista(1)
            }
        }

        ColumnLayout {
            objectName: "gruppo"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Misure.padding

            ElencoLista {
                objectName: "elenco"
                schermata: root.schermata
                delegate: IconItemRendererOrvan {
                    id: riga
                    palette.text: Colors.coloreLabel
                    required property int index
                    required etichetta
                    required messaggio
                    required property url icona
                    sorgenteIcona: icona
                    etichettaGrassetto: true
                    unisciOrari: true
                    primaRiga: index === 0
                    onClicked: root.schermata.changingHandler(riga.index)
                }
            }
            ButtonSkinOrvan {
                objectName: "btnDemo"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Misure.margine
                // As wide as its caption needs, never narrower than four small buttons.
                Layout.preferredWidth: Math.max(implicitWidth, Misure.littleButtonWidth * 4)
                // Bound by the page, not by the layout it sits in: the layout's
                // width follows its children's, and the caption would wrap for good.
                Layout.maximumWidth: root.width - Misure.margine * 2
                visible: root.schermata.demoVisibile
                text: "Richiedi una demo"
                onClicked: root.schermata.richiediDemo()
            }
        }
    }

    // A sideways swipe steps the day list; the full list ignores it.
    DragHandler {
        id: trascina
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: {
            if (!active && Math.abs(trascina.activeTranslation.x) > Misure.padding * 24)
                root.schermata.swipeHandler(trascina.activeTranslation.x)
        }
    }
}
