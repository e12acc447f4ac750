// SPDX-License-Identifier: LicenseRef-Proprietary
#include "listeners/ProgressListenerVuoto.h"

#include "common/Log.h"

// Sends errors, percentages, messages and questions to the debug category logAvanzamento, through
// one shared listener built at the first call of istanza.
ProgressListenerVuoto &ProgressListenerVuoto::istanza()
{
    static ProgressListenerVuoto vuoto;
    return vuoto;
}

void ProgressListenerVuoto::errore(const EccezioneUtente &errore)
{
    qCDebug(logAvanzamento).noquote() << errore.getMessage();
}

void ProgressListenerVuoto::percentuale(quint32 valore)
{
    // Joined into one string first, because the debug stream puts a space between items: 40 is
    // logged as "40%".
    qCDebug(logAvanzamento).noquote() << QString::number(valore) + QLatin1Char('%');
}

void ProgressListenerVuoto::info(const QString &testo)
{
    qCDebug(logAvanzamento).noquote() << testo;
}

void ProgressListenerVuoto::popupOk(const QString &testo)
{
    qCDebug(logAvanzamento).noquote() << testo;
}

void ProgressListenerVuoto::richiedi(const QString &domanda, Risposta)
{
    qCDebug(logAvanzamento).noquote() << domanda;
}
