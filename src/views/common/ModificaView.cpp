// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/ModificaView.h"

#include "eccezioni/GestoreEccezioni.h"
#include "properties/Icone.h"
#include "views/common/CalloutControl.h"
#include "views/common/DBObjectSelector.h"
#include "views/common/PopUpSiNo.h"

ModificaView::ModificaView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO_PREDEFINITO);
}

void ModificaView::setOggetto(std::shared_ptr<DBObject> oggetto)
{
    m_oggetto = std::move(oggetto);
    emit inModificaCambiato();
}

void ModificaView::setEliminaVisibile(bool visibile)
{
    if (visibile == m_eliminaVisibile)
        return;
    m_eliminaVisibile = visibile;
    emit eliminaVisibileCambiato();
}

void ModificaView::inizializza()
{
    m_salvato = false;
    GestoreEccezioni::proteggiGui([this] { apri(); }, this);
}

void ModificaView::attivazione()
{
    if (m_oggetto && !m_oggetto->isSalvato())
        setEliminaVisibile(false);
    riempiCampi();
}

QUrl ModificaView::iconaAzione(const QString &nome) const
{
    return Icone::getUrlActionBar(nome);
}

bool ModificaView::tastoIndietro()
{
    esci();
    return true;
}

void ModificaView::modifica()
{
    GestoreEccezioni::proteggiGui([this] {
        abilitaCampi();
        emit inModificaCambiato();
    }, this);
}

void ModificaView::esci()
{
    if (CalloutControl::isCalloutAperto())
        return;
    if (m_oggetto && m_oggetto->isApertoGUI()) {
        // The box goes with the editor if the editor goes first.
        PopUpSiNo::apri(this, DOMANDA_USCITA, [this](bool commit, const QVariant &dati) {
            if (PopUpSiNo::isSi(commit, dati))
                salva();
            else
                esciSenzaSalvare();
        });
        return;
    }
    esciSenzaSalvare();
}

void ModificaView::salva()
{
    if (!m_oggetto || !m_oggetto->isApertoGUI()) {
        esciSenzaSalvare();
        return;
    }
    try {
        salvaCampi();
        m_oggetto->salva();
    } catch (const std::exception &e) {
        // The editor stays, with its fields and the record's mark as they were.
        GestoreEccezioni::gestisciEccezioneGui(e, this);
        return;
    }
    m_salvato = true;
    emit salvatoCambiato();
    if (m_selector) {
        if (m_selector->isSeleziona())
            m_selector->setOggettoSelezionato(m_oggetto);
        m_selector->resetOggettoDaAprire();
    }
    chiudi();
}

void ModificaView::elimina()
{
    PopUpSiNo::apriBoolean(this, m_messaggioElimina, [this](bool si) {
        if (!si || !m_oggetto)
            return;
        try {
            m_oggetto->elimina();
        } catch (const std::exception &e) {
            // The delete was rolled back: stay on the record.
            GestoreEccezioni::gestisciEccezioneGui(e, this);
            return;
        }
        esciSenzaSalvare();
    });
}

void ModificaView::preparaUscita()
{
    if (!m_selector)
        return;
    m_selector->setSeleziona(false);
    m_selector->resetOggettoDaAprire();
    emit inModificaCambiato();
}

void ModificaView::esciSenzaSalvare()
{
    preparaUscita();
    chiudi();
}

void ModificaView::chiudi()
{
    chiudiSchermata(m_transition);
}
