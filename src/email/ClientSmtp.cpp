// SPDX-License-Identifier: LicenseRef-Proprietary
#include "email/ClientSmtp.h"

#include "common/Log.h"
#include "eccezioni/EccezioneUtente.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

using Rapporto = ClientSmtp::Rapporto;

// Every worker thread, so none is left running when the app object goes.
struct Registro
{
    struct Filo
    {
        std::thread thread;
        bool finito = false;
    };
    std::mutex mutex;
    std::condition_variable cambiato;
    std::list<Filo> fili;
    std::atomic<bool> interrompi{false};
};

Registro &registro()
{
    // Never destroyed: the post routine below may run during static destruction.
    static auto *r = new Registro;
    return *r;
}

void chiusuraApplicazione()
{
    registro().interrompi = true;
    if (!ClientSmtp::attendiTutti(5000)) {
        const std::lock_guard lock(registro().mutex);
        for (auto &f : registro().fili)
            if (f.thread.joinable())
                f.thread.detach();
        registro().fili.clear();
    }
    registro().interrompi = false;
}

// What the debug stream has shown of the dialogue so far.
struct Sessione
{
    std::function<void(Rapporto, const QString &)> posta;

    bool connesso = false;
    bool rispostaVista = false;
    bool saluto = false;
    QByteArray primaRisposta;
    bool inAutenticazione = false;
    bool autenticazioneRifiutata = false;
    bool datiRichiesti = false;
    bool datiInviati = false;
    bool accettato = false;
    bool inChiusura = false; // after QUIT nothing changes the outcome
    QByteArray rifiuto; // the last reply above 300 that no success followed
    QByteArray comando;  // the verb of the last command sent (MAIL, RCPT, DATA, ...)
    QByteArray indirizzo; // the address of the last RCPT TO
    QByteArray comandoRifiutato; // the verb the refusal answered (DATA for the message)
    QByteArray indirizzoRifiutato;

    void rispostaServer(const QByteArray &riga)
    {
        const int codice = riga.left(3).toInt();
        if (inAutenticazione && codice == 334)
            qCDebug(logEmail).noquote() << "SMTP S: (riservato)";
        else
            qCDebug(logEmail).noquote() << "SMTP S:" << QString::fromUtf8(riga);
        if (inChiusura)
            return;
        if (!rispostaVista) {
            rispostaVista = true;
            primaRisposta = riga;
            saluto = codice == 220;
            return;
        }
        const bool dopoDati = datiInviati;
        if (inAutenticazione) {
            if (codice == 334)
                return;
            inAutenticazione = false;
            if (codice == 235)
                posta(Rapporto::AutenticazioneRiuscita, QString());
            else
                autenticazioneRifiutata = true;
            return;
        }
        if (datiRichiesti) {
            datiRichiesti = false;
            if (codice == 354) {
                datiInviati = true;
                rifiuto.clear();
                posta(Rapporto::ProntoPerDati, QString());
                return;
            }
        } else if (datiInviati) {
            datiInviati = false;
            if (codice / 100 == 2) {
                accettato = true;
                rifiuto.clear();
                posta(Rapporto::MessaggioAccettato, QString());
                return;
            }
        }
        if (codice > 300) {
            rifiuto = riga;
            comandoRifiutato = dopoDati ? QByteArrayLiteral("DATA") : comando;
            indirizzoRifiutato = indirizzo;
        } else {
            rifiuto.clear();
        }
    }

    void comandoClient(const QByteArray &riga)
    {
        // AUTH LOGIN sends the user name and the password as base64 lines:
        // nothing of the exchange goes to the trace.
        if (riga.toUpper().startsWith("AUTH")) {
            inAutenticazione = true;
            qCDebug(logEmail).noquote() << "SMTP C: AUTH (riservato)";
            return;
        }
        if (inAutenticazione) {
            qCDebug(logEmail).noquote() << "SMTP C: (riservato)";
            return;
        }
        const QByteArray maiuscolo = riga.toUpper();
        const qsizetype spazio = maiuscolo.indexOf(' ');
        comando = spazio < 0 ? maiuscolo : maiuscolo.left(spazio);
        if (comando == "RCPT") {
            const qsizetype inizio = riga.indexOf('<');
            const qsizetype fine = riga.lastIndexOf('>');
            indirizzo = inizio >= 0 && fine > inizio ? riga.mid(inizio + 1, fine - inizio - 1) : QByteArray();
        }
        if (maiuscolo == "DATA")
            datiRichiesti = true;
        else if (maiuscolo == "QUIT")
            inChiusura = true;
        qCDebug(logEmail).noquote() << "SMTP C:" << QString::fromUtf8(riga);
    }
};

QList<QByteArray> righe(const char *dati, size_t n)
{
    QList<QByteArray> r;
    for (QByteArray riga : QByteArray(dati, static_cast<qsizetype>(n)).split('\n')) {
        riga = riga.trimmed();
        if (!riga.isEmpty())
            r << riga;
    }
    return r;
}

int osservaDialogo(CURL *, curl_infotype tipo, char *dati, size_t n, void *utente)
{
    auto *s = static_cast<Sessione *>(utente);
    try {
        switch (tipo) {
        case CURLINFO_TEXT:
            if (QByteArray(dati, static_cast<qsizetype>(n)).startsWith("Connected to "))
                s->connesso = true;
            break;
        case CURLINFO_HEADER_IN:
            for (const QByteArray &riga : righe(dati, n))
                s->rispostaServer(riga);
            break;
        case CURLINFO_HEADER_OUT:
            for (const QByteArray &riga : righe(dati, n))
                s->comandoClient(riga);
            break;
        default: // the message itself and TLS records are not traced
            break;
        }
    } catch (...) {
    }
    return 0;
}

int avanzamento(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return registro().interrompi ? 1 : 0;
}

bool erroreTls(CURLcode rc)
{
    switch (rc) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return true;
    default:
        return false;
    }
}

QString dettaglio(CURLcode rc, const char *buffer)
{
    const QString testo = QString::fromUtf8(buffer).trimmed();
    return testo.isEmpty() ? QString::fromUtf8(curl_easy_strerror(rc)) : testo;
}

// A refused command in the user's words: what the server refused, its reply
// code and what to do.
QString descrizioneRifiuto(const Sessione &s)
{
    const QString codice = QString::fromLatin1(s.rifiuto.left(3));
    QString cosa;
    if (s.comandoRifiutato == "MAIL")
        cosa = ClientSmtp::RIFIUTATO_MITTENTE.arg(codice);
    else if (s.comandoRifiutato == "RCPT")
        cosa = ClientSmtp::RIFIUTATO_DESTINATARIO.arg(codice, QString::fromUtf8(s.indirizzoRifiutato));
    else if (s.comandoRifiutato == "DATA")
        cosa = ClientSmtp::RIFIUTATO_MESSAGGIO.arg(codice);
    else
        cosa = ClientSmtp::RIFIUTATO_COMANDO.arg(codice, QString::fromUtf8(s.comandoRifiutato));
    return cosa + (codice.startsWith(QLatin1Char('4')) ? ClientSmtp::RIFIUTO_TEMPORANEO : ClientSmtp::RIFIUTO_DEFINITIVO);
}

// The outcome of a transfer that curl reports as failed, in the client's terms.
void classifica(CURLcode rc, const char *buffer, long tempoConnessioneUs, Sessione &s)
{
    if (s.accettato)
        return;
    if (s.autenticazioneRifiutata || rc == CURLE_LOGIN_DENIED) {
        s.posta(Rapporto::AutenticazioneRifiutata, QString());
        return;
    }
    // The library's own words of these are already in the trace.
    if (erroreTls(rc)) {
        s.posta(Rapporto::ConnessioneFallita, rc == CURLE_PEER_FAILED_VERIFICATION ? ClientSmtp::CERTIFICATO_NON_ATTENDIBILE
                                                                                    : ClientSmtp::SICURA_NON_RIUSCITA);
        return;
    }
    if (!s.connesso && tempoConnessioneUs <= 0) {
        s.posta(Rapporto::ErroreIO, dettaglio(rc, buffer));
        return;
    }
    if (!s.saluto) {
        QString descrizione;
        bool numero = false;
        const int codice = s.primaRisposta.left(3).toInt(&numero);
        if (s.rispostaVista && numero && codice >= 100)
            descrizione = ClientSmtp::SALUTO_INATTESO.arg(codice);
        else if (s.rispostaVista)
            descrizione = ClientSmtp::NON_SERVER_POSTA;
        else if (rc == CURLE_OPERATION_TIMEDOUT)
            descrizione = QStringLiteral("il server non ha risposto entro il tempo limite");
        else
            descrizione = QStringLiteral("il server ha chiuso la connessione");
        s.posta(Rapporto::ConnessioneFallita, descrizione);
        return;
    }
    if (!s.rifiuto.isEmpty()) {
        s.posta(Rapporto::ComandoRifiutato, descrizioneRifiuto(s));
        return;
    }
    s.posta(Rapporto::ErroreIO, dettaglio(rc, buffer));
}

void esegui(const MessaggioSmtp &m, Sessione &s)
{
    CURL *c = curl_easy_init();
    if (!c) {
        s.posta(Rapporto::ErroreIO, QStringLiteral("libcurl non disponibile"));
        return;
    }
    char buffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, buffer);
    curl_easy_setopt(c, CURLOPT_URL, m.url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A plain connection moves to TLS whenever the server offers STARTTLS.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m.certificatoCA.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, m.certificatoCA.constData());
    if (m.autenticazione) {
        curl_easy_setopt(c, CURLOPT_USERNAME, m.utente.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, m.password.constData());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, m.tempoLimiteConnessioneMs);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    // No overall limit (attachments on a slow line), but a stalled one ends.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, osservaDialogo);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &s);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, avanzamento);

    const QByteArray da = '<' + m.mittente + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, da.constData());
    curl_slist *destinatari = nullptr;
    for (const QByteArray &d : m.destinatari)
        destinatari = curl_slist_append(destinatari, ('<' + d + '>').constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatari);
    curl_slist *intestazioni = nullptr;
    for (const QByteArray &h : m.intestazioni)
        intestazioni = curl_slist_append(intestazioni, h.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, intestazioni);

    curl_mime *mime = curl_mime_init(c);
    curl_mimepart *parte = curl_mime_addpart(mime);
    curl_mime_data(parte, m.testo.constData(), static_cast<size_t>(m.testo.size()));
    curl_mime_type(parte, "text/plain; charset=UTF-8");
    curl_mime_encoder(parte, m.codificaTesto.constData());
    for (const auto &a : m.allegati) {
        parte = curl_mime_addpart(mime);
        curl_mime_data(parte, a.dati.constData(), static_cast<size_t>(a.dati.size()));
        curl_slist *h = curl_slist_append(nullptr, a.tipo.constData());
        h = curl_slist_append(h, a.disposizione.constData());
        curl_mime_headers(parte, h, 1);
        curl_mime_encoder(parte, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);

    const CURLcode rc = curl_easy_perform(c);
    curl_off_t tempoConnessione = 0;
    curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &tempoConnessione);
    if (rc == CURLE_OK) {
        if (!s.accettato)
            s.posta(Rapporto::MessaggioAccettato, QString());
    } else {
        qCDebug(logEmail).noquote() << "SMTP: codice" << static_cast<int>(rc) << dettaglio(rc, buffer);
        classifica(rc, buffer, static_cast<long>(tempoConnessione), s);
    }
    // QUIT goes out here, after the outcome has been reported.
    curl_easy_cleanup(c);
    curl_mime_free(mime);
    curl_slist_free_all(destinatari);
    curl_slist_free_all(intestazioni);
}

void raccogliFiniti()
{
    std::list<Registro::Filo> finiti;
    {
        const std::lock_guard lock(registro().mutex);
        for (auto it = registro().fili.begin(); it != registro().fili.end();) {
            auto prossimo = std::next(it);
            if (it->finito)
                finiti.splice(finiti.end(), registro().fili, it);
            it = prossimo;
        }
    }
    for (auto &f : finiti)
        f.thread.join();
}

} // namespace

void ClientSmtp::invia(MessaggioSmtp messaggio, Ricevitore ricevitore)
{
    static std::once_flag inizio;
    std::call_once(inizio, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        qAddPostRoutine(chiusuraApplicazione);
    });
    raccogliFiniti();

    // Lives on the caller's thread; the reports are queued to it, the last
    // call removes it.
    auto *contesto = new QObject;
    auto ric = std::make_shared<Ricevitore>(std::move(ricevitore));
    auto posta = [contesto, ric](Rapporto r, const QString &d) {
        QMetaObject::invokeMethod(contesto, [ric, r, d] { (*ric)(r, d); }, Qt::QueuedConnection);
    };

    const std::lock_guard lock(registro().mutex);
    auto &filo = registro().fili.emplace_back();
    try {
        filo.thread = std::thread([m = std::move(messaggio), posta, contesto, f = &filo]() {
            {
                Sessione s;
                s.posta = posta;
                esegui(m, s);
            }
            QMetaObject::invokeMethod(contesto, [contesto] { contesto->deleteLater(); }, Qt::QueuedConnection);
            const std::lock_guard lock(registro().mutex);
            f->finito = true;
            registro().cambiato.notify_all();
        });
    } catch (const std::system_error &) {
        filo.finito = true;
        contesto->deleteLater();
        throw EccezioneUtente(QStringLiteral("Impossibile avviare l'invio della mail"));
    }
}

bool ClientSmtp::attendiTutti(int ms)
{
    {
        std::unique_lock lock(registro().mutex);
        const bool tutti = registro().cambiato.wait_for(lock, std::chrono::milliseconds(ms), [] {
            for (const auto &f : registro().fili)
                if (!f.finito)
                    return false;
            return true;
        });
        if (!tutti)
            return false;
    }
    raccogliFiniti();
    return true;
}
