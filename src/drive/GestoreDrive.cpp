// SPDX-License-Identifier: LicenseRef-Proprietary
#include "drive/GestoreDrive.h"

#include "common/FileId.h"
#include "common/HelperFile.h"
#include "common/HelperURL.h"
#include "common/Log.h"
#include "drive/AccessoDrive.h"
#include "eccezioni/EccezioneUtente.h"
#include "eccezioni/GestoreEccezioni.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {
constexpr int ATTESA_MS = 120000;
// A listing never needs more pages than this; a server that keeps sending
// the same page does not hold the operation for ever.
constexpr int MASSIMO_PAGINE = 1000;

void errore(ProgressListener &l, const QString &testo)
{
    l.errore(EccezioneUtente(testo));
}
} // namespace

GestoreDrive::GestoreDrive(QObject *parent)
    : QObject(parent), m_configurazione(ConfigurazioneDrive::daBuild()), m_rete(new QNetworkAccessManager(this))
{
}

GestoreDrive::~GestoreDrive() = default;

void GestoreDrive::impostaAPI(const QString &clientId, const QString &clientSecret, const QString &redirectUri,
                              const QString &scopes)
{
    m_clientId = clientId;
    m_clientSecret = clientSecret;
    m_redirectUri = redirectUri;
    m_scopes = scopes;
}

QString GestoreDrive::citaQuery(const QString &testo)
{
    QString t = testo;
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QUrl GestoreDrive::url(const QString &percorso) const
{
    QUrl u = m_configurazione.api;
    const qsizetype q = percorso.indexOf(QLatin1Char('?'));
    u.setPath(q < 0 ? percorso : percorso.left(q));
    if (q >= 0)
        u.setQuery(percorso.mid(q + 1));
    return u;
}

int GestoreDrive::nuovaOperazione()
{
    m_operazioneAperta = true;
    return ++m_serie;
}

void GestoreDrive::fine(int serie, const std::function<void(ProgressListener &)> &esito)
{
    if (serie != m_serie || !m_operazioneAperta)
        return;
    m_operazioneAperta = false;
    esito(m_listener.get());
}

// ---- Sign-in

void GestoreDrive::inizializza(QObject *)
{
    delete m_accesso.data();
    m_accesso = new AccessoDrive(m_configurazione, m_clientId, m_clientSecret, m_scopes, this);
    connect(m_accesso, &AccessoDrive::interattivoCambiato, this, &GestoreDrive::accessoInterattivoCambiato);
    const int serie = nuovaOperazione();
    attendiAccesso(serie, [this, serie] { fine(serie, [](ProgressListener &l) { l.completato(); }); });
    m_accesso->avvia();
}

void GestoreDrive::annullaAccesso()
{
    if (m_accesso)
        m_accesso->annulla();
}

bool GestoreDrive::isAccessoInterattivo() const
{
    return m_accesso && m_accesso->isInterattivo();
}

void GestoreDrive::attendiAccesso(int serie, const std::function<void()> &ok)
{
    auto *attesa = new QObject(this);
    auto fatto = std::make_shared<bool>(false);
    connect(m_accesso, &AccessoDrive::concesso, attesa, [attesa, fatto, ok] {
        if (std::exchange(*fatto, true))
            return;
        attesa->deleteLater();
        ok();
    });
    connect(m_accesso, &AccessoDrive::fallito, attesa,
            [this, attesa, fatto, serie](const QString &codice, const QString &messaggio) {
                if (std::exchange(*fatto, true))
                    return;
                attesa->deleteLater();
                const QString testo = ERRORE_AUTENTICAZIONE + QLatin1Char('\n') + codice + QLatin1Char(' ') + messaggio;
                fine(serie, [testo](ProgressListener &l) { errore(l, testo); });
            });
}

// ---- Calls

void GestoreDrive::chiama(const QUrl &indirizzo, const Costruttore &invia, const Esito &ok, Tipo tipo, bool rinnovato)
{
    const int serie = m_serie;
    if (!m_accesso) {
        fine(serie, [](ProgressListener &l) { errore(l, ERRORE_NON_INIZIALIZZATO); });
        return;
    }
    QNetworkRequest richiesta(indirizzo);
    richiesta.setTransferTimeout(ATTESA_MS);
    if (m_configurazione.isHostApi(indirizzo)) {
        richiesta.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + m_accesso->getToken());
        // A redirect elsewhere must not carry the token.
        richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkReply *reply = invia(richiesta);
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        reply->deleteLater();
        if (serie != m_serie || !m_operazioneAperta)
            return;
        const QByteArray corpo = reply->readAll();
        const int stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (stato == 401 && !rinnovato && m_configurazione.isHostApi(indirizzo)) {
            qCDebug(logRete) << "DRIVE: accesso scaduto, rinnovo";
            attendiAccesso(serie, [=, this] { chiama(indirizzo, invia, ok, tipo, true); });
            m_accesso->rinnova();
            return;
        }
        if (reply->error() != QNetworkReply::NoError || stato >= 400) {
            const QString testo = testoErrore(reply, corpo, tipo);
            fine(serie, [testo](ProgressListener &l) { errore(l, testo); });
            return;
        }
        ok(reply, corpo);
    });
}

QString GestoreDrive::descrizioneStato(int stato)
{
    switch (stato) {
    case 400: return QStringLiteral("richiesta non accettata dal servizio");
    case 401: return QStringLiteral("accesso scaduto, accedi di nuovo");
    case 403: return QStringLiteral("permesso negato o troppe richieste, riprova più tardi");
    case 404: return QStringLiteral("file non trovato sul Drive");
    case 429: return QStringLiteral("troppe richieste, riprova più tardi");
    default:
        if (stato >= 500)
            return QStringLiteral("servizio non disponibile, riprova più tardi");
        return QStringLiteral("richiesta rifiutata dal servizio");
    }
}

QString GestoreDrive::testoErrore(QNetworkReply *reply, const QByteArray &corpo, Tipo tipo)
{
    const QJsonObject e = QJsonDocument::fromJson(corpo).object().value(QLatin1String("error")).toObject();
    const bool dettagli = e.contains(QLatin1String("code"));
    const int stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The service's and Qt's words are English: the user reads ours.
    qCDebug(logRete).noquote() << "DRIVE: richiesta non riuscita:" << stato << int(reply->error()) << reply->errorString()
                               << e.value(QLatin1String("message")).toString();
    const QString codice = QString::number(e.value(QLatin1String("code")).toInt());
    const QString messaggio = descrizioneStato(e.value(QLatin1String("code")).toInt());
    // An answer of the service has a status (its number, not Qt's for it);
    // a transport failure has none.
    const int numero = stato > 0 ? stato : int(reply->error());
    const QString causa = stato > 0 ? descrizioneStato(stato) : HelperURL::descrizioneErrore(int(reply->error()));
    const QString descrizione = stato > 0 ? QStringLiteral("HTTP %1 ").arg(stato) + causa : causa;
    switch (tipo) {
    case Tipo::Upload:
        if (dettagli)
            return QStringLiteral("onUploadError error code: ") + codice + QStringLiteral(" - error message: ") + messaggio;
        return QStringLiteral("onUploadError\n: ") + descrizione;
    case Tipo::Download:
        return ERRORE_DOWNLOAD + QStringLiteral(": ") + QString::number(numero) + QLatin1Char(' ') + causa;
    case Tipo::Api:
        break;
    }
    if (dettagli)
        return ERRORE_API + QStringLiteral(": ") + codice + QLatin1Char(' ') + messaggio;
    return ERRORE_API + QStringLiteral(": ") + descrizione;
}

// ---- Search

void GestoreDrive::cercaFile(int tipoRicerca, const QString &nome, const QString &idCartella)
{
    const int serie = nuovaOperazione();
    QStringList condizioni;
    if (idCartella.isEmpty()) {
        // The user's own backup folder: at the root, not in the trash.
        condizioni << QStringLiteral("mimeType = ") + citaQuery(MIMETYPECARTELLA)
                   << QStringLiteral("'root' in parents") << QStringLiteral("'me' in owners");
    } else {
        condizioni << citaQuery(idCartella) + QStringLiteral(" in parents");
    }
    condizioni << QStringLiteral("trashed = false");
    if (!nome.isEmpty() && tipoRicerca == TIPORICERCAUGUALE)
        condizioni << QStringLiteral("title = ") + citaQuery(nome);
    else if (!nome.isEmpty() && tipoRicerca == TIPORICERCACOMPRENDE)
        condizioni << QStringLiteral("title contains ") + citaQuery(nome);
    elencaPagina(serie, tipoRicerca, nome, condizioni.join(QStringLiteral(" and ")), QString(),
                 std::make_shared<QVariantList>(), 1);
}

void GestoreDrive::elencaPagina(int serie, int tipoRicerca, const QString &nome, const QString &query,
                                const QString &pagina, const std::shared_ptr<QVariantList> &trovati, int numero)
{
    QUrl indirizzo = url(QStringLiteral("/drive/v2/files"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(query)));
    q.addQueryItem(QStringLiteral("maxResults"), QStringLiteral("1000"));
    if (!pagina.isEmpty())
        q.addQueryItem(QStringLiteral("pageToken"), QString::fromLatin1(QUrl::toPercentEncoding(pagina)));
    indirizzo.setQuery(q);
    chiama(
        indirizzo, [this](const QNetworkRequest &r) { return m_rete->get(r); },
        [=, this](QNetworkReply *, const QByteArray &corpo) {
            QJsonParseError lettura;
            const QJsonDocument documento = QJsonDocument::fromJson(corpo, &lettura);
            if (!documento.isObject()) {
                // An unreadable page is no empty folder: a backup would make a second one.
                qCDebug(logRete).noquote() << "DRIVE: elenco non leggibile:" << lettura.errorString();
                fine(serie, [](ProgressListener &l) { errore(l, ERRORE_API + QStringLiteral(": ") + RISPOSTA_NON_VALIDA); });
                return;
            }
            const QJsonObject o = documento.object();
            for (const QJsonValue v : o.value(QLatin1String("items")).toArray()) {
                const QString titolo = v.toObject().value(QLatin1String("title")).toString();
                // The server's match ignores letter case; ours does not.
                const bool tenuto = nome.isEmpty() || (tipoRicerca == TIPORICERCAUGUALE && titolo == nome)
                                    || (tipoRicerca == TIPORICERCACOMPRENDE && titolo.contains(nome));
                if (!tenuto)
                    continue;
                FileId f;
                f.setId(v.toObject().value(QLatin1String("id")).toString());
                f.setDescrizione(titolo);
                trovati->append(QVariant::fromValue(f));
            }
            const QString prossima = o.value(QLatin1String("nextPageToken")).toString();
            if (!prossima.isEmpty() && prossima != pagina && numero < MASSIMO_PAGINE) {
                elencaPagina(serie, tipoRicerca, nome, query, prossima, trovati, numero + 1);
                return;
            }
            QList<FileId> lista;
            for (const QVariant &v : *trovati)
                lista << v.value<FileId>();
            fine(serie, [lista](ProgressListener &l) { l.setDati(QVariant::fromValue(lista)); });
        });
}

// ---- Folder and upload

void GestoreDrive::creaCartella(const QString &nomeCartella)
{
    const int serie = nuovaOperazione();
    QJsonObject metadati{{QStringLiteral("title"), nomeCartella}, {QStringLiteral("mimeType"), MIMETYPECARTELLA}};
    const QByteArray corpo = QJsonDocument(metadati).toJson(QJsonDocument::Compact);
    chiama(
        url(QStringLiteral("/drive/v2/files")),
        [this, corpo](QNetworkRequest r) {
            r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=UTF-8"));
            return m_rete->post(r, corpo);
        },
        [this, serie](QNetworkReply *, const QByteArray &) {
            fine(serie, [](ProgressListener &l) { l.completato(); });
        });
}

void GestoreDrive::uploadFile(const QString &file, const QString &titoloDestinazione, const QString &idParent,
                              const QString &mimeType)
{
    const int serie = nuovaOperazione();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        qCDebug(logRete).noquote() << "DRIVE: file da caricare non letto:" << f.errorString();
        const QString testo = QStringLiteral("onUploadError\n: ") + HelperFile::ERRORE_LETTURA + HelperFile::getSoloNomeFile(file);
        fine(serie, [testo](ProgressListener &l) { errore(l, testo); });
        return;
    }
    const QByteArray contenuto = f.readAll();
    qCDebug(logRete) << "DRIVE: byte letti per il caricamento" << contenuto.size();
    QJsonObject metadati{{QStringLiteral("title"), titoloDestinazione},
                         {QStringLiteral("description"), titoloDestinazione},
                         {QStringLiteral("mimeType"), mimeType},
                         {QStringLiteral("parents"), QJsonArray{QJsonObject{{QStringLiteral("id"), idParent}}}}};
    const QByteArray confine = QByteArrayLiteral("orvan_") + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray corpo;
    corpo += "--" + confine + "\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n";
    corpo += QJsonDocument(metadati).toJson(QJsonDocument::Compact);
    corpo += "\r\n--" + confine + "\r\nContent-Type: " + mimeType.toUtf8() + "\r\n\r\n";
    corpo += contenuto;
    corpo += "\r\n--" + confine + "--\r\n";
    chiama(
        url(QStringLiteral("/upload/drive/v2/files?uploadType=multipart")),
        [this, corpo, confine](QNetworkRequest r) {
            r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("multipart/related; boundary=") + confine);
            return m_rete->post(r, corpo);
        },
        [this, serie](QNetworkReply *, const QByteArray &) {
            fine(serie, [](ProgressListener &l) { l.completato(); });
        },
        Tipo::Upload);
}

// ---- Download

void GestoreDrive::downloadFile(const QString &fileLocale, const QString &id)
{
    const int serie = nuovaOperazione();
    chiama(
        url(QStringLiteral("/drive/v2/files/") + QString::fromLatin1(QUrl::toPercentEncoding(id))),
        [this](const QNetworkRequest &r) { return m_rete->get(r); },
        [=, this](QNetworkReply *, const QByteArray &corpo) {
            const QJsonObject o = QJsonDocument::fromJson(corpo).object();
            if (o.value(QLatin1String("id")).toString().isEmpty()) {
                fine(serie, [](ProgressListener &l) { errore(l, ERRORE_METADATI); });
                return;
            }
            bool numero = false;
            const qint64 dimensione = o.value(QLatin1String("fileSize")).toString().toLongLong(&numero);
            m_listener->info(QStringLiteral("DRIVE: Metadata file ok, dimensione ") + QString::number(dimensione)
                             + QStringLiteral(" id ") + o.value(QLatin1String("id")).toString());
            const QUrl indirizzo(o.value(QLatin1String("downloadUrl")).toString());
            if (!indirizzo.isValid() || indirizzo.isEmpty() || !numero || dimensione < 0) {
                fine(serie, [](ProgressListener &l) { errore(l, ERRORE_SENZA_INDIRIZZO); });
                return;
            }
            scarica(serie, fileLocale, indirizzo, dimensione);
        });
}

void GestoreDrive::scarica(int serie, const QString &fileLocale, const QUrl &indirizzo, qint64 dimensione)
{
    chiama(
        indirizzo, [this](const QNetworkRequest &r) { return m_rete->get(r); },
        [=, this](QNetworkReply *, const QByteArray &corpo) {
            m_downloadBytes = corpo;
            qCDebug(logRete) << "DRIVE: byte scaricati" << corpo.size();
            if (corpo.size() != dimensione) {
                // A cut transfer must never be taken for the whole file.
                const QString testo = ERRORE_DOWNLOAD + QStringLiteral(": ricevuti %1 byte su %2").arg(corpo.size()).arg(dimensione);
                fine(serie, [testo](ProgressListener &l) { errore(l, testo); });
                return;
            }
            try {
                HelperFile::scriviByteSuFile(fileLocale, m_downloadBytes);
            } catch (const std::exception &e) {
                const QString testo = ERRORE_SCRITTURA + QStringLiteral(": ") + GestoreEccezioni::perUtente(e, logRete).getMessage();
                fine(serie, [testo](ProgressListener &l) { errore(l, testo); });
                return;
            }
            qCDebug(logRete) << "DRIVE: dimensione del file scritto" << QFileInfo(fileLocale).size();
            fine(serie, [](ProgressListener &l) { l.completato(); });
        },
        Tipo::Download);
}
