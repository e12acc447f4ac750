// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

// Work that runs from a one-shot timer and arms it again while continua is set.
class ProcessoTimer : public QObject
{
    Q_OBJECT

public:
    explicit ProcessoTimer(QObject *parent = nullptr);
    ~ProcessoTimer() override;

    void setContinua(bool continua) { m_continua = continua; }
    [[nodiscard]] bool isContinua() const { return m_continua; }
    [[nodiscard]] bool isAttivo() const { return m_timer1 && m_timer1->isActive(); }

    // The tick: stop, run(), and arm again when continua is still set.
    void timerHandler();

protected:
    void inizializzaTimer(int ms);
    virtual void run() {}

private:
    bool m_continua = true;
    std::unique_ptr<QTimer> m_timer1;
    unsigned m_ms = 50;
};
