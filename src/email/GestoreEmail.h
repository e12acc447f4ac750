// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "email/SoggettoEmail.h"
#include "listeners/RiferimentoListener.h"

#include <QList>
#include <QString>
#include <QStringList>

// Sends one mail through an SMTP account: a plain-text body and optional
// attachments. The outcome reaches the listener on the caller's thread:
// completato once the server has accepted the message, errore on a
// failure, info on the steps in between. The send goes on after this
// object is dropped and reports to the listener while it lives.
class GestoreEmail
{
public:
    GestoreEmail();
    virtual ~GestoreEmail() = default;
    GestoreEmail(const GestoreEmail &) = delete;
    GestoreEmail &operator=(const GestoreEmail &) = delete;

    void setListener(ProgressListener *listener) { m_listener = listener; }
    void setServer(const QString &server) { m_server = server; }
    void setPorta(unsigned porta) { m_porta = porta; }
    // TLS from the first byte (smtps); otherwise STARTTLS is used when offered.
    void setSSL(bool ssl) { m_ssl = ssl; }
    // A non-empty name switches authentication (AUTH LOGIN) on.
    void setUtente(const QString &utente) { m_utente = utente; }
    void setPassword(const QString &password) { m_password = password; }
    // Throws the address check's error and then keeps the old sender.
    void setMittente(const QString &nome, const QString &email);
    [[nodiscard]] const SoggettoEmail &getMittente() const { return m_mittente; }

    // The certificates that may vouch for the server (a PEM file); the
    // system's store when empty. Verification itself is never switched off.
    void setCertificatoCA(const QString &percorso) { m_certificatoCA = percorso; }
    // How long the connection and the server's greeting may take.
    void setTempoLimiteConnessione(int ms) { m_tempoLimiteMs = ms; }

    // Returns at once. An attachment that cannot be read, or an address set
    // through setEmail that could break the dialogue, is thrown here.
    void inviaEmail(const QList<SoggettoEmail> &destinatari, const QString &oggetto, const QString &testo,
                    const QStringList &allegati = {});

    // Waits for the sends still running (tests, shutdown); false on time-out.
    static bool attendiInvii(int ms);

protected:
    // Whether this platform can make TLS connections.
    [[nodiscard]] virtual bool sslDisponibile() const;

private:
    void errore(const QString &messaggio) const;

    RiferimentoListener m_listener;
    QString m_server;
    unsigned m_porta = 0;
    bool m_ssl = false;
    QString m_utente;
    QString m_password;
    SoggettoEmail m_mittente;
    QString m_certificatoCA;
    int m_tempoLimiteMs = 30000;
};
