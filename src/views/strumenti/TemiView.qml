pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The theme screen: the two colours, each with its preview square and the
// button of its drop-down picker, then the image part when it is in use.
PaginaOrvan {
    id: root
    required property TemiView schermata
    readonly property int margine: Misure.margine
    readonly property int latoAnteprima: Misure.buttonHeight

    header: ActionBarSchermata {
        schermata: root.schermata
        nomeIndietro: "indietro"
    }

    component Titolo: Label {
        color: Colors.coloreLabel
        font.pixelSize: Misure.medLabelSize
        textFormat: Text.PlainText
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: root.margine
        contentHeight: colonna.height
        clip: true

        Column {
            id: colonna
            width: parent.width
            spacing: root.margine

            Titolo { text: "Colore Pulsanti" }
            Row {
                spacing: root.margine
                Rectangle {
                    id: rettangoloForeground
                    objectName: "rettangoloForeground"
                    width: root.latoAnteprima
                    height: root.latoAnteprima
                    color: root.schermata.coloreForeground
                    border.color: Colors.coloreLabel
                }
                ButtonSkinOrvan {
                    id: calloutButtonForeground
                    objectName: "calloutButtonForeground"
                    text: "Scegli il colore"
                    height: root.latoAnteprima
                    onClicked: root.schermata.pannelloForeground.open(calloutButtonForeground, true)
                }
            }

            Titolo { text: "Colore Sfondo" }
            Row {
                spacing: root.margine
                Rectangle {
                    id: rettangoloBackground
                    objectName: "rettangoloBackground"
                    width: root.latoAnteprima
                    height: root.latoAnteprima
                    color: root.schermata.coloreBackground
                    border.color: Colors.coloreLabel
                }
                ButtonSkinOrvan {
                    id: calloutButtonBackground
                    objectName: "calloutButtonBackground"
                    text: "Scegli il colore"
                    height: root.latoAnteprima
                    onClicked: root.schermata.pannelloBackground.open(calloutButtonBackground, true)
                }
            }

            Rectangle {
                objectName: "labelSeparator"
                visible: root.schermata.usaImmagine
                width: parent.width
                height: 1
                color: Colors.coloreForeground
            }
            Titolo {
                objectName: "labelImmagineSfondo"
                visible: root.schermata.usaImmagine
                text: "Immagine Sfondo"
            }
            Image {
                objectName: "backgroundImage"
                visible: root.schermata.immagineSfondo !== ""
                width: parent.width
                height: width / 2
                fillMode: Image.PreserveAspectCrop
                source: root.schermata.immagineSfondo !== "" ? "qrc:/" + root.schermata.immagineSfondo : ""
            }
            Repeater {
                model: root.schermata.usaImmagine ? 2 : 0
                delegate: Row {
                    id: gruppoMiniature
                    required property int index
                    readonly property int gruppo: index
                    objectName: index === 0 ? "gruppo1" : "gruppo2"
                    spacing: Misure.padding
                    Repeater {
                        model: 3
                        delegate: Image {
                            id: miniatura
                            required property int index
                            readonly property int numero: gruppoMiniature.gruppo * 3 + miniatura.index
                            width: root.schermata.latoMiniatura
                            height: width
                            fillMode: Image.PreserveAspectCrop
                            source: "qrc:/" + root.schermata.miniature[miniatura.numero]
                            TapHandler { onTapped: root.schermata.toccoMiniatura(miniatura.numero) }
                        }
                    }
                }
            }
        }
    }

    PannelloCallout {
        logica: root.schermata.pannelloForeground
        ColorPickerGriglia {
            objectName: "pickerForeground"
            width: Math.floor(Misure.popUpWidth * 0.8)
            implicitWidth: width
            picker: root.schermata.pickerForeground
            onToccato: function(x, y) { root.schermata.toccoForeground(x, y) }
        }
    }
    PannelloCallout {
        logica: root.schermata.pannelloBackground
        ColorPickerGriglia {
            objectName: "pickerBackground"
            width: Math.floor(Misure.popUpWidth * 0.8)
            implicitWidth: width
            picker: root.schermata.pickerBackground
            onToccato: function(x, y) { root.schermata.toccoBackground(x, y) }
        }
    }
}
