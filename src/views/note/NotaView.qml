import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvan

// The note editor: the title and the text, two multi-line areas under the
// editor's action bar.
PaginaOrvan {
    id: root
    required property NotaView schermata

    ModificaViewBase {
        anchors.fill: parent
        schermata: root.schermata

        EtichettaCampo { text: "Titolo" }
        // An area to type in while editing, the note's text as it reads otherwise.
        TextAreaSkinOrvan {
            objectName: "titoloNota"
            tipoSkin: root.schermata.inModifica ? StatoSkinTesto.TextArea : StatoSkinTesto.TextAreaLight
            Layout.fillWidth: true
            enabled: root.schermata.inModifica
            text: root.schermata.titoloNota
            onTextChanged: if (text !== root.schermata.titoloNota) root.schermata.titoloNota = text
        }
        EtichettaCampo { text: "Testo" }
        TextAreaSkinOrvan {
            objectName: "testo"
            tipoSkin: root.schermata.inModifica ? StatoSkinTesto.TextArea : StatoSkinTesto.TextAreaLight
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: root.schermata.inModifica
            text: root.schermata.testo
            onTextChanged: if (text !== root.schermata.testo) root.schermata.testo = text
        }
    }

}
