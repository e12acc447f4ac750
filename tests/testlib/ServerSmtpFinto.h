// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A real SMTP server (Debian's python3-aiosmtpd) on 127.0.0.1, started for
// one test and stopped with it. Accepted messages are saved as .eml files.
class ServerSmtpFinto
{
public:
    ~ServerSmtpFinto();

    // Starts the server with these options (see server_smtp_finto.py) and
    // waits for its READY line. False, with the reason in errore(), if not.
    bool avvia(const QStringList &opzioni);
    void ferma();

    [[nodiscard]] quint16 porta() const { return m_porta; }
    [[nodiscard]] QString errore() const { return m_errore; }
    // Lines the server printed so far (AUTH ..., SAVED ...).
    [[nodiscard]] QStringList righe();
    // The saved messages, in arrival order.
    [[nodiscard]] QStringList messaggi() const;
    // The envelope of the n-th message (mail_from, rcpt_tos, ehlo, tls, login).
    [[nodiscard]] QJsonObject busta(int n) const;

    // The n-th message as a strict reader parses it (analizza_eml.py).
    [[nodiscard]] QJsonObject analizza(int n) const;
    [[nodiscard]] QByteArray grezzo(int n) const;

    // Debian's interpreter, the one apt installs aiosmtpd into.
    static QString python();

private:
    QProcess m_processo;
    QTemporaryDir m_cartella;
    QStringList m_righe;
    QByteArray m_resto;
    quint16 m_porta = 0;
    QString m_errore;
};

// A self-signed certificate for 127.0.0.1 and localhost, made with openssl.
class CertificatoProva
{
public:
    bool crea();
    [[nodiscard]] QString certificato() const { return m_cartella.filePath(QStringLiteral("cert.pem")); }
    [[nodiscard]] QString chiave() const { return m_cartella.filePath(QStringLiteral("key.pem")); }

private:
    QTemporaryDir m_cartella;
};
