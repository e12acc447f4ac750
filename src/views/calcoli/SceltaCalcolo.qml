pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Orvan

// A calculator's picker: its caption, the button showing the choice and the
// drop-down panel listing the entries on wrapped, centred rows. A tap
// reports the row's index.
Column {
    id: scelta
    property string titolo
    property string testo
    // The entries, a list of texts.
    property var voci
    property CalloutModal logica
    property string nomePulsante
    property string nomeLista
    signal scelto(int indice)

    spacing: Misure.padding

    Label {
        width: parent.width
        text: scelta.titolo
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Colors.coloreLabel
        font.pixelSize: Misure.medLabelSize
    }
    // A choice, drawn as a field with its mark: unlike the "Calcola" button.
    CampoScelta {
        id: pulsante
        objectName: scelta.nomePulsante
        width: parent.width
        text: scelta.testo
        onToccato: scelta.logica.open(pulsante, true)
    }

    PannelloCallout {
        id: pannello
        logica: scelta.logica
        ancora: pulsante
        width: parent ? Math.min(parent.width - 2 * Misure.padding,
                                 Math.max(lista.implicitWidth, pulsante.width) + leftPadding + rightPadding) : 0
        contentItem: ListaTendina { // qmllint disable deferred-property-id
            id: lista
            objectName: scelta.nomeLista
            model: scelta.voci
            scelta: scelta.voci ? scelta.voci.indexOf(scelta.testo) : -1
            delegate: MultilineLabelItemRenderer {
                id: riga
                required property int index
                required property string modelData
                palette.text: Colors.coloreLabel
                testo: riga.modelData
                allineamento: Text.AlignHCenter
                primaRiga: riga.index === 0
                sceltaCorrente: riga.index === lista.scelta
                onClicked: scelta.scelto(riga.index)
            }
        }
    }
}
