pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The tools menu: municipalities, themes, settings, backup.
PaginaOrvan {
    id: root
    required property StrumentiView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSchermata {
            Layout.fillWidth: true
            schermata: root.schermata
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

                PulsanteMenu { objectName: "btnComuni"; icona: "Comuni"; onClicked: root.schermata.apriComuni() }
                PulsanteMenu { objectName: "btnTemi"; icona: "Temi"; onClicked: root.schermata.apriTemi() }
                PulsanteMenu { objectName: "btnImpostazioni"; icona: "Impostazioni"; onClicked: root.schermata.apriImpostazioni() }
                PulsanteMenu { objectName: "btnBackup"; icona: "Backup"; onClicked: root.schermata.apriBackup() }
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
