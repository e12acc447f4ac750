pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The home menu: the round icon buttons in a grid, the maker's screens in
// the action bar, the demo request below the grid.
Item {
    id: root
    required property OrvanHomeView schermata

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBarSkinOrvan {
            Layout.fillWidth: true
            titolo: root.schermata.titolo
            navigazione: ToolButtonOrvan {
                objectName: "btnInfo"
                icon.source: root.schermata.iconaInfo
                icon.color: "transparent"
                icon.width: Misure.buttonHeight * 0.6
                icon.height: Misure.buttonHeight * 0.6
                onClicked: root.schermata.apriInfo()
            }
            ToolButtonOrvan {
                objectName: "btnInfoMobile"
                text: "Info"
                palette.buttonText: Colors.coloreLabel
                font.pixelSize: Misure.medLabelSize
                onClicked: root.schermata.apriInfoMobile()
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: contenuto.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: contenuto
                width: parent.width
                spacing: Misure.doublePadding * 2
                bottomPadding: Misure.doublePadding * 2

                Grid {
                    objectName: "group"
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: root.schermata.colonne
                    Repeater {
                        model: root.schermata.pulsanti
                        delegate: Item {
                            id: cella
                            required property string modelData
                            width: root.schermata.lato
                            height: root.schermata.lato
                            ButtonRoundSkin {
                                objectName: "btn" + cella.modelData
                                anchors.fill: parent
                                anchors.margins: Misure.doublePadding * 2
                                icon.source: HelperButtons.getButtonIconUrl(cella.modelData)
                                icon.width: Math.min(HelperButtons.sizeIcona, width * 0.7)
                                icon.height: Math.min(HelperButtons.sizeIcona, height * 0.7)
                                onClicked: root.schermata.premi(cella.modelData)
                            }
                        }
                    }
                }
                ButtonSkinOrvan {
                    objectName: "btnDemo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width - Misure.doublePadding * 4, Misure.littleButtonWidth * 4)
                    height: Misure.buttonHeight
                    visible: root.schermata.demoVisibile
                    text: "Richiedi una demo"
                    font.pixelSize: Misure.medLabelSize
                    onClicked: root.schermata.apriDemo()
                }
            }
        }
    }
}
