// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/agenda/ListaAppuntamentiView.h"

#include "common/Definizioni.h"
#include "common/HelperAppuntamento.h"
#include "common/HelperDate.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "database/ResolverGenerico.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "renderers/ListaAppuntamentiViewInnerClass0.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/NomiSchermate.h"

ListaAppuntamentiView::ListaAppuntamentiView(QObject *parent) : SchermataLista(VUOTA, parent)
{
    righe()->setFunzioneRiga(&ListaAppuntamentiViewInnerClass0::aspetto);
}

void ListaAppuntamentiView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        GestoreStatistiche::registra(Stats::AGENDA_ELENCO);
        m_demoVisibile = Preferenze::getPreferenzaBoolean(Definizioni::SOLO_MOBILE, Definizioni::SOLO_MOBILE_DEFAULT);
        const QDateTime giorno = getDati().toDateTime();
        m_listaCompleta = !giorno.isValid();
        m_dataAttuale = m_listaCompleta ? Orologio::adessoData() : giorno;
        caricaGiorni();
        setListaVuota(righe()->isEmpty());
        emit caricata();
    }, this);
}

void ListaAppuntamentiView::caricaGiorni()
{
    GestoreEccezioni::proteggiGui([this] {
        if (m_listaCompleta) {
            righe()->sostituisci(ResolverGenerico::getInstance().getListaCompletaSync(
                Definizioni::APPUNTAMENTO, QStringLiteral("datainizio,datafine")));
        } else {
            const QDateTime locale = m_dataAttuale.toLocalTime();
            m_descrizione = HelperDate::getGiornoSettimana(locale.date().dayOfWeek() % 7) + QLatin1Char(' ')
                            + HelperDate::getDMY(locale);
            const auto giorno = Agenda::getAppuntamentiGiorno(m_dataAttuale);
            righe()->sostituisci(giorno ? giorno->elementi() : ListaOggetti());
        }
        HelperAppuntamento::setVisualizzaData(m_listaCompleta);
        emit caricata();
    }, this);
}

void ListaAppuntamentiView::nuovoAppuntamento()
{
    GestoreEccezioni::proteggiGui([this] {
        GestoreStatistiche::registra(Stats::NUOVO_APPUNTAMENTO);
        auto evento = Agenda::getNuovoAppuntamento();
        // The list's day with the event's own clock times, as the start-date
        // picker moves an event; on a daylight-saving day a time the clocks
        // skip becomes the next valid one.
        const QDate giorno = m_dataAttuale.toLocalTime().date();
        evento->setDataInizio(HelperDate::componi(giorno, evento->getDataInizio().toLocalTime().time()));
        evento->setOraFine(HelperDate::componi(giorno, evento->getOraFine().toLocalTime().time()));
        AppuntamentoSelector::getInstance().setOggettoDaAprire(evento);
        apriSchermata(NomiSchermate::APPUNTAMENTO);
    }, this);
}

void ListaAppuntamentiView::changingHandler(int indice)
{
    const auto evento = righe()->get<Appuntamento>(indice);
    if (!evento)
        return;
    AppuntamentoSelector::getInstance().setOggettoDaAprire(evento);
    apriSchermata(NomiSchermate::APPUNTAMENTO);
}

void ListaAppuntamentiView::cambiaVista(int passo)
{
    if (m_listaCompleta || (passo != 1 && passo != -1))
        return;
    const QDateTime locale = m_dataAttuale.toLocalTime();
    const QDateTime giorno(locale.date().addDays(passo), locale.time());
    sostituisciSchermata(NomiSchermate::LISTA_APPUNTAMENTI, giorno,
                         passo < 0 ? Transizione::SlidePop : Transizione::Predefinita);
}

void ListaAppuntamentiView::swipeHandler(int offsetX)
{
    if (offsetX > 0)
        cambiaVista(-1);
    else if (offsetX < 0)
        cambiaVista(1);
}

void ListaAppuntamentiView::cambiaVistaMese()
{
    if (!m_listaCompleta)
        return;
    sostituisciSchermata(NomiSchermate::AGENDA_MESE, Orologio::adessoData(), Transizione::Dissolvenza);
}

void ListaAppuntamentiView::indietro()
{
    chiudiSchermata(m_listaCompleta ? Transizione::Predefinita : Transizione::Dissolvenza);
}

void ListaAppuntamentiView::richiediDemo()
{
    apriSchermata(NomiSchermate::RICHIEDI_DEMO);
}
