// SPDX-License-Identifier: LicenseRef-Proprietary
#include "listeners/ProgressListenerVuoto.h"

#include <QDebug>

ProgressListenerVuoto &ProgressListenerVuoto::istanza()
{
    static ProgressListenerVuoto vuoto;
    return vuoto;
}

void ProgressListenerVuoto::errore(const EccezioneUtente &errore)
{
    qDebug().noquote() << errore.getMessage();
}

void ProgressListenerVuoto::percentuale(quint32 valore)
{
    qDebug().noquote() << QString::number(valore) + QLatin1Char('%');
}

void ProgressListenerVuoto::info(const QString &testo)
{
    qDebug().noquote() << testo;
}

void ProgressListenerVuoto::popupOk(const QString &testo)
{
    qDebug().noquote() << testo;
}

void ProgressListenerVuoto::richiedi(const QString &domanda, Risposta)
{
    qDebug().noquote() << domanda;
}
