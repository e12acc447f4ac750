// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"

#include <QString>
#include <memory>

class QObject;

// The hidden diagnostic hook, a replaceable singleton; the plain one does
// nothing. It is also a listener that does what ProgressListenerVuoto does
// (that class is final, so this one hands its reports to it).
class TestVari : public ProgressListener
{
public:
    ~TestVari() override = default;

    static TestVari &getInstance();
    static void setInstance(std::unique_ptr<TestVari> hook);
    static void resetPerTest();

    // Runs the hook; the display surface and the calling screen are handed
    // in for hooks that want them.
    virtual void esegui(QObject *superficie = nullptr, QObject *chiamante = nullptr);

    void completato() override {}
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32 valore) override;
    void info(const QString &testo) override;
    void popupOk(const QString &testo) override;
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &) override {}
};

// The product's diagnostic hook: saves, reads back and deletes a fixed
// sample contact, so the data layer is exercised end to end and the next
// sync reports the contacts as changed. A failure goes to errore.
class TestOrvan : public TestVari
{
public:
    static inline const QString ID_CAMPIONE = QStringLiteral("-507623133902736396");
    static inline const QString COGNOME_CAMPIONE = QStringLiteral("Campione");
    static inline const QString NOME_CAMPIONE = QStringLiteral("Giovanni");

    static TestVari &getInstance();

    void esegui(QObject *superficie = nullptr, QObject *chiamante = nullptr) override;
};
