// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// One message ready for the wire: envelope, headers and MIME parts.
struct MessaggioSmtp
{
    struct Allegato
    {
        QByteArray tipo;         // the whole Content-Type header line
        QByteArray disposizione; // the whole Content-Disposition header line
        QByteArray dati;
    };

    QByteArray url; // smtp:// or smtps://, with the EHLO name as the path
    bool autenticazione = false;
    QByteArray utente;
    QByteArray password;
    QByteArray certificatoCA; // empty: the system's store
    long tempoLimiteConnessioneMs = 30000;

    QByteArray mittente;              // bare address for MAIL FROM
    QList<QByteArray> destinatari;    // bare addresses for RCPT TO
    QList<QByteArray> intestazioni;   // complete header lines (From, To, Subject, Date, Message-ID)
    QByteArray testo;                 // UTF-8 with CRLF line breaks
    QByteArray codificaTesto = "8bit";
    QList<Allegato> allegati;
};

// The SMTP client: libcurl on a worker thread, so the screen never waits on
// the network. It watches the dialogue through curl's debug stream and
// hands each step's report back on the thread that called invia.
class ClientSmtp
{
public:
    enum class Rapporto {
        ProntoPerDati,           // 354 after DATA
        MessaggioAccettato,      // the reply to the message data
        AutenticazioneRiuscita,  // 235
        AutenticazioneRifiutata, // AUTH refused
        ComandoRifiutato,        // a reply above 300 anywhere else
        ConnessioneFallita,      // connected, but no usable greeting or TLS
        ErroreIO,                // unreachable, refused or broken connection
    };
    using Ricevitore = std::function<void(Rapporto, const QString &descrizione)>;

    // Starts the send and returns at once. The caller's thread must run an
    // event loop: the reports arrive there as queued calls, in order.
    static void invia(MessaggioSmtp messaggio, Ricevitore ricevitore);

    // Waits until every send started so far has ended (its thread joined).
    // False when some is still running after ms milliseconds.
    static bool attendiTutti(int ms);
};
