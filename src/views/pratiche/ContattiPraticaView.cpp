// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/pratiche/ContattiPraticaView.h"

#include "control/PraticaUtil.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"
#include "properties/Icone.h"
#include "properties/Scale.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpSiNo.h"
#include "views/pratiche/PraticaView.h"

ContattiPraticaView::ContattiPraticaView(PraticaView *schermata) : QObject(schermata), m_schermata(schermata)
{
    connect(&PraticaUtil::getInstance(), &PraticaUtil::contattiPraticaChanged, this,
            &ContattiPraticaView::listaCambiata);
}

void ContattiPraticaView::inizializza()
{
    if (const auto lista = PraticaUtil::getContattiPratica())
        lista->setFunzioneRiga([](const DBObject &o) { return ListaDBObject::AspettoRiga{etichetta(o), {}, {}}; });
    emit listaCambiata();
}

ListaDBObject *ContattiPraticaView::getLista() const
{
    const auto lista = PraticaUtil::getContattiPratica();
    return lista ? lista.get() : nullptr;
}

QUrl ContattiPraticaView::getIconaElimina()
{
    // The scale factor is clamped to the three folders, so every class has an icon.
    return Icone::getUrlActionBar(QStringLiteral("delete"));
}

int ContattiPraticaView::getSizeIcona()
{
    return Scale::getSizeIncrease(Icone::ICONA_ACTIONBAR) + DOUBLE_PADDING;
}

QString ContattiPraticaView::etichetta(const DBObject &link)
{
    const auto *sp = dynamic_cast<const SoggettoPratica *>(&link);
    if (!sp)
        return link.toString();
    std::shared_ptr<Soggetto> s;
    // A contact deleted meanwhile (by a sync) leaves an empty label.
    GestoreEccezioni::proteggiGui([&] { s = sp->getSoggetto(); });
    if (!s)
        return QString();
    return s->getRuoloSoggetto() + QLatin1Char(' ') + s->getCognome() + QLatin1Char(' ') + s->getNome();
}

void ContattiPraticaView::aggiungiHandler()
{
    GestoreStatistiche::registra(Stats::AGGIUNGI_CONTATTO_PRATICA);
    ContattoSelector::getInstance().setSeleziona(true);
    m_schermata->apriDaPannello(NomiSchermate::CONTATTI, PraticaUtil::getTransition());
}

void ContattiPraticaView::changingHandler(int indice)
{
    const auto lista = PraticaUtil::getContattiPratica();
    const auto link = lista ? lista->get<SoggettoPratica>(indice) : nullptr;
    if (!link)
        return;
    std::shared_ptr<Soggetto> contatto;
    if (!GestoreEccezioni::proteggiGui([&] { contatto = link->getSoggetto(); }, m_schermata) || !contatto)
        return;
    ContattoSelector::getInstance().setOggettoDaAprire(contatto);
    ContattoSelector::setApertoDaPratica(true);
    m_schermata->apriDaPannello(NomiSchermate::CONTATTO, Transizione::Predefinita);
}

void ContattiPraticaView::richiestaEliminazione(int indice)
{
    const auto lista = PraticaUtil::getContattiPratica();
    const auto link = lista ? lista->at(indice) : nullptr;
    if (!link)
        return;
    PopUpSiNo::apriBoolean(m_schermata, DOMANDA_RIMUOVI, [link](bool si) {
        if (si)
            PraticaUtil::removeSoggettoPratica(link.get());
    });
}
