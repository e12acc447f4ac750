pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvan

// The home menu: the round icon buttons in a grid, the maker's screens in
// the action bar, the demo request below the grid.
PaginaOrvan {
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
                // The grey drawing as a silhouette in the label colour, readable on its box.
                icon.color: Colors.coloreLabel
                onClicked: root.schermata.apriInfo()
            }
            ToolButtonOrvan {
                objectName: "btnInfoMobile"
                text: "Info"
                onClicked: root.schermata.apriInfoMobile()
            }
        }

        Flickable {
            id: scorrimento
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: contenuto.height
            boundsBehavior: Flickable.StopAtBounds
            IndicatoreScorrimento { vista: scorrimento }

            Column {
                id: contenuto
                width: parent.width
                spacing: Misure.margine
                bottomPadding: Misure.margine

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
                                anchors.margins: Misure.margine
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
                    // As wide as its caption needs, never narrower than four small buttons.
                    width: Math.min(parent.width - Misure.margine * 2, Math.max(implicitWidth, Misure.littleButtonWidth * 4))
                    visible: root.schermata.demoVisibile
                    text: "Richiedi una demo"
                    onClicked: root.schermata.apriDemo()
                }
            }
        }
    }
}
