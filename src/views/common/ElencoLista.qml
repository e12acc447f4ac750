import QtQuick
import QtQuick.Layouts
import Orvan

// The rows of a list screen, or in their place, filling the same room, the
// placeholder with the screen's own icons and texts. The page gives the rows.
Item {
    id: elenco
    required property SchermataLista schermata
    property alias delegate: lista.delegate

    objectName: "gruppo"
    Layout.fillWidth: true
    Layout.fillHeight: true

    ListSkinOrvan {
        id: lista
        objectName: "lista"
        anchors.fill: parent
        visible: !elenco.schermata.listaVuota
        model: elenco.schermata.righe
    }
    GroupListaVuota {
        objectName: "listaVuota"
        anchors.fill: parent
        visible: elenco.schermata.listaVuota
        iconaGrande: elenco.schermata.vuotaIcona
        testo1: elenco.schermata.vuotaTesto1
        iconaPiccola: elenco.schermata.vuotaIconaPiccola
        testo2: elenco.schermata.vuotaTesto2
    }
}
