// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"

#include <QStringList>

// Records what a sync run reports, in order, as "info:<text>",
// "errore:<text>", "completato" (and the other calls, which a run must not make).
class ListenerSync : public ProgressListener
{
public:
    void completato() override { eventi << QStringLiteral("completato"); }
    void errore(const EccezioneUtente &e) override { eventi << QStringLiteral("errore:") + e.getMessage(); }
    void percentuale(quint32 v) override { eventi << QStringLiteral("percentuale:") + QString::number(v); }
    void info(const QString &t) override { eventi << QStringLiteral("info:") + t; }
    void popupOk(const QString &t) override { eventi << QStringLiteral("popupOk:") + t; }
    void richiedi(const QString &d, Risposta) override { eventi << QStringLiteral("richiedi:") + d; }
    void setDati(const QVariant &) override { eventi << QStringLiteral("setDati"); }

    [[nodiscard]] QStringList info() const { return conPrefisso(QStringLiteral("info:")); }
    [[nodiscard]] QStringList errori() const { return conPrefisso(QStringLiteral("errore:")); }
    // The reports that end or fail a run: errore and completato, in order.
    [[nodiscard]] QStringList esiti() const
    {
        QStringList r;
        for (const QString &e : eventi)
            if (!e.startsWith(QLatin1String("info:")))
                r << e;
        return r;
    }

    QStringList eventi;

private:
    [[nodiscard]] QStringList conPrefisso(const QString &p) const
    {
        QStringList r;
        for (const QString &e : eventi)
            if (e.startsWith(p))
                r << e.mid(p.size());
        return r;
    }
};
