// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/ricerca/RicercaView.h"

#include "control/Segugio.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "properties/Icone.h"
#include "properties/Properties.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PraticaSelector.h"

RicercaView::RicercaView(QObject *parent)
    : Schermata(parent), m_risultati(ListaDBObject::crea()), m_calloutCategorie(new CalloutModal(this))
{
    setTitolo(TITOLO);
}

QUrl RicercaView::getIconaCerca()
{
    return Icone::getUrlActionBar(QStringLiteral("cerca"));
}

void RicercaView::cerca(const QString &testo)
{
    GestoreStatistiche::registra(Stats::RICERCA_RICERCA);
    GestoreEccezioni::proteggiGui([&] {
        m_testo = testo;
        Segugio::cerca(testo);
        std::shared_ptr<ListaDBObject> lista;
        if (m_categoria == EVENTI)
            lista = Segugio::getAppuntamenti();
        else if (m_categoria == CONTATTI)
            lista = Segugio::getSoggetti();
        else if (m_categoria == PRATICHE)
            lista = Segugio::getPratiche();
        else
            lista = Segugio::getTutto();
        m_risultati->sostituisci(lista ? lista->elementi() : ListaOggetti());
    }, this);
}

void RicercaView::testoModificato(const QString &testo)
{
    // Kept on every system: on iOS a choice of category searches what the
    // field shows, not what the search button last searched.
    m_testo = testo;
    if (!Properties::isIos())
        cerca(testo);
}

void RicercaView::apriCategorie(QObject *ancora)
{
    m_calloutCategorie->open(ancora, true);
}

void RicercaView::scegliCategoria(int indice)
{
    const QStringList categorie = getCategorie();
    if (indice < 0 || indice >= categorie.size())
        return;
    m_categoria = categorie.at(indice);
    emit categoriaCambiata();
    m_calloutCategorie->close();
    cerca(m_testo);
}

void RicercaView::apri(int indice)
{
    const auto oggetto = m_risultati->at(indice);
    if (!oggetto)
        return;
    GestoreEccezioni::proteggiGui([&] {
        if (std::dynamic_pointer_cast<Appuntamento>(oggetto)) {
            AppuntamentoSelector::getInstance().setOggettoDaAprire(oggetto);
            apriSchermata(NomiSchermate::APPUNTAMENTO);
        } else if (std::dynamic_pointer_cast<Soggetto>(oggetto)) {
            ContattoSelector::getInstance().setOggettoDaAprire(oggetto);
            apriSchermata(NomiSchermate::CONTATTO);
        } else if (std::dynamic_pointer_cast<Pratica>(oggetto)) {
            PraticaSelector::getInstance().setOggettoDaAprire(oggetto);
            apriSchermata(NomiSchermate::PRATICA, QVariant(), Transizione::Dissolvenza);
        }
    }, this);
}
