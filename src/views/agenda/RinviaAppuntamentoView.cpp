// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/agenda/RinviaAppuntamentoView.h"

#include "common/HelperDate.h"
#include "control/Agenda.h"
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
        m_durata = Agenda::getDurataRinvio(*m_evento);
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
        Agenda::rinvia(*m_evento, m_dataSelezionata, m_durata, m_descrizione);
        chiudiSchermata();
    }, this);
}
