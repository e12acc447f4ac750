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

    // The descriptions the user reads after a refused command or a failed
    // connection; the server's replies and the TLS library's words go to
    // the trace. %1 is the server's reply code, %2 the recipient's address.
    static inline const QString CERTIFICATO_NON_ATTENDIBILE =
        QStringLiteral("il certificato del server non è attendibile; controlla il nome del server e la data del "
                       "dispositivo, poi riprova");
    static inline const QString SICURA_NON_RIUSCITA =
        QStringLiteral("la connessione sicura non è riuscita; controlla che il server accetti una connessione sicura "
                       "su questa porta");
    static inline const QString SALUTO_INATTESO =
        QStringLiteral("il server ha risposto con il codice %1 invece del saluto; controlla il nome del server e la porta");
    static inline const QString NON_SERVER_POSTA =
        QStringLiteral("il server non risponde come un server di posta; controlla il nome del server e la porta");
    static inline const QString RIFIUTATO_MITTENTE = QStringLiteral("il server ha rifiutato il mittente (codice %1)");
    static inline const QString RIFIUTATO_DESTINATARIO =
        QStringLiteral("il server ha rifiutato il destinatario %2 (codice %1)");
    static inline const QString RIFIUTATO_MESSAGGIO = QStringLiteral("il server ha rifiutato il messaggio (codice %1)");
    static inline const QString RIFIUTATO_COMANDO = QStringLiteral("il server ha rifiutato il comando %2 (codice %1)");
    // After a refusal: a reply code 4xx is temporary, any other is not.
    static inline const QString RIFIUTO_TEMPORANEO = QStringLiteral("; riprova più tardi");
    static inline const QString RIFIUTO_DEFINITIVO =
        QStringLiteral("; controlla gli indirizzi e le impostazioni del server, poi riprova");

    // Starts the send and returns at once. The caller's thread must run an
    // event loop: the reports arrive there as queued calls, in order.
    static void invia(MessaggioSmtp messaggio, Ricevitore ricevitore);

    // Waits until every send started so far has ended (its thread joined).
    // False when some is still running after ms milliseconds.
    static bool attendiTutti(int ms);
};
