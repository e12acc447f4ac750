// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/pratiche/PraticheView.h"

#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "control/Pratiche.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Pratica.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/CalloutControl.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PraticaSelector.h"

PraticheView::PraticheView(QObject *parent)
    : SchermataFiltro(VUOTA, parent), m_calloutOrdinamento(new CalloutModal(this)),
      m_calloutClassi(new CalloutModal(this))
{
    setTitolo(TITOLO);
    m_calloutClassi->setBloccaBack(true);
}

QStringList PraticheView::getOrdinamenti()
{
    return {Definizioni::ORDINA_ANNONUMERO, Definizioni::ORDINA_NUMERO, Definizioni::ORDINA_OGGETTO,
            Definizioni::ORDINA_STATO};
}

QString PraticheView::getSceltaOrdinamento() const
{
    return getOrdinamenti().contains(m_campoOrdinamento) ? m_campoOrdinamento : Definizioni::ORDINA_OGGETTO;
}

void PraticheView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        m_soloAperte = Preferenze::getPreferenzaBoolean(Definizioni::SOLO_PRATICHE_APERTE,
                                                        Definizioni::SOLO_PRATICHE_APERTE_DEFAULT);
        m_campoOrdinamento = Preferenze::getPreferenzaString(Definizioni::ORDINAMENTO_PRATICHE,
                                                             Definizioni::ORDINAMENTO_PRATICHE_DEFAULT);
        // A key outside the four sorts, button and field alike, as "Oggetto".
        if (!getOrdinamenti().contains(m_campoOrdinamento))
            m_campoOrdinamento = Definizioni::ORDINA_OGGETTO;
        emit soloAperteCambiato();
        emit campoOrdinamentoCambiato();
        m_testo.clear();
        caricaPratiche();
        m_seleziona = PraticaSelector::getInstance().isSeleziona();
        if (m_seleziona)
            setTitolo(TITOLO_SELEZIONE);
        else if (righe()->isEmpty())
            setListaVuota(true);
        m_classi = Pratica::getClassiPratiche();
    }, this);
}

void PraticheView::caricaPratiche()
{
    auto lista = Pratiche::getPratiche(m_testo, m_campoOrdinamento, m_soloAperte);
    righe()->sostituisci(lista ? lista->elementi() : ListaOggetti());
}

void PraticheView::cerca(const QString &testo)
{
    GestoreEccezioni::proteggiGui([&] {
        if (testo != m_testo) {
            m_testo = testo;
            emit testoCambiato();
        }
        caricaPratiche();
    }, this);
}

void PraticheView::ordina(const QString &chiave)
{
    GestoreEccezioni::proteggiGui([&] {
        m_campoOrdinamento = chiave;
        emit campoOrdinamentoCambiato();
        caricaPratiche();
        Preferenze::setPreferenzaString(Definizioni::ORDINAMENTO_PRATICHE, chiave);
    }, this);
    m_calloutOrdinamento->close();
}

void PraticheView::impostaSoloAperte(bool soloAperte)
{
    GestoreEccezioni::proteggiGui([&] {
        m_soloAperte = soloAperte;
        emit soloAperteCambiato();
        Preferenze::setPreferenzaBoolean(Definizioni::SOLO_PRATICHE_APERTE, soloAperte);
        caricaPratiche();
    }, this);
    m_calloutOrdinamento->close();
}

void PraticheView::apriOrdinamento(QObject *ancora)
{
    m_calloutOrdinamento->open(ancora, true);
}

void PraticheView::nuovo(QObject *ancora)
{
    if (m_seleziona)
        return;
    GestoreStatistiche::registra(Stats::NUOVA_PRATICA);
    m_calloutClassi->open(ancora, true);
}

void PraticheView::scegliClasse(int indice)
{
    if (indice < 0 || indice >= m_classi.size())
        return;
    GestoreEccezioni::proteggiGui([&] {
        const QString classe = m_classi.at(indice);
        auto pratica = std::make_shared<Pratica>();
        GestoreStatistiche::registra(Stats::CLASSE_PRATICA + classe);
        pratica->setClassePratica(classe);
        PraticaSelector::getInstance().setOggettoDaAprire(pratica);
        m_calloutClassi->close();
        apriSchermata(NomiSchermate::PRATICA, QVariant(), Transizione::Dissolvenza);
    }, this);
}

void PraticheView::apri(int indice)
{
    const auto pratica = righe()->get<Pratica>(indice);
    if (!pratica)
        return;
    GestoreEccezioni::proteggiGui([&] {
        auto &selettore = PraticaSelector::getInstance();
        if (m_seleziona) {
            // A fresh copy: the row's record is the list's, not the caller's.
            selettore.setOggettoSelezionato(Pratiche::getFromId(pratica->getId()));
            chiudiSchermata(Transizione::Dissolvenza);
        } else {
            selettore.setOggettoDaAprire(pratica);
            apriSchermata(NomiSchermate::PRATICA, QVariant(), Transizione::Dissolvenza);
        }
    }, this);
}

void PraticheView::esci()
{
    if (CalloutControl::isCalloutAperto())
        return;
    PraticaSelector::getInstance().setSeleziona(false);
    chiudiSchermata();
}
