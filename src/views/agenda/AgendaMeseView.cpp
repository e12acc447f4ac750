// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/agenda/AgendaMeseView.h"

#include "common/HelperDate.h"
#include "common/Orologio.h"
#include "control/Agenda.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "properties/Icone.h"
#include "properties/Properties.h"
#include "properties/Scale.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/NomiSchermate.h"

#include <cstdlib>

AgendaMeseView::AgendaMeseView(QObject *parent) : Schermata(parent), m_mese(new MeseContainer(this)) {}

void AgendaMeseView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        GestoreStatistiche::registra(Stats::AGENDA_MESE);
        m_thresold1 = Scale::getSizeIncrease(20);
        m_thresold2 = Scale::getSizeIncrease(120);
        m_isSwipe = false;
        m_isTablet = Properties::isTablet();
        // Read by the page as it is made.
        m_textSize = Scale::getSizeIncrease(m_isTablet ? 32 : 20);
        // Rebuilt over the same screen data: the month last shown.
        const QDateTime dati = getDati().toDateTime();
        const QDateTime ricordato = Agenda::getMeseMostrato(dati);
        const QDateTime mese = ricordato.isValid() ? ricordato : dati;
        setDataAttuale(mese.isValid() ? mese.toLocalTime().date() : Orologio::adessoData().date());
        m_mese->setNavigator([this](const QDateTime &giorno) {
            apriSchermata(NomiSchermate::LISTA_APPUNTAMENTI, giorno, Transizione::Dissolvenza);
        });
    }, this);
}

void AgendaMeseView::creazioneCompletata()
{
    GestoreEccezioni::proteggiGui([this] {
        m_mese->inizializza();
    }, this);
}

void AgendaMeseView::setDataAttuale(const QDate &giorno)
{
    const QDate primo(giorno.year(), giorno.month(), 1);
    m_dataAttuale = primo.startOfDay();
    m_nomeMeseAttuale = HelperDate::getMese(primo.month() - 1);
    Agenda::setDataAgenda(m_dataAttuale);
    Agenda::setMeseMostrato(getDati().toDateTime(), m_dataAttuale);
    emit meseCambiato();
}

QString AgendaMeseView::getNomeMese() const
{
    return m_nomeMeseAttuale + QLatin1Char(' ') + QString::number(m_dataAttuale.date().year());
}

QStringList AgendaMeseView::getGiorniSettimana()
{
    return {QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mer"), QStringLiteral("Gio"),
            QStringLiteral("Ven"), QStringLiteral("Sab"), QStringLiteral("Dom")};
}

QUrl AgendaMeseView::getIconaNuovo()
{
    return Icone::getUrlActionBar(QStringLiteral("nuovo"));
}

void AgendaMeseView::setEffetto(Effetto effetto)
{
    if (effetto == m_effetto)
        return;
    m_effetto = effetto;
    emit effettoCambiato();
}

void AgendaMeseView::setSpostamento(int x)
{
    if (x == m_spostamento)
        return;
    m_spostamento = x;
    emit spostamentoCambiato();
}

void AgendaMeseView::cambiaVista(int passo, bool mese)
{
    if (m_effetto != Nessuno || (passo != 1 && passo != -1))
        return;
    GestoreEccezioni::proteggiGui([&] {
        const QDate attuale = m_dataAttuale.date();
        if (mese) {
            setDataAttuale(attuale.addMonths(passo));
            m_mese->abilitaHandler(false);
            setEffetto(passo > 0 ? MoveLeft : MoveRight);
        } else {
            m_isSwipe = true;
            m_mese->abilitaHandler(false);
            setEffetto(FadeOut);
            setDataAttuale(attuale.addYears(passo));
            m_mese->inizializza();
        }
    }, this);
}

void AgendaMeseView::fineEffetto(Effetto nome)
{
    if (nome != m_effetto)
        return;
    GestoreEccezioni::proteggiGui([&] {
        if (nome == MoveLeft || nome == MoveRight) {
            m_mese->inizializza();
            setSpostamento(0);
            setEffetto(nome == MoveLeft ? ArriveFromRight : ArriveFromLeft);
            m_mese->abilitaHandler(true);
        } else if (nome == FadeOut) {
            setEffetto(FadeIn);
        } else if (nome == FadeIn) {
            setEffetto(Nessuno);
            m_mese->abilitaHandler(true);
            m_isSwipe = false;
        } else {
            // moveCenter and the arrivals end at rest.
            setSpostamento(0);
            setEffetto(Nessuno);
        }
    }, this);
}

void AgendaMeseView::swipeHandler(int offsetX, int offsetY)
{
    Q_UNUSED(offsetX)
    if (offsetY > 0)
        cambiaVista(-1, false);
    else if (offsetY < 0)
        cambiaVista(1, false);
}

void AgendaMeseView::mouseDownHandler(int x, int y)
{
    // A press while the grid is moving starts nothing: a drag would fight the effect.
    m_premuto = m_mouseDown = m_fermo = m_effetto == Nessuno;
    m_inizio = QPoint(x, y);
}

void AgendaMeseView::segui(int x, int y)
{
    const int dx = x - m_inizio.x();
    if (std::abs(dx) >= m_thresold1 || std::abs(y - m_inizio.y()) >= m_thresold1)
        m_fermo = false;
    if (!m_mouseDown)
        return;
    // Vertical movement never moves the grid.
    if (std::abs(dx) < m_thresold1) {
        setSpostamento(0);
        return;
    }
    m_mese->abilitaHandler(false);
    setSpostamento(dx);
}

void AgendaMeseView::mouseMoveHandler(int x, int y)
{
    if (m_premuto)
        segui(x, y);
}

void AgendaMeseView::mouseUpHandler(int x, int y)
{
    if (!m_premuto)
        return;
    // The release point is the drag's last.
    segui(x, y);
    m_premuto = false;
    lasciaGriglia();
    if (m_effetto != Nessuno)
        return;
    // Judged on the whole path: a vertical swipe is a year change, never a tap.
    const int dx = x - m_inizio.x();
    const int dy = y - m_inizio.y();
    if (std::abs(dy) >= m_thresold2 && std::abs(dy) > std::abs(dx))
        swipeHandler(0, dy);
    else if (m_fermo)
        m_mese->tocca(m_inizio.x(), m_inizio.y());
}

void AgendaMeseView::mouseExitHandler()
{
    // Whatever its way back, a gesture that left the grid opens no day.
    m_fermo = false;
    lasciaGriglia();
}

void AgendaMeseView::mouseCancelHandler()
{
    m_fermo = m_premuto = false;
    lasciaGriglia();
}

void AgendaMeseView::lasciaGriglia()
{
    if (!m_mouseDown)
        return;
    m_mouseDown = false;
    if (m_spostamento == 0 && !m_isSwipe)
        m_mese->abilitaHandler(true);
    else
        fineTrascinamento();
}

void AgendaMeseView::fineTrascinamento()
{
    if (std::abs(m_spostamento) < m_thresold2) {
        setEffetto(MoveCenter);
        return;
    }
    cambiaVista(m_spostamento > 0 ? -1 : 1, true);
}

void AgendaMeseView::nuovoAppuntamento()
{
    GestoreEccezioni::proteggiGui([this] {
        GestoreStatistiche::registra(Stats::NUOVO_APPUNTAMENTO);
        AppuntamentoSelector::getInstance().setOggettoDaAprire(Agenda::getNuovoAppuntamento());
        apriSchermata(NomiSchermate::APPUNTAMENTO);
    }, this);
}

void AgendaMeseView::lista()
{
    sostituisciSchermata(NomiSchermate::LISTA_APPUNTAMENTI, QVariant(), Transizione::Dissolvenza);
}
