// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/database/AggiornamentoView.h"

#include "common/HelperAS.h"
#include "common/Log.h"
#include "database/AggiornamentoGenerico.h"
#include "eccezioni/GestoreEccezioni.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"

AggiornamentoView::AggiornamentoView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

AggiornamentoView::~AggiornamentoView() = default;

void AggiornamentoView::attivazione()
{
    setContinuaAbilitato(false);
    try {
        auto &runner = AggiornamentoGenerico::getInstance();
        runner.setListener(this);
        runner.applicaAggiornamenti();
    } catch (const std::exception &e) {
        info(GestoreEccezioni::perUtente(e, logDatabase).getMessage());
        setContinuaAbilitato(true);
    }
}

void AggiornamentoView::continua()
{
    chiudiSchermata();
}

void AggiornamentoView::setContinuaAbilitato(bool abilitato)
{
    if (abilitato == m_continuaAbilitato)
        return;
    m_continuaAbilitato = abilitato;
    emit continuaCambiato();
}

void AggiornamentoView::completato()
{
    setContinuaAbilitato(true);
}

void AggiornamentoView::errore(const EccezioneUtente &errore)
{
    PopUpOk::show(ERRORE_AGGIORNAMENTO, this);
    setContinuaAbilitato(true);
    info(errore.getMessage());
}

void AggiornamentoView::percentuale(quint32 valore)
{
    qCDebug(logDatabase).noquote() << QString::number(valore) + QLatin1Char('%');
}

void AggiornamentoView::info(const QString &testo)
{
    m_messaggi = HelperAS::infoMultipla(m_arrayMessaggi, testo, LIMITE_LOG);
    qCDebug(logDatabase).noquote() << testo;
    // The log is bound, so each line shows while the run goes on.
    emit messaggiCambiati();
}

void AggiornamentoView::popupOk(const QString &testo)
{
    PopUpOk::show(testo, this);
}

void AggiornamentoView::richiedi(const QString &domanda, Risposta risposta)
{
    PopUpSiNo::apriBoolean(this, domanda, std::move(risposta));
}

void AggiornamentoView::setDati(const QVariant &) {}
