// SPDX-License-Identifier: LicenseRef-Proprietary
#include "eccezioni/GestoreEccezioni.h"

#include "common/Log.h"

namespace {
GestoreEccezioni::Avviso &avviso()
{
    static GestoreEccezioni::Avviso a;
    return a;
}

QString messaggio(const std::exception &errore)
{
    if (const auto *u = dynamic_cast<const EccezioneUtente *>(&errore))
        return u->getMessage();
    return QString::fromUtf8(errore.what());
}
} // namespace

void GestoreEccezioni::gestisciEccezioneGui(const std::exception &errore, QObject *contenitore) noexcept
{
    try {
        const QString testo = messaggio(errore);
        if (avviso())
            avviso()(testo, contenitore);
        qCDebug(logEccezioni).noquote() << testo;
    } catch (...) {
        // Nothing may escape the last handler.
    }
}

void GestoreEccezioni::setAvviso(Avviso a)
{
    avviso() = std::move(a);
}

void GestoreEccezioni::gestisciEccezioneNascosta(const std::exception &errore) noexcept
{
    try {
        qCDebug(logEccezioni).noquote() << messaggio(errore);
    } catch (...) {
    }
}
