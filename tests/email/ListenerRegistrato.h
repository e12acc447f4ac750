// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"

#include <QStringList>

// Writes down every call it gets, in order: "info: ...", "errore: ...",
// "completato".
class ListenerRegistrato : public ProgressListener
{
public:
    QStringList chiamate;

    void completato() override { chiamate << QStringLiteral("completato"); }
    void errore(const EccezioneUtente &e) override { chiamate << QStringLiteral("errore: ") + e.getMessage(); }
    void percentuale(quint32 v) override { chiamate << QStringLiteral("percentuale: ") + QString::number(v); }
    void info(const QString &t) override { chiamate << QStringLiteral("info: ") + t; }
    void popupOk(const QString &t) override { chiamate << QStringLiteral("popupOk: ") + t; }
    void richiedi(const QString &d, Risposta) override { chiamate << QStringLiteral("richiedi: ") + d; }
    void setDati(const QVariant &) override { chiamate << QStringLiteral("setDati"); }

    // True once an ending call (completato or errore) has arrived.
    [[nodiscard]] bool finito() const
    {
        for (const QString &c : chiamate)
            if (c == QLatin1String("completato") || c.startsWith(QLatin1String("errore: ")))
                return true;
        return false;
    }
};
