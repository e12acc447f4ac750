import QtQuick
import QtQuick.Controls
import Orvan

ApplicationWindow {
    id: finestra
    width: 480
    height: 800
    visible: true
    title: "Orvan"
    color: App.coloreSfondo
    // The app's style: every control's text at the density's label size
    // unless it sets its own.
    font.pixelSize: Misure.medLabelSize

    // The navigator owns the stack; the StackView only shows its one live screen.
    StackView {
        id: pila
        objectName: "pila"
        anchors.fill: parent
        focus: true

        function segui() {
            const url = App.navigatore.qml
            const schermata = App.navigatore.schermata
            if (!schermata || String(url) === "")
                return
            let operazione = StackView.Immediate
            if (App.navigatore.transizione === Transizione.SlidePush)
                operazione = StackView.PushTransition
            else if (App.navigatore.transizione === Transizione.SlidePop)
                operazione = StackView.PopTransition
            else if (App.navigatore.transizione === Transizione.Dissolvenza)
                operazione = StackView.ReplaceTransition
            let pagina = null
            if (pila.depth === 0)
                pagina = pila.push(url, { schermata: schermata }, StackView.Immediate)
            else
                pagina = pila.replace(pila.currentItem, url, { schermata: schermata }, operazione)
            // The screen outlives a page that animates out; the navigator lets it go with the page.
            App.navigatore.legaPagina(pagina, schermata)
            // An immediate replace plays no fade: the new page must not stay at the fade's start.
            if (operazione === StackView.Immediate && pila.currentItem)
                pila.currentItem.opacity = 1
        }

        replaceEnter: Transition {
            OpacityAnimator { from: 0; to: 1; duration: App.durataTransizione }
        }
        replaceExit: Transition {
            OpacityAnimator { from: 1; to: 0; duration: App.durataTransizione }
        }

        Keys.onBackPressed: function(evento) { evento.accepted = App.navigatore.tastoIndietro() }
        Keys.onEscapePressed: function(evento) { evento.accepted = App.navigatore.tastoIndietro() }
    }

    Connections {
        target: App.navigatore
        function onSchermataCambiata() { pila.segui() }
    }

    Splash {
        id: splash
        objectName: "splash"
        anchors.fill: parent
        visible: true
        Timer {
            interval: App.durataSplash
            running: true
            onTriggered: splash.visible = false
        }
    }

    // A message or question box is made anew for every use and dropped when
    // it closes, so it always wears the theme as it is when it opens.
    Component { id: boxOk; FinestraPopUpOk {} }
    Component { id: boxSiNo; FinestraPopUpSiNo {} }
    Loader {
        id: scatolaOk
        active: false
        sourceComponent: boxOk
    }
    Loader {
        id: scatolaSiNo
        active: false
        sourceComponent: boxSiNo
    }
    Connections {
        target: scatolaOk.item as Popup
        function onClosed() { if (!PopUpOk.aperto) scatolaOk.active = false }
    }
    Connections {
        target: scatolaSiNo.item as Popup
        function onClosed() { if (!CodaPopUpSiNo.aperto) scatolaSiNo.active = false }
    }
    Connections {
        target: PopUpOk
        function onCambiato() { if (PopUpOk.aperto) scatolaOk.active = true }
    }
    Connections {
        target: CodaPopUpSiNo
        function onCambiata() { if (CodaPopUpSiNo.aperto) scatolaSiNo.active = true }
    }

    onWidthChanged: App.suDisplay(width, height)
    onHeightChanged: App.suDisplay(width, height)
    Component.onCompleted: {
        App.suDisplay(width, height)
        pila.segui()
        scatolaOk.active = PopUpOk.aperto
        scatolaSiNo.active = CodaPopUpSiNo.aperto
    }
}
