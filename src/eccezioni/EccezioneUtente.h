// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <stdexcept>

// The error type of the whole system: its message is a complete Italian
// sentence that a screen may show as it is.
class EccezioneUtente : public std::runtime_error
{
public:
    explicit EccezioneUtente(const QString &messaggio = QString(), int id = 0)
        : std::runtime_error(messaggio.toStdString()), m_messaggio(messaggio), m_id(id)
    {
    }

    [[nodiscard]] const QString &getMessage() const noexcept { return m_messaggio; }
    [[nodiscard]] int getErrorID() const noexcept { return m_id; }

    // Any other exception seen at a boundary becomes one of ours, keeping its text.
    static EccezioneUtente da(const std::exception &e)
    {
        if (const auto *u = dynamic_cast<const EccezioneUtente *>(&e))
            return *u;
        return EccezioneUtente(QString::fromUtf8(e.what()));
    }

private:
    QString m_messaggio;
    int m_id;
};
