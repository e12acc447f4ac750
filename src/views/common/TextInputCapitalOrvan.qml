import QtQuick
import Orvan

// A one-line field that capitalises the first letter the user types.
TextInputSkinOrvan {
    id: campo
    readonly property TextInputCapitalOrvanLogica logica: TextInputCapitalOrvanLogica {}
    // textEdited comes only from the user, never from text set by the program.
    onTextEdited: {
        const nuovo = logica.modificaUtente(text)
        if (nuovo !== text)
            text = nuovo
    }
}
