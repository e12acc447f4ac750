// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/contatti/ContattiView.h"

#include "control/Contatti.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Soggetto.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"

ContattiView::ContattiView(QObject *parent) : SchermataFiltro(VUOTA, parent)
{
    setTitolo(TITOLO);
}

void ContattiView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        m_testo.clear();
        carica();
        setListaVuota(righe()->isEmpty());
    }, this);
}

void ContattiView::carica()
{
    const auto lista = Contatti::getContatti(m_testo);
    righe()->sostituisci(lista ? lista->elementi() : ListaOggetti());
}

void ContattiView::cerca(const QString &testo)
{
    GestoreEccezioni::proteggiGui([&] {
        if (testo != m_testo) {
            m_testo = testo;
            emit testoCambiato();
        }
        carica();
    }, this);
}

void ContattiView::nuovo()
{
    GestoreStatistiche::registra(Stats::NUOVO_CONTATTO);
    auto &selettore = ContattoSelector::getInstance();
    selettore.setOggettoDaAprire(std::make_shared<Soggetto>());
    // In pick mode the contact screen goes straight back to the case file.
    if (selettore.isSeleziona())
        sostituisciSchermata(NomiSchermate::CONTATTO);
    else
        apriSchermata(NomiSchermate::CONTATTO);
}

void ContattiView::apri(int indice)
{
    const auto riga = righe()->at(indice);
    if (!riga)
        return;
    GestoreEccezioni::proteggiGui([&] {
        const auto contatto = Contatti::getFromId(riga->getId());
        // Deleted meanwhile (by a sync): the list catches up, nothing opens.
        if (!contatto) {
            carica();
            return;
        }
        auto &selettore = ContattoSelector::getInstance();
        if (selettore.isSeleziona()) {
            selettore.setOggettoSelezionato(contatto);
            chiudiSchermata(Transizione::Dissolvenza);
        } else {
            selettore.setOggettoDaAprire(contatto);
            apriSchermata(NomiSchermate::CONTATTO);
        }
    }, this);
}

void ContattiView::esci()
{
    auto &selettore = ContattoSelector::getInstance();
    const bool seleziona = selettore.isSeleziona();
    selettore.setSeleziona(false);
    chiudiSchermata(seleziona ? Transizione::Dissolvenza : Transizione::Predefinita);
}
