// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"

#include "email/GestoreEmail.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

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

inline const QString AUTH_OK = QStringLiteral("info: Autenticazione riuscita");
inline const QString DATI_OK = QStringLiteral("info: Dati accettati dal server");
inline const QString COMPLETATO = QStringLiteral("completato");

// Waits for the send to end, for its thread, and for every report it queued;
// the caller checks QTest::currentTestFailed() afterwards.
inline void attendiFine(const ListenerRegistrato &l)
{
    QTRY_VERIFY_WITH_TIMEOUT(l.finito(), 30000);
    QVERIFY(GestoreEmail::attendiInvii(30000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
