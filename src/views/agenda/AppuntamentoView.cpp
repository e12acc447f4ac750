// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/agenda/AppuntamentoView.h"

#include "common/HelperAppuntamento.h"
#include "common/HelperDate.h"
#include "common/Orologio.h"
#include "control/Agenda.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"
#include "properties/Icone.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/ComuneSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/PraticaSelector.h"

namespace {
QTime oreMinuti(const QDateTime &data)
{
    const QTime t = data.toLocalTime().time();
    return {t.hour(), t.minute()};
}
} // namespace

AppuntamentoView::AppuntamentoView(QObject *parent) : ModificaView(parent) {}

QStringList AppuntamentoView::getTipi()
{
    return {Appuntamento::CATEGORIA_APPUNTAMENTO, Appuntamento::CATEGORIA_UDIENZA,
            Appuntamento::CATEGORIA_ADEMPIMENTO, TIPO_EVENTO_ESTERNO};
}

void AppuntamentoView::apri()
{
    auto &selettore = AppuntamentoSelector::getInstance();
    // In pick mode the requesting case file links itself to the event.
    const bool praticaData = selettore.isSeleziona();
    if (praticaData)
        setTransition(Transizione::Dissolvenza);
    apriRecord(m_evento, selettore, ELIMINA, &Agenda::getNuovoAppuntamento);
    // Postponing is for a saved event not open for editing.
    m_rinviaVisibile = !isInModifica();

    auto &comuni = ComuneSelector::getInstance();
    if (comuni.isSeleziona()) {
        if (const auto comune = comuni.getComune())
            m_evento->setLuogo(comune.get());
        comuni.setSeleziona(false);
    }
    auto &pratiche = PraticaSelector::getInstance();
    if (pratiche.isSeleziona()) {
        if (const auto pratica = pratiche.getPratica())
            m_evento->setPratica(pratica.get());
        pratiche.setSeleziona(false);
    }
    // Below a case-file screen the case file is given too. Set after
    // edit mode was entered above: only the edit button enables it again.
    if (praticaData || pratiche.getOggettoDaAprire())
        m_praticaAbilitata = false;

    setTitolo(QString());
    setEliminaVisibile(true);
}

void AppuntamentoView::abilitaCampi()
{
    m_evento->setApertoGUI(true);
    m_rinviaVisibile = false;
    m_praticaAbilitata = true;
    aggiornaInModifica();
    emit campiCambiati();
}

void AppuntamentoView::riempiCampi()
{
    if (!m_evento)
        return;
    m_descrizione = m_evento->getDescrizione();
    m_dataSelezionata = m_evento->getDataInizio();
    m_textPratica.clear();
    if (const auto pratica = m_evento->getPratica())
        m_textPratica = pratica->getDescrizionePratica();
    m_luogoSelezionato = m_evento->getLuogo();
    m_luogo = m_luogoSelezionato ? m_luogoSelezionato->getCitta() : QString();
    const QDateTime completamento = m_evento->getDataCompletamento();
    m_dataCompletamento = HelperDate::isInitialized(completamento) ? HelperDate::getDMY(completamento) : QString();
    emit campiCambiati();
}

void AppuntamentoView::salvaCampi()
{
    if (!m_evento)
        return;
    m_evento->setDescrizione(m_descrizione);
    // A place this device does not hold (received from the desktop program)
    // is never found again, so it stays as it is rather than being cleared.
    if (m_luogoSelezionato)
        m_evento->setLuogo(m_luogoSelezionato.get());
}

QString AppuntamentoView::getTipo() const
{
    return m_evento ? m_evento->getCategoria() : QString();
}

QUrl AppuntamentoView::getIcona() const
{
    return Icone::getUrlIcona(HelperAppuntamento::getNomeIcona(getTipo()), Icone::ICONA_MEDIA);
}

QString AppuntamentoView::getDataInizio() const
{
    return HelperDate::getDMY(m_dataSelezionata);
}

QString AppuntamentoView::getOraInizio() const
{
    return HelperDate::getHM(m_dataSelezionata);
}

QString AppuntamentoView::getOraFine() const
{
    return m_evento ? HelperDate::getHM(m_evento->getOraFine()) : QString();
}

bool AppuntamentoView::isCompletato() const
{
    return m_evento && m_evento->isCompletato();
}

QDateTime AppuntamentoView::getValoreCompletamento() const
{
    if (!m_evento)
        return {};
    const QDateTime data = m_evento->getDataCompletamento();
    return HelperDate::isInitialized(data) ? data : Orologio::adessoData();
}

void AppuntamentoView::scegliTipo(const QString &tipo)
{
    if (!m_evento || !isInModifica())
        return;
    GestoreEccezioni::proteggiGui([&] {
        // Only the drop-down's four types name a page.
        const QString pagina = Stats::paginaTipoAppuntamento(tipo);
        if (!pagina.isEmpty())
            GestoreStatistiche::registra(pagina);
        m_evento->setCategoria(tipo);
        emit campiCambiati();
    }, this);
}

void AppuntamentoView::impostaDataInizio(const QDateTime &data)
{
    if (!m_evento || !data.isValid())
        return;
    GestoreEccezioni::proteggiGui([&] {
        // The day changes; start and end keep their clock times.
        const QDate giorno = data.toLocalTime().date();
        m_dataSelezionata = HelperDate::componi(giorno, oreMinuti(m_dataSelezionata));
        m_evento->setDataInizio(m_dataSelezionata);
        m_evento->setOraFine(HelperDate::componi(giorno, oreMinuti(m_evento->getOraFine())));
        emit campiCambiati();
    }, this);
}

void AppuntamentoView::impostaOraInizio(const QDateTime &ora)
{
    if (!m_evento || !ora.isValid())
        return;
    GestoreEccezioni::proteggiGui([&] {
        m_dataSelezionata = HelperDate::componi(m_dataSelezionata.toLocalTime().date(), oreMinuti(ora));
        m_evento->setDataInizio(m_dataSelezionata);
        emit campiCambiati();
    }, this);
}

void AppuntamentoView::impostaOraFine(const QDateTime &ora)
{
    if (!m_evento || !ora.isValid())
        return;
    GestoreEccezioni::proteggiGui([&] {
        // Always on the start's day: the picker opened on the start.
        m_evento->setOraFine(HelperDate::componi(m_dataSelezionata.toLocalTime().date(), oreMinuti(ora)));
        emit campiCambiati();
    }, this);
}

void AppuntamentoView::impostaDataCompletamento(const QDateTime &data)
{
    if (!m_evento || !data.isValid())
        return;
    m_evento->setDataCompletamento(data);
    m_dataCompletamento = HelperDate::getDMY(data);
    emit campiCambiati();
}

void AppuntamentoView::toccaCompletato(bool spuntato)
{
    if (!m_evento || !isInModifica())
        return;
    if (spuntato) {
        const QDateTime data = getValoreCompletamento();
        m_dataCompletamentoAbilitata = true;
        m_evento->setDataCompletamento(data);
        m_dataCompletamento = HelperDate::getDMY(data);
        m_evento->setCompletato(true);
    } else {
        // The date stays stored: ticking again shows it again.
        m_dataCompletamentoAbilitata = false;
        m_dataCompletamento.clear();
        m_evento->setCompletato(false);
    }
    emit campiCambiati();
}

void AppuntamentoView::selezionaPratica()
{
    if (!m_evento || !isInModifica() || !m_praticaAbilitata)
        return;
    GestoreEccezioni::proteggiGui([this] {
        GestoreStatistiche::registra(Stats::ASSOCIA_PRATICA);
        PraticaSelector::getInstance().setSeleziona(true);
        salvaCampi();
        apriSchermata(NomiSchermate::PRATICHE);
    }, this);
}

void AppuntamentoView::selezionaLuogo()
{
    if (!m_evento || !isInModifica())
        return;
    GestoreEccezioni::proteggiGui([this] {
        GestoreStatistiche::registra(Stats::ASSOCIA_LUOGO);
        ComuneSelector::getInstance().setSeleziona(true);
        salvaCampi();
        apriSchermata(NomiSchermate::COMUNI);
    }, this);
}

void AppuntamentoView::rinvia()
{
    if (!m_evento || !m_rinviaVisibile)
        return;
    PopUpSiNo::apriBoolean(this, DOMANDA_RINVIO, [this](bool si) {
        GestoreEccezioni::proteggiGui([&] {
            GestoreStatistiche::registra(Stats::RINVIA);
            if (!si)
                return;
            const auto evento = m_evento;
            preparaUscita();
            sostituisciSchermata(NomiSchermate::RINVIA_APPUNTAMENTO, QVariant::fromValue(evento));
        }, this);
    });
}
