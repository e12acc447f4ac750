// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/agenda/RinviaAppuntamentoView.h"

#include "common/HelperDate.h"
#include "control/Agenda.h"
#include "database/ResolverGenerico.h"
#include "eccezioni/EccezioneUtente.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Appuntamento.h"
#include "views/common/PopUpOk.h"

namespace {
QTime oreMinuti(const QDateTime &data)
{
    const QTime t = data.toLocalTime().time();
    return {t.hour(), t.minute()};
}
} // namespace

RinviaAppuntamentoView::RinviaAppuntamentoView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

void RinviaAppuntamentoView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        m_evento = getDati().value<std::shared_ptr<Appuntamento>>();
        if (!m_evento)
            throw EccezioneUtente(QStringLiteral("Nessun evento da rinviare"));
        m_dataSelezionata = m_evento->getDataInizio();
        // Only the clock difference: the days of start and end play no part.
        const QTime inizio = m_dataSelezionata.toLocalTime().time();
        const QTime fine = m_evento->getOraFine().toLocalTime().time();
        m_differenzaOre = fine.hour() - inizio.hour();
        m_differenzaMinuti = fine.minute() - inizio.minute();
        m_descrizione = m_evento->getDescrizione();
        emit campiCambiati();
    }, this);
}

QString RinviaAppuntamentoView::getDataInizio() const
{
    return HelperDate::getDMY(m_dataSelezionata);
}

QString RinviaAppuntamentoView::getOraInizio() const
{
    return HelperDate::getHM(m_dataSelezionata);
}

void RinviaAppuntamentoView::impostaData(const QDateTime &data)
{
    if (!data.isValid() || !m_dataSelezionata.isValid())
        return;
    m_dataSelezionata = HelperDate::componi(data.toLocalTime().date(), oreMinuti(m_dataSelezionata));
    emit campiCambiati();
}

void RinviaAppuntamentoView::impostaOra(const QDateTime &ora)
{
    if (!ora.isValid() || !m_dataSelezionata.isValid())
        return;
    m_dataSelezionata = HelperDate::componi(m_dataSelezionata.toLocalTime().date(), oreMinuti(ora));
    emit campiCambiati();
}

void RinviaAppuntamentoView::rinvia()
{
    if (!m_evento)
        return;
    if (m_descrizione.isEmpty()) {
        PopUpOk::show(DESCRIZIONE_VUOTA, this);
        return;
    }
    GestoreEccezioni::proteggiGui([this] {
        auto copia = std::make_shared<Appuntamento>();
        copia->setDescrizione(m_descrizione);
        copia->setDataInizio(m_dataSelezionata);
        copia->setOraFine(fineCopia());
        // The reminder comes with the event, as far ahead of the new start.
        copia->setDataPreavviso(Agenda::getPreavvisoCopia(*m_evento, m_dataSelezionata));
        copia->copiaCollegamenti(*m_evento);
        salvaInsieme(*copia);
        m_copia = copia;
        chiudiSchermata();
    }, this);
}

QDateTime RinviaAppuntamentoView::fineCopia() const
{
    // Clock arithmetic on the local calendar: across a daylight-saving change
    // the copy ends at the same clock time, and a negative minute difference
    // borrows from the hours.
    const QDateTime inizio = m_dataSelezionata.toLocalTime();
    const int minuti = inizio.time().hour() * 60 + inizio.time().minute() + m_differenzaOre * 60 + m_differenzaMinuti;
    const int giorni = minuti >= 0 ? minuti / 1440 : -((1439 - minuti) / 1440);
    const int resto = minuti - giorni * 1440;
    return HelperDate::componi(inizio.date().addDays(giorni), QTime(resto / 60, resto % 60));
}

void RinviaAppuntamentoView::salvaInsieme(Appuntamento &copia)
{
    // Both or neither: a postponed event without its copy would vanish from
    // the lawyer's future days.
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    const bool giaRinviato = m_evento->isRinviato();
    const bool mia = resolver.beginTransaction();
    try {
        if (!giaRinviato) {
            m_evento->setRinviato(true);
            m_evento->salva();
        }
        copia.salva();
        if (mia)
            resolver.commitTransazione();
    } catch (...) {
        if (mia) {
            try {
                resolver.rollbackTransazione();
            } catch (const std::exception &) {
                // The first failure is the one to report.
            }
        }
        m_evento->setRinviato(giaRinviato);
        throw;
    }
}

void RinviaAppuntamentoView::indietro()
{
    chiudiSchermata();
}
