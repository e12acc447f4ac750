// SPDX-License-Identifier: LicenseRef-Proprietary
#include "RaccoltaAvvisi.h"

#include <QtGlobal>

namespace {
QtMessageHandler &precedente()
{
    static QtMessageHandler p = nullptr;
    return p;
}

void raccogli(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    if (tipo >= QtWarningMsg)
        RaccoltaAvvisi::avvisi() << testo;
    if (precedente())
        precedente()(tipo, contesto, testo);
}
} // namespace

QStringList &RaccoltaAvvisi::avvisi()
{
    static QStringList a;
    return a;
}

void RaccoltaAvvisi::installa()
{
    const QtMessageHandler prima = qInstallMessageHandler(&raccogli);
    if (prima != &raccogli)
        precedente() = prima;
}

void RaccoltaAvvisi::rimuovi()
{
    qInstallMessageHandler(precedente());
    precedente() = nullptr;
}
