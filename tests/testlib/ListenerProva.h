// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"

#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Records every report it receives, in order.
class ListenerProva : public ProgressListener
{
public:
    struct Evento
    {
        QString tipo; // "completato", "errore", "percentuale", "info", "popupOk", "richiedi", "setDati"
        QString testo;
        quint32 valore = 0;
        QVariant dati;
    };

    void completato() override { eventi.append({QStringLiteral("completato"), {}, 0, {}}); }
    void errore(const EccezioneUtente &e) override { eventi.append({QStringLiteral("errore"), e.getMessage(), 0, {}}); }
    void percentuale(quint32 v) override { eventi.append({QStringLiteral("percentuale"), {}, v, {}}); }
    void info(const QString &t) override { eventi.append({QStringLiteral("info"), t, 0, {}}); }
    void popupOk(const QString &t) override { eventi.append({QStringLiteral("popupOk"), t, 0, {}}); }
    void richiedi(const QString &d, Risposta) override { eventi.append({QStringLiteral("richiedi"), d, 0, {}}); }
    void setDati(const QVariant &d) override { eventi.append({QStringLiteral("setDati"), {}, 0, d}); }

    // The reports but progress, as "errore:<text>", "setDati", "completato"...
    [[nodiscard]] QStringList esiti() const
    {
        QStringList r;
        for (const Evento &e : eventi) {
            if (e.tipo == QLatin1String("percentuale"))
                continue;
            r << (e.testo.isEmpty() ? e.tipo : e.tipo + QLatin1Char(':') + e.testo);
        }
        return r;
    }
    [[nodiscard]] QList<quint32> percentuali() const
    {
        QList<quint32> r;
        for (const Evento &e : eventi)
            if (e.tipo == QLatin1String("percentuale"))
                r << e.valore;
        return r;
    }
    [[nodiscard]] QVariant ultimiDati() const
    {
        for (qsizetype i = eventi.size() - 1; i >= 0; --i)
            if (eventi.at(i).tipo == QLatin1String("setDati"))
                return eventi.at(i).dati;
        return {};
    }

    QList<Evento> eventi;
};
