import QtQuick
import Orvan

// The action bar of a screen: its title and, first on the left, the back
// button, which runs the screen's own back. Navigation buttons given to it
// follow the back button; action buttons go on the right, as on the bar.
ActionBarSkinOrvan {
    id: barra
    required property Schermata schermata
    // The back button's name, by which the tests and the screenshot walk find it.
    property string nomeIndietro: "btnIndietro"

    titolo: schermata.titolo
    navigazione: ToolButtonOrvan {
        objectName: barra.nomeIndietro
        icon.source: barra.schermata.iconaIndietro
        icon.color: "transparent"
        onClicked: barra.schermata.indietro()
    }
}
