import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The skins, icons and pop-ups laid out page by page for the screenshots.
ApplicationWindow {
    id: finestra
    width: 480
    height: 800
    visible: true
    color: "#303030"
    property int pagina: 0
    property alias pannello: pannello
    property alias pannelloData: pannelloData
    property alias ancora: ancora

    component Titolo: Label {
        color: "#dddddd"
        font.pixelSize: 13
        textFormat: Text.PlainText
    }

    StackLayout {
        anchors.fill: parent
        anchors.margins: 8
        currentIndex: finestra.pagina

        // 0: button skins, each at rest, pressed, disabled, tinted
        Column {
            spacing: 6
            Repeater {
                model: ["ButtonRoundSkin", "ButtonFillSkin", "ButtonFillLittleSkin", "ButtonSkinOrvan",
                        "ButtonSkinFlatOrvan", "ButtonSkinThinOrvan"]
                delegate: Column {
                    required property string modelData
                    spacing: 2
                    Titolo { text: modelData + ": riposo, premuto, disabilitato, tinta" }
                    Row {
                        spacing: 8
                        Repeater {
                            model: 4
                            delegate: Loader {
                                required property int index
                                source: "qrc:/qt/qml/Orvan/skins/" + modelData + ".qml"
                                onLoaded: {
                                    item.text = modelData === "ButtonRoundSkin" ? "" : "Salva"
                                    item.width = modelData === "ButtonRoundSkin" ? 60 : 100
                                    item.height = 60
                                    item.icon.source = modelData === "ButtonRoundSkin" ? "qrc:/assets/icons/low/nuovo1.png" : ""
                                    if (index === 1) item.down = true
                                    if (index === 2) item.enabled = false
                                    if (index === 3) item.tinta = "#FE9C0A"
                                    if (modelData === "ButtonSkinOrvan") item.raggioAngoli = 10
                                }
                            }
                        }
                    }
                }
            }
            Titolo { text: "ButtonBarButtonSkinOrvan: riposo, premuto, selezionato, disabilitato selezionato" }
            Row {
                spacing: 8
                ButtonBarButtonSkinOrvan { width: 100; height: 44; text: "Dati" }
                ButtonBarButtonSkinOrvan { width: 100; height: 44; text: "Soggetti"; down: true }
                ButtonBarButtonSkinOrvan { width: 100; height: 44; text: "Eventi"; checked: true }
                ButtonBarButtonSkinOrvan { width: 100; height: 44; text: "Fasi"; checked: true; enabled: false }
            }
            Titolo { text: "ButtonBarSkinOrvan: attiva e disabilitata" }
            ButtonBarSkinOrvan { width: 440; height: 44; modello: ["Dati", "Soggetti", "Eventi"]; indiceSelezionato: 1 }
            ButtonBarSkinOrvan { width: 440; height: 44; modello: ["Dati", "Soggetti", "Eventi"]; enabled: false }
        }

        // 1: action bar, text inputs, text areas, switch
        Column {
            spacing: 8
            ActionBarSkinOrvan {
                width: parent.width
                titolo: "Pratiche"
                navigazione: ToolButton { icon.source: "qrc:/assets/icons/low/indietro1.png"; icon.color: "transparent" }
                ToolButton { icon.source: "qrc:/assets/icons/low/cerca1.png"; icon.color: "transparent" }
                ToolButton { icon.source: "qrc:/assets/icons/low/nuovo1.png"; icon.color: "transparent" }
            }
            Titolo { text: "TextInputSkinOrvan: senza colore di fondo, con fondo bianco" }
            TextInputSkinOrvan { width: 300; text: "Rossi Mario" }
            TextInputSkinOrvan { width: 300; text: "Via Roma 1"; coloreContenuto: "white" }
            Titolo { text: "TextInputCapitalOrvan" }
            TextInputCapitalOrvan { width: 300; coloreContenuto: "white"; placeholderText: "Cognome" }
            Titolo { text: "TextAreaSkinOrvan, TextAreaSkinLightOrvan, TextAreaBlackSkinOrvan" }
            TextAreaSkinOrvan { width: 440; height: 80; text: "Udienza di comparizione davanti al Tribunale di Milano." }
            TextAreaSkinLightOrvan { width: 440; height: 80; text: "Udienza di comparizione davanti al Tribunale di Milano." }
            TextAreaBlackSkinOrvan { width: 440; height: 80; text: "Udienza di comparizione davanti al Tribunale di Milano." }
            Titolo { text: "ToggleSwitchGenere: acceso e spento" }
            Row {
                spacing: 20
                ToggleSwitchGenere { checked: true }
                ToggleSwitchGenere { checked: false }
            }
        }

        // 2: lists, rows, month grid, empty-list placeholder
        Column {
            spacing: 6
            Titolo { text: "ListSkinOrvan con bordo; righe IconItemRendererOrvan (la seconda selezionata)" }
            ListSkinOrvan {
                width: 440; height: 200
                bordoVisibile: true
                coloreBordo: "#dddddd"
                model: ["Udienza", "Appuntamento", "Adempimento", "Evento esterno"]
                delegate: IconItemRendererOrvan {
                    required property int index
                    required property string modelData
                    etichetta: "3 Marzo 2014 - 10:30 " + modelData
                    messaggio: "Tribunale di Milano"
                    primaRiga: index === 0
                    highlighted: index === 1
                    palette.text: "#ffffff"
                    sorgenteIcona: "qrc:/assets/icons/low/" + modelData.toLowerCase().replace(" ", "") + "48.png"
                }
            }
            Titolo { text: "MultilineLabelItemRenderer, centrato" }
            ListSkinOrvan {
                width: 440; height: 120
                model: ["Valore indeterminabile di competenza del tribunale, con un testo che va a capo", "Fino a 1.100 euro"]
                delegate: MultilineLabelItemRenderer {
                    required property string modelData
                    testo: modelData
                    allineamento: Text.AlignHCenter
                    palette.text: "#ffffff"
                }
            }
            Titolo { text: "MeseSkin: con colore di fondo, senza, disabilitata" }
            Row {
                spacing: 8
                MeseSkin { width: 140; height: 60; coloreSfondo: "red"; Label { anchors.centerIn: parent; text: "con"; color: "white" } }
                MeseSkin { width: 140; height: 60; Label { anchors.centerIn: parent; text: "senza"; color: "white" } }
                MeseSkin { width: 140; height: 60; coloreSfondo: "red"; enabled: false; Label { anchors.centerIn: parent; text: "disab."; color: "white" } }
            }
            Titolo { text: "GroupListaVuota" }
            GroupListaVuota {
                width: 440; height: 300
                iconaGrande: "nientepratiche"; testo1: "Non ci sono pratiche"
                iconaPiccola: "plusgrigio"; testo2: "Premi il pulsante + in alto a destra per inserirne una nuova!"
            }
        }

        // 3: the eighteen menu icons on round buttons
        Grid {
            columns: 4
            spacing: 8
            Repeater {
                model: ["Contatti", "Agenda", "Pratiche", "Ricerca", "Calcoli", "Note", "Sync", "Cifratura", "Strumenti",
                        "Esci", "Comuni", "Temi", "Impostazioni", "Backup", "ImpostazioniAgenda", "ImpostazioniSync",
                        "ContributoUnificato", "Tariffe2014"]
                delegate: Column {
                    required property string modelData
                    ButtonRoundSkin {
                        width: 108; height: 108
                        icon.source: HelperButtons.getButtonIconUrl(modelData)
                        // The bitmap is sizeIcona wide; shown smaller to fit the page.
                        icon.width: 76
                        icon.height: 76
                    }
                    Titolo { width: 108; horizontalAlignment: Text.AlignHCenter; text: modelData; font.pixelSize: 10; elide: Text.ElideRight }
                }
            }
        }

        // 4: the bitmap icons, every density
        Column {
            spacing: 6
            Repeater {
                model: ["low", "med", "high"]
                delegate: Column {
                    required property string modelData
                    readonly property string cartella: modelData
                    readonly property real f: modelData === "low" ? 1 : modelData === "med" ? 1.5 : 2
                    Titolo { text: cartella + "/" }
                    Flow {
                        width: 460
                        spacing: 4
                        Repeater {
                            model: ["nientepratiche:128", "nientecontatti:128", "nientecomuni:128", "nienteappuntamenti:128", "nientenote:128",
                                    "plusgrigio:48", "interrogativo:48", "appuntamento:48", "udienza:48", "adempimento:48", "eventoesterno:48",
                                    "delete:28", "indietro:28", "nuovo:28", "salva:28", "modifica:28", "cerca:28", "esci:28"]
                            delegate: Image {
                                required property string modelData
                                readonly property int dim: parseInt(modelData.split(":")[1])
                                source: "qrc:/assets/icons/" + cartella + "/" + modelData.split(":")[0]
                                        + (dim === 28 ? (f - 1) * 2 + 1 : Math.floor(dim * f)) + ".png"
                                width: dim === 128 ? 64 : dim === 48 ? 40 : 28
                                height: width
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                    }
                }
            }
        }

        // 5: a screen behind the pop-ups and panels
        Item {
            Button { id: ancora; x: 160; y: 120; width: 160; text: "3 Marzo 2014" }
        }
    }

    PannelloCallout {
        id: pannello
        ListView {
            implicitWidth: 240
            implicitHeight: 200
            model: ["Civile", "Penale", "Infortunistica", "Tributario"]
            delegate: IconItemRendererOrvan {
                required property int index
                required property string modelData
                etichetta: modelData
                primaRiga: index === 0
                allineamento: Text.AlignHCenter
                palette.text: "#ffffff"
            }
        }
    }
    PannelloData { id: pannelloData }
    FinestraPopUpOk {}
    FinestraPopUpSiNo {}
}
