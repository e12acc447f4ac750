// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/pratiche/EventiPraticaView.h"

#include "common/HelperAppuntamento.h"
#include "common/HelperDate.h"
#include "control/Agenda.h"
#include "control/PraticaUtil.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"
#include "properties/Icone.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpSiNo.h"
#include "views/pratiche/PraticaView.h"

EventiPraticaView::EventiPraticaView(PraticaView *schermata) : QObject(schermata), m_schermata(schermata)
{
    connect(&PraticaUtil::getInstance(), &PraticaUtil::appuntamentiPraticaChanged, this,
            &EventiPraticaView::listaCambiata);
}

void EventiPraticaView::inizializza()
{
    if (const auto lista = PraticaUtil::getAppuntamentiPratica())
        lista->setFunzioneRiga(&EventiPraticaView::aspetto);
    emit listaCambiata();
}

ListaDBObject *EventiPraticaView::getLista() const
{
    const auto lista = PraticaUtil::getAppuntamentiPratica();
    return lista ? lista.get() : nullptr;
}

ListaDBObject::AspettoRiga EventiPraticaView::aspetto(const DBObject &oggetto)
{
    const auto *a = dynamic_cast<const Appuntamento *>(&oggetto);
    if (!a)
        return {oggetto.toString(), {}, {}};
    QString sopra = HelperDate::getDMYHM(a->getDataInizio()) + QLatin1Char(' ') + a->getCategoria();
    GestoreEccezioni::proteggiGui([&] {
        if (const auto luogo = a->getLuogo())
            sopra += QLatin1Char(' ') + luogo->getCitta();
    });
    return {sopra, a->getDescrizione(),
            Icone::getUrlIcona(HelperAppuntamento::getNomeIcona(a->getCategoria()), Icone::ICONA_MEDIA)};
}

void EventiPraticaView::nuovoEventoClickHandler()
{
    GestoreStatistiche::registra(Stats::NUOVO_EVENTO);
    if (m_pratica && m_pratica->isSalvato()) {
        apriNuovoEvento();
        return;
    }
    PopUpSiNo::apriBoolean(m_schermata, DOMANDA_SALVA, [this](bool si) {
        if (si && m_schermata->salva(false))
            apriNuovoEvento();
    });
}

void EventiPraticaView::apriNuovoEvento()
{
    auto &selettore = AppuntamentoSelector::getInstance();
    selettore.setSeleziona(true);
    selettore.setOggettoDaAprire(Agenda::getNuovoAppuntamento());
    m_schermata->apriDaPannello(NomiSchermate::APPUNTAMENTO, PraticaUtil::getTransition());
}

void EventiPraticaView::changingHandler(int indice)
{
    const auto lista = PraticaUtil::getAppuntamentiPratica();
    const auto evento = lista ? lista->get<Appuntamento>(indice) : nullptr;
    if (!evento || evento->isApertoGUI())
        return;
    AppuntamentoSelector::getInstance().setOggettoDaAprire(evento);
    m_schermata->apriDaPannello(NomiSchermate::APPUNTAMENTO, Transizione::Predefinita);
}
