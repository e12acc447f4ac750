// SPDX-License-Identifier: LicenseRef-Proprietary
#include "eccezioni/GestoreEccezioni.h"

#include "common/Log.h"

namespace {
GestoreEccezioni::Avviso &avviso()
{
    static GestoreEccezioni::Avviso a;
    return a;
}

GestoreEccezioni::Traduttore &traduttore()
{
    static GestoreEccezioni::Traduttore t;
    return t;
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
        const QString testo = testoPerUtente(errore);
        if (avviso())
            avviso()(testo, contenitore);
        // The failure's own words, which the user may not have read.
        qCDebug(logEccezioni).noquote() << messaggio(errore);
    } catch (...) {
        // Nothing may escape the last handler.
    }
}

void GestoreEccezioni::setTraduttore(Traduttore t)
{
    traduttore() = std::move(t);
}

QString GestoreEccezioni::testoPerUtente(const std::exception &errore) noexcept
{
    try {
        if (traduttore())
            if (std::optional<QString> testo = traduttore()(errore))
                return *testo;
        if (const auto *u = dynamic_cast<const EccezioneUtente *>(&errore))
            return u->getMessage();
    } catch (...) {
    }
    return ERRORE_IMPREVISTO;
}

EccezioneUtente GestoreEccezioni::perUtente(const std::exception &errore, QMessageLogger::CategoryFunction categoria)
{
    const QString proprio = messaggio(errore);
    const QString testo = testoPerUtente(errore);
    if (testo != proprio)
        qCDebug(categoria).noquote() << proprio;
    const auto *u = dynamic_cast<const EccezioneUtente *>(&errore);
    return EccezioneUtente(testo, u ? u->getErrorID() : 0);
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
