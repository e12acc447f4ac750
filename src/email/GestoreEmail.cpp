// SPDX-License-Identifier: LicenseRef-Proprietary
#include "email/GestoreEmail.h"

#include "ImpostazioniBuild.h"
#include "M.h"
#include "common/HelperMail.h"
#include "common/Log.h"
#include "common/Orologio.h"
#include "eccezioni/GestoreEccezioni.h"
#include "email/ClientSmtp.h"
#include "email/CodificaEmail.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <functional>

namespace {

// A prefix: riferisci appends the description that came with the report.
const QString CONNESSIONE_NON_RIUSCITA = QStringLiteral("Connessione non riuscita: ");
// Complete as it stands; the technical detail of an I/O error goes to the log instead.
const QString CONNESSIONE_ERRORE_IO = QStringLiteral(
    "Connessione non riuscita, controllare che i parametri siano corretti e che la connessione sia attiva");
// Completed with the bare file name, without its folder.
const QString ALLEGATO_NON_LEGGIBILE = QStringLiteral("Impossibile leggere l'allegato ");

// SMTP wants lines of at most 998 bytes; a longer one goes quoted-printable.
constexpr qsizetype RIGA_MASSIMA = 998;

// Runs f on the caller's thread once control is back in its event loop, so
// that every report of a send arrives the same way.
void inCoda(std::function<void()> f)
{
    // Created here so that it belongs to the caller's thread, which is where a queued call to it
    // runs. Without an event loop on that thread neither f nor the deletion would happen.
    auto *contesto = new QObject;
    QMetaObject::invokeMethod(
        contesto,
        [contesto, f = std::move(f)] {
            GestoreEccezioni::proteggi(f);
            // The object is still the receiver of the running call, so its deletion is left to the
            // event loop.
            contesto->deleteLater();
        },
        Qt::QueuedConnection);
}

// Turns a report into one listener call: completato for the accepted message, info for the two
// intermediate steps, errore for the rest. The description reaches the user only for a refused
// command or a failed connection.
void riferisci(const RiferimentoListener &listener, ClientSmtp::Rapporto rapporto, const QString &descrizione)
{
    using R = ClientSmtp::Rapporto;
    GestoreEccezioni::proteggi([&] {
        switch (rapporto) {
        case R::MessaggioAccettato:
            listener->completato();
            break;
        case R::ProntoPerDati:
            listener->info(M::m(M::GESTOREEMAIL_DATI_ACCETTATI));
            break;
        case R::AutenticazioneRiuscita:
            listener->info(M::m(M::GESTOREEMAIL_AUTENTICAZIONE_RIUSCITA));
            break;
        case R::AutenticazioneRifiutata:
            listener->errore(EccezioneUtente(M::m(M::GESTOREEMAIL_ERRORE_AUTENTICAZIONE)));
            break;
        case R::ComandoRifiutato:
            listener->errore(EccezioneUtente(M::m(M::GESTOREEMAIL_ERRORE_COMANDO_SMTP) + QStringLiteral(": ") + descrizione));
            break;
        case R::ConnessioneFallita:
            listener->errore(EccezioneUtente(CONNESSIONE_NON_RIUSCITA + descrizione));
            break;
        case R::ErroreIO:
            qCDebug(logEmail).noquote() << "SMTP:" << descrizione;
            listener->errore(EccezioneUtente(CONNESSIONE_ERRORE_IO));
            break;
        }
    });
}

// An address goes into RCPT TO and the headers as it is, so one stored
// through setEmail must not carry a blank or a line break.
void controllaPerDialogo(const QString &indirizzo)
{
    // The blank test comes first and also matches tabs and line breaks, so those are reported as
    // blanks. The second test is left with control characters such as NUL.
    for (const QChar c : indirizzo) {
        if (c.isSpace())
            throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_CONTIENE_SPAZI));
        if (c.category() == QChar::Other_Control)
            throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_ERRATO));
    }
    HelperMail::controllaSeparatori(indirizzo);
}

QByteArray indirizzoUrl(const QString &server, unsigned porta, bool ssl)
{
    QString host = server;
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // The path is the name given with EHLO.
    return (ssl ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) + host.toUtf8() + ':'
           + QByteArray::number(porta == 0 ? 25U : porta) + "/localhost";
}

// The identifier is a fresh UUID for each call, followed by the sender's domain, so two sends of
// the same mail have different ids.
QByteArray idMessaggio(const QString &mittente)
{
    QString dominio = mittente.section(QLatin1Char('@'), -1);
    static const QRegularExpression nonDominio(QStringLiteral("[^A-Za-z0-9.-]"));
    // What remains is ASCII letters, digits, dots and hyphens, so toLatin1 below loses nothing.
    dominio.remove(nonDominio);
    // Without an @ the section above is the whole address, which must not pass for a domain.
    if (!mittente.contains(QLatin1Char('@')) || dominio.isEmpty())
        dominio = QStringLiteral("localhost");
    return "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + dominio.toLatin1() + '>';
}

} // namespace

// The default sender goes through the same address check as any other, so construction throws if
// the build's address is refused.
GestoreEmail::GestoreEmail()
    : m_mittente(QString::fromUtf8(ImpostazioniBuild::MITTENTE_NOME),
                 QString::fromUtf8(ImpostazioniBuild::MITTENTE_INDIRIZZO))
{
}

void GestoreEmail::setMittente(const QString &nome, const QString &email)
{
    // The new party is complete before the assignment begins; if its constructor throws,
    // m_mittente has not been touched.
    m_mittente = SoggettoEmail(nome, email);
}

// Asks the libcurl in use at run time, not the headers compiled against. Being virtual, the answer
// can be replaced in a subclass.
bool GestoreEmail::sslDisponibile() const
{
    const curl_version_info_data *v = curl_version_info(CURLVERSION_NOW);
    return v && (v->features & CURL_VERSION_SSL) != 0;
}

void GestoreEmail::errore(const QString &messaggio) const
{
    // Captures copies of the listener and the text, not this, because the object may be gone when
    // the call runs.
    inCoda([listener = m_listener, messaggio] { listener->errore(EccezioneUtente(messaggio)); });
}

// Problems surface in two ways: missing recipients and missing TLS support go to the listener
// through the queue, while a bad address or an unreadable attachment throws. Both happen before
// ClientSmtp::invia, so no part of the mail has left by then.
void GestoreEmail::inviaEmail(const QList<SoggettoEmail> &destinatari, const QString &oggetto, const QString &testo,
                              const QStringList &allegati)
{
    // A recipient without an address is left out of To and RCPT TO alike.
    QList<SoggettoEmail> veri;
    for (const SoggettoEmail &d : destinatari)
        if (!d.getEmail().isEmpty())
            veri << d;
    // Covers an empty list as well as one whose entries all lack an address.
    if (veri.isEmpty()) {
        errore(M::m(M::GESTOREEMAIL_DESTINATARI_MANCANTI));
        return;
    }
    if (m_ssl && !sslDisponibile()) {
        errore(M::m(M::SSL_UNSUPPORTED));
        return;
    }
    // The sender passed the full check in setMittente; recipients may have been
    // changed through setEmail since they were made.
    for (const SoggettoEmail &d : veri)
        controllaPerDialogo(d.getEmail());

    MessaggioSmtp m;
    m.url = indirizzoUrl(m_server, m_porta, m_ssl);
    // Without a user name the password is not passed on, even if one was set.
    m.autenticazione = !m_utente.isEmpty();
    if (m.autenticazione) {
        m.utente = m_utente.toUtf8();
        m.password = m_password.toUtf8();
    }
    m.certificatoCA = QFile::encodeName(m_certificatoCA);
    m.tempoLimiteConnessioneMs = m_tempoLimiteMs;

    m.mittente = m_mittente.getEmail().toUtf8();
    QByteArray a;
    // One pass fills the envelope and the To header, so both hold the same addresses in the same
    // order. Each recipient after the first starts a folded line, which keeps a long list from
    // becoming one long line.
    for (const SoggettoEmail &d : veri) {
        m.destinatari << d.getEmail().toUtf8();
        a += (a.isEmpty() ? QByteArray() : QByteArrayLiteral(",\r\n ")) + CodificaEmail::indirizzo(d);
    }
    m.intestazioni << "From: " + CodificaEmail::indirizzo(m_mittente) << "To: " + a
                   << "Subject: " + CodificaEmail::testoIntestazione(oggetto)
                   << "Date: " + Orologio::adessoData().toString(Qt::RFC2822Date).toLatin1()
                   << idMessaggio(m_mittente.getEmail());
    m.testo = CodificaEmail::testoCorpo(testo);
    // Measured on the converted body, because the limit counts UTF-8 bytes and not characters. A
    // line of 998 bytes still goes as 8bit, one of 999 does not.
    if (CodificaEmail::rigaPiuLunga(m.testo) > RIGA_MASSIMA)
        m.codificaTesto = "quoted-printable";

    for (const QString &percorso : allegati) {
        const QFileInfo info(percorso);
        // Empty paths and existing entries that are not files, such as folders, are skipped
        // without a report. A path that does not exist gets past this test, so that open fails and
        // the caller hears of it.
        if (percorso.isEmpty() || (info.exists() && !info.isFile()))
            continue;
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly))
            throw EccezioneUtente(ALLEGATO_NON_LEGGIBILE + info.fileName());
        MessaggioSmtp::Allegato allegato;
        allegato.dati = file.readAll();
        // readAll returns whatever it could read, so only the error state tells a truncated
        // attachment from a whole one.
        if (file.error() != QFileDevice::NoError)
            throw EccezioneUtente(ALLEGATO_NON_LEGGIBILE + info.fileName());
        allegato.tipo = CodificaEmail::tipoAllegato(info.fileName());
        allegato.disposizione = CodificaEmail::disposizioneAllegato(info.fileName());
        m.allegati << allegato;
    }

    // The callback holds its own copy of the listener and the message is moved away, so the send
    // needs nothing from this object any more.
    ClientSmtp::invia(std::move(m), [listener = m_listener](ClientSmtp::Rapporto r, const QString &d) {
        riferisci(listener, r, d);
    });
}

// Static because the wait covers the sends of all instances, not those of one.
bool GestoreEmail::attendiInvii(int ms)
{
    return ClientSmtp::attendiTutti(ms);
}
