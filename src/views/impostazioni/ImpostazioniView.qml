pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The settings menu: agenda settings and sync settings.
PaginaOrvan {
    id: root
    required property ImpostazioniView schermata

    onWidthChanged: mostra()
    onHeightChanged: mostra()
    Component.onCompleted: mostra()
    function mostra() {
        if (schermata && width > 0 && height > 0)
            schermata.mostrata(width, height)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
            navigazione: ToolButtonOrvan {
                objectName: "btnHome"
                text: "Home"
                font.pixelSize: Misure.medLabelSize
                onClicked: root.schermata.home()
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: griglia.height
            boundsBehavior: Flickable.StopAtBounds

            Grid {
                id: griglia
                anchors.horizontalCenter: parent.horizontalCenter
                columns: root.schermata.columns

                PulsanteMenu { objectName: "btnAgenda"; icona: "ImpostazioniAgenda"; onClicked: root.schermata.apriAgenda() }
                PulsanteMenu { objectName: "btnSync"; icona: "ImpostazioniSync"; onClicked: root.schermata.apriSync() }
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
