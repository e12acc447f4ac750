pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The calculators menu: the court filing fee and the 2014 fee tariff.
PaginaOrvan {
    id: root
    required property CalcoliView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
        }

        Flickable {
            objectName: "scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: griglia.height
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: griglia
                anchors.horizontalCenter: parent.horizontalCenter
                columns: root.schermata.columns

                PulsanteMenu { objectName: "btnCu"; Accessible.name: "Contributo Unificato"; icona: "ContributoUnificato"; onClicked: root.schermata.apriContributoUnificato() }
                PulsanteMenu { objectName: "btnTariffe"; Accessible.name: "Tariffe 2014"; icona: "Tariffe2014"; onClicked: root.schermata.apriTariffe() }
            }
        }
    }

    component PulsanteMenu: Item {
        id: cella
        property string icona
        signal clicked()
        width: root.schermata.size
        height: width
        ButtonRoundSkin {
            anchors.fill: parent
            anchors.margins: Misure.margine
            icon.source: HelperButtons.getButtonIconUrl(cella.icona)
            icon.width: Math.min(HelperButtons.sizeIcona, width * 0.7)
            icon.height: Math.min(HelperButtons.sizeIcona, height * 0.7)
            onClicked: cella.clicked()
        }
    }
}
