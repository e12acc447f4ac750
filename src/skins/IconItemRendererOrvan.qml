import QtQuick
import QtQuick.Controls.Basic
import Orvan

// The base of the list rows with an icon, a label line and a message line.
// It draws only the separators: light at the top (not while selected or
// pressed), dark at the bottom, dark above the first row, light below. A
// line too long for the row goes on over a second line before it ends in
// an ellipsis; every row is at least as tall as a finger.
ItemDelegate {
    id: riga
    property url sorgenteIcona
    property string etichetta
    property string messaggio
    property bool primaRiga: false
    // 48 pixels before scaling (padding is 2 before scaling).
    property int lato: Misure.padding * 24
    property int allineamento: Text.AlignLeft
    property bool etichettaGrassetto: false
    // Both lines wrap at word boundaries instead of ending in an ellipsis, for
    // rows whose text must show whole (amounts); a caption such as "Max:"
    // stays on the line of its figure.
    property bool aCapo: false
    // An event's hours stay together on one line ("09:00 - 13:30").
    property bool unisciOrari: false
    // The row of a drop-down's current choice: drawn selected, its caption bold.
    property bool sceltaCorrente: false
    // The end of the label that stays in view however long the rest is (a
    // case file's state): drawn apart, at the end of the label's line.
    property string coda
    readonly property string testoEtichetta: coda !== "" && etichetta.endsWith(coda)
                                             ? etichetta.slice(0, etichetta.length - coda.length).trim() : etichetta
    highlighted: sceltaCorrente
    readonly property IconItemRendererOrvanLogica logica: IconItemRendererOrvanLogica {
        selezionato: riga.highlighted
        premuto: riga.down
        primaRiga: riga.primaRiga
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    padding: Misure.doublePadding
    leftPadding: Misure.margine
    rightPadding: Misure.margine
    implicitHeight: Math.max(Misure.altezzaTocco, implicitContentHeight + topPadding + bottomPadding)

    // Its named parts are made with the control, not on first use.
    contentItem: Row { // qmllint disable deferred-property-id
        spacing: Misure.doublePadding
        Image {
            objectName: "icona"
            visible: String(riga.sorgenteIcona) !== ""
            source: riga.sorgenteIcona
            width: riga.lato
            height: riga.lato
            sourceSize.width: riga.lato
            sourceSize.height: riga.lato
            fillMode: Image.PreserveAspectFit
            asynchronous: false
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (String(riga.sorgenteIcona) !== "" ? riga.lato + parent.spacing : 0)
            Row {
                width: parent.width
                spacing: riga.coda !== "" ? Misure.doublePadding : 0
                Text {
                    objectName: "etichetta"
                    width: parent.width - parent.spacing - (riga.coda !== "" ? codaRiga.implicitWidth : 0)
                    text: riga.unisciOrari ? riga.testoEtichetta.replace(/(\d\d:\d\d) - (\d\d:\d\d)/g, "$1\u00a0-\u00a0$2")
                                           : riga.testoEtichetta
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: riga.aCapo ? undefined : 2
                    elide: riga.aCapo ? Text.ElideNone : Text.ElideRight
                    horizontalAlignment: riga.allineamento
                    color: riga.palette.text
                    font.pixelSize: Misure.medLabelSize
                    font.bold: riga.etichettaGrassetto || riga.sceltaCorrente
                }
                Text {
                    id: codaRiga
                    objectName: "coda"
                    visible: riga.coda !== ""
                    text: riga.coda
                    textFormat: Text.PlainText
                    color: riga.palette.text
                    font.pixelSize: Misure.medLabelSize
                }
            }
            Text {
                objectName: "messaggio"
                width: parent.width
                visible: text !== ""
                text: riga.aCapo ? riga.messaggio.replace(/: /g, ":\u00a0") : riga.messaggio
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: riga.aCapo ? undefined : 2
                elide: riga.aCapo ? Text.ElideNone : Text.ElideRight
                horizontalAlignment: riga.allineamento
                color: riga.palette.text
                opacity: 0.8
                font.pixelSize: Misure.littleLabelSize
            }
        }
    }

    background: SeparatoriRiga {
        logica: riga.logica
        evidenziata: riga.down || riga.highlighted
    }
}
