import QtQuick
import QtQuick.Layouts
import Orvan

// The filter field of a list screen and its search button, under the
// action bar: the field tells the screen each change, the button its text.
RowLayout {
    id: riga
    required property SchermataFiltro schermata

    Layout.fillWidth: true
    Layout.margins: Misure.margine
    spacing: Misure.doublePadding
    TextInputSkinOrvan {
        id: testoRicerca
        objectName: "testoRicerca"
        Layout.fillWidth: true
        placeholderText: "Cerca"
        onTextChanged: riga.schermata.testoModificato(text)
    }
    ToolButtonOrvan {
        objectName: "btnCerca"
        icon.source: riga.schermata.iconaCerca
        icon.color: "transparent"
        onClicked: riga.schermata.cerca(testoRicerca.text)
    }
}
