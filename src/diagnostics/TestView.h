// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "control/Notifier.h"
#include "views/common/Schermata.h"

#include <QString>

// The hidden diagnostic screen, pushed by the login for the access code: a
// real sync with the desktop program at a typed address, and a check of the
// broadcast list. It shows nothing of the sync; only the trace does.
class TestView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString testo READ getTesto WRITE setTesto NOTIFY testoCambiato)
    Q_PROPERTY(QString testoCallback READ getTestoCallback NOTIFY testoCallbackCambiato)

public:
    static inline const QString TITOLO = QStringLiteral("TestView");
    static inline const QString FUNZIONA = QStringLiteral("Funziona!");

    explicit TestView(QObject *parent = nullptr);
    ~TestView() override;

    void creazioneCompletata() override;

    [[nodiscard]] QString getTesto() const { return m_testo; }
    void setTesto(const QString &testo);
    [[nodiscard]] QString getTestoCallback() const { return m_testoCallback; }

    // The start button: open with the default password, then the sync.
    Q_INVOKABLE void avviaSync();
    // The broadcast button.
    Q_INVOKABLE void provaNotifier();

signals:
    void testoCambiato();
    void testoCallbackCambiato();
    // Once for every broadcast heard.
    void callbackRicevuto();

private:
    QString m_testo;
    QString m_testoCallback;
    Notifier::Callback m_callback;
};
