// SPDX-License-Identifier: LicenseRef-Proprietary
#include "timer/ProcessoTimer.h"

#include "eccezioni/GestoreEccezioni.h"

ProcessoTimer::ProcessoTimer(QObject *parent) : QObject(parent) {}

ProcessoTimer::~ProcessoTimer() = default;

void ProcessoTimer::inizializzaTimer(int ms)
{
    m_ms = ms < 0 ? 0u : unsigned(ms);
    // The previous timer may be the one whose tick is running: retire it
    // through the event loop rather than deleting it under its own feet.
    if (m_timer1) {
        m_timer1->stop();
        m_timer1.release()->deleteLater();
    }
    m_timer1 = std::make_unique<QTimer>();
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(int(m_ms));
    connect(m_timer1.get(), &QTimer::timeout, this, &ProcessoTimer::timerHandler);
    m_timer1->start();
}

void ProcessoTimer::timerHandler()
{
    if (m_timer1)
        m_timer1->stop();
    // A throwing run() ends the cycle: the error is traced, no timer is armed.
    if (!GestoreEccezioni::proteggi([this] { run(); }))
        return;
    if (m_continua)
        inizializzaTimer(int(m_ms));
}
