// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperURL.h"

#include "common/HelperFile.h"
#include "common/Log.h"
#include "common/Singleton.h"

#include "M.h"
#include "common/HelperXML.h"
#include "eccezioni/GestoreEccezioni.h"

#include <QCoreApplication>
#include <QHttpPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>
#include <QUrl>
#include <QVariant>

namespace {
struct Limiti
{
    int timeoutMs = HelperURL::TIMEOUT_DEFAULT_MS;
    qint64 limiteRisposta = HelperURL::LIMITE_RISPOSTA_DEFAULT;
};

int &timeoutMs()
{
    return Singleton<Limiti>::get().timeoutMs;
}

qint64 &limiteRisposta()
{
    return Singleton<Limiti>::get().limiteRisposta;
}

QPointer<QNetworkAccessManager> &rete()
{
    static QPointer<QNetworkAccessManager> r;
    return r;
}

// The client's default type of a posted text body, set explicitly so that the
// client does not warn about it.
const QByteArray TIPO_FORM = QByteArrayLiteral("application/x-www-form-urlencoded");

QByteArray virgolette(const QString &nome)
{
    QByteArray n = nome.toUtf8();
    n.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', "").replace('\n', "");
    return '"' + n + '"';
}
} // namespace

HelperURL::HelperURL(QNetworkAccessManager *rete) : m_rete(rete)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { interrompi(true); });
}

HelperURL::~HelperURL()
{
    if (m_reply) {
        // Cancelled by its owner: no report follows.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply.data();
    }
}

void HelperURL::setListener(ProgressListener *listener)
{
    m_listener = RiferimentoListener(listener);
}

QNetworkAccessManager *HelperURL::reteCondivisa()
{
    if (!rete() && QCoreApplication::instance())
        rete() = new QNetworkAccessManager(QCoreApplication::instance());
    return rete();
}

void HelperURL::setTimeout(int ms)
{
    timeoutMs() = qMax(1, ms);
}

void HelperURL::setLimiteRisposta(qint64 byte)
{
    limiteRisposta() = qMax<qint64>(1, byte);
}

void HelperURL::resetPerTest()
{
    Singleton<Limiti>::elimina();
}

QByteArray HelperURL::codificaForm(const QList<QPair<QString, QString>> &coppie)
{
    QByteArray corpo;
    for (const auto &[nome, valore] : coppie) {
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valore);
    }
    return corpo;
}

QList<QPair<QString, QString>> HelperURL::coppie(const QStringList &nomi, const QStringList &valori)
{
    // Pairs up to the shorter list; a name given again keeps its place and takes the later value.
    QList<QPair<QString, QString>> risultato;
    const qsizetype n = qMin(nomi.size(), valori.size());
    for (qsizetype i = 0; i < n; ++i) {
        auto it = std::find_if(risultato.begin(), risultato.end(), [&](const auto &c) { return c.first == nomi.at(i); });
        if (it != risultato.end())
            it->second = valori.at(i);
        else
            risultato.append({nomi.at(i), valori.at(i)});
    }
    return risultato;
}

void HelperURL::getXMLdaXML(const QString &indirizzo, const QDomDocument &documento)
{
    getXMLdaXML(indirizzo, documento.documentElement());
}

void HelperURL::getXMLdaXML(const QString &indirizzo, const QDomElement &elemento)
{
    m_tipoRisposta = TIPO_XML;
    if (elemento.isNull()) {
        erroreSubito(ERRORE_DOCUMENTO_MANCANTE);
        return;
    }
    RichiestaPreparata r;
    r.richiesta = QNetworkRequest(QUrl(indirizzo));
    r.richiesta.setHeader(QNetworkRequest::ContentTypeHeader, TIPO_FORM);
    r.corpo = HelperXML::testoXML(elemento);
    getXMLdaRequest(indirizzo, std::move(r));
}

void HelperURL::getStringdaString(const QString &indirizzo, const QString &testo)
{
    m_tipoRisposta = TIPO_STRING;
    RichiestaPreparata r;
    r.richiesta = QNetworkRequest(QUrl(indirizzo));
    r.richiesta.setHeader(QNetworkRequest::ContentTypeHeader, TIPO_FORM);
    r.corpo = testo.toUtf8();
    getXMLdaRequest(indirizzo, std::move(r));
}

void HelperURL::getXMLdaParametriPOST(const QString &indirizzo, const QStringList &nomi, const QStringList &valori)
{
    RichiestaPreparata r;
    r.richiesta = QNetworkRequest(QUrl(indirizzo));
    r.richiesta.setHeader(QNetworkRequest::ContentTypeHeader, TIPO_FORM);
    r.corpo = codificaForm(coppie(nomi, valori));
    getXMLdaRequest(indirizzo, std::move(r));
}

void HelperURL::getXMLdaParametriPOST2(const QString &indirizzo, const QStringList &nomi, const QStringList &valori)
{
    RichiestaPreparata r;
    r.richiesta = QNetworkRequest(QUrl(indirizzo));
    r.multiParte = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto &[nome, valore] : coppie(nomi, valori)) {
        QHttpPart parte;
        parte.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArray("form-data; name=") + virgolette(nome));
        parte.setBody(valore.toUtf8());
        r.multiParte->append(parte);
    }
    getXMLdaRequest(indirizzo, std::move(r));
}

void HelperURL::getXMLdaRequest(const QString &, RichiestaPreparata richiesta)
{
    avvia(std::move(richiesta), Esito::Testo);
}

void HelperURL::downloadFile(const QString &file, const QString &indirizzo, bool escludiDaBackup,
                             std::optional<RichiestaPreparata> richiesta)
{
    // Leaving a file out of the device's backups exists only on iOS.
    Q_UNUSED(escludiDaBackup)
    RichiestaPreparata r;
    if (richiesta)
        r = std::move(*richiesta);
    else
        r.metodo = QByteArrayLiteral("GET");
    r.richiesta.setUrl(QUrl(indirizzo));
    m_fileDownload = file;
    avvia(std::move(r), Esito::Download);
}

void HelperURL::erroreSubito(const QString &messaggio)
{
    m_listener->errore(EccezioneUtente(messaggio));
    fine();
}

void HelperURL::avvia(RichiestaPreparata richiesta, Esito esito)
{
    if (m_reply) {
        m_listener->errore(EccezioneUtente(ERRORE_RICHIESTA_IN_CORSO));
        return;
    }
    QNetworkAccessManager *rete = m_rete ? m_rete.data() : reteCondivisa();
    if (!rete) {
        erroreSubito(ERRORE_RETE_ASSENTE);
        return;
    }
    m_esito = esito;
    m_dati.clear();
    m_erroreSicurezza.clear();
    m_statoSegnalato = m_scaduto = m_troppoGrande = m_finito = false;

    QNetworkReply *reply = nullptr;
    if (richiesta.multiParte) {
        reply = rete->sendCustomRequest(richiesta.richiesta, richiesta.metodo, richiesta.multiParte.get());
        if (reply)
            richiesta.multiParte.release()->setParent(reply); // must live as long as the upload
    } else if (richiesta.metodo == "GET" && richiesta.corpo.isEmpty()) {
        reply = rete->get(richiesta.richiesta);
    } else {
        reply = rete->sendCustomRequest(richiesta.richiesta, richiesta.metodo, richiesta.corpo);
    }
    if (!reply) {
        erroreSubito(ERRORE_TRASMISSIONE);
        return;
    }
    m_reply = reply;
    qCDebug(logRete).noquote() << "HelperURL:" << richiesta.metodo << reply->url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);

    connect(reply, &QNetworkReply::socketStartedConnecting, this,
            [] { qCDebug(logRete).noquote() << "HelperURL: connessione aperta"; });
    connect(reply, &QNetworkReply::metaDataChanged, this, &HelperURL::segnalaStato);
    connect(reply, &QNetworkReply::downloadProgress, this, &HelperURL::progresso);
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { m_timer.start(); });
    connect(reply, &QNetworkReply::readyRead, this, &HelperURL::leggiDati);
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errori) {
        QStringList testi;
        for (const QSslError &e : errori)
            testi << e.errorString();
        m_erroreSicurezza = testi.join(QStringLiteral("; "));
    });
    connect(reply, &QNetworkReply::finished, this, &HelperURL::concludi);
    m_timer.start(timeoutMs());
}

void HelperURL::segnalaStato()
{
    m_timer.start();
    if (m_statoSegnalato || m_esito == Esito::Download || !m_reply)
        return;
    const QVariant stato = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!stato.isValid() || stato.toInt() < 400)
        return;
    m_statoSegnalato = true;
    // Reported before the end of the reply; the request goes on.
    m_listener->errore(
        EccezioneUtente(M::m(M::HELPERURL_ERRORE_SERVER) + QStringLiteral(": ") + QString::number(stato.toInt())));
}

void HelperURL::progresso(qint64 ricevuti, qint64 totale)
{
    m_timer.start();
    if (totale > limiteRisposta()) {
        interrompi(false);
        return;
    }
    if (m_esito == Esito::Download)
        return;
    // Without an announced length (or with a zero one) there is no share to
    // report; the client learns a total at the end even then, so the header decides.
    quint32 valore = 0;
    const bool annunciata = m_reply && m_reply->header(QNetworkRequest::ContentLengthHeader).isValid();
    if (annunciata && totale > 0 && ricevuti > 0)
        valore = quint32(qMin<qint64>(100, ricevuti * 100 / totale));
    m_listener->percentuale(valore);
}

void HelperURL::leggiDati()
{
    if (!m_reply)
        return;
    m_timer.start();
    m_dati += m_reply->read(limiteRisposta() - m_dati.size() + 1);
    if (m_dati.size() > limiteRisposta())
        interrompi(false);
}

void HelperURL::interrompi(bool scaduto)
{
    if (!m_reply || m_finito)
        return;
    if (scaduto)
        m_scaduto = true;
    else
        m_troppoGrande = true;
    m_dati.clear();
    m_reply->abort(); // finished follows, and concludi reports why
}

QString HelperURL::descrizioneErrore(int codice)
{
    QString testo;
    switch (codice) {
    case QNetworkReply::ConnectionRefusedError: testo = QStringLiteral("connessione rifiutata dal server"); break;
    case QNetworkReply::RemoteHostClosedError: testo = QStringLiteral("il server ha chiuso la connessione"); break;
    case QNetworkReply::HostNotFoundError: testo = QStringLiteral("server non trovato"); break;
    case QNetworkReply::TimeoutError: testo = QStringLiteral("tempo di attesa scaduto"); break;
    case QNetworkReply::SslHandshakeFailedError: testo = QStringLiteral("connessione sicura non riuscita"); break;
    case QNetworkReply::OperationCanceledError: testo = QStringLiteral("operazione annullata"); break;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: testo = QStringLiteral("rete non disponibile"); break;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError: testo = QStringLiteral("errore del proxy"); break;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError: testo = QStringLiteral("risposta del server non valida"); break;
    default:
        if (codice >= QNetworkReply::ContentAccessDenied && codice <= QNetworkReply::UnknownServerError)
            testo = QStringLiteral("il server ha rifiutato la richiesta");
        else
            testo = QStringLiteral("errore di rete");
        break;
    }
    return testo;
}

void HelperURL::concludi()
{
    if (m_finito || !m_reply)
        return;
    m_finito = true;
    m_timer.stop();
    QNetworkReply *reply = m_reply;
    if (!m_scaduto && !m_troppoGrande && reply->isReadable())
        leggiDati();
    const QNetworkReply::NetworkError codice = reply->error();
    const QString testoErrore = reply->errorString();
    reply->disconnect(this);
    reply->deleteLater();
    m_reply = nullptr;

    if (m_scaduto) {
        m_listener->errore(EccezioneUtente(ERRORE_TRASMISSIONE + QStringLiteral(": ")
                                           + ERRORE_TEMPO_SCADUTO.arg((timeoutMs() + 999) / 1000)));
    } else if (m_troppoGrande) {
        m_listener->errore(EccezioneUtente(ERRORE_RISPOSTA_TROPPO_GRANDE.arg(limiteRisposta() / (1024.0 * 1024.0))));
    } else if (codice != QNetworkReply::NoError) {
        // The user reads Italian; Qt's own words are for whoever looks into it.
        qCDebug(logRete).noquote() << "HelperURL: richiesta non riuscita:" << int(codice) << testoErrore
                                   << m_erroreSicurezza;
        if (!m_erroreSicurezza.isEmpty() || codice == QNetworkReply::SslHandshakeFailedError)
            m_listener->errore(EccezioneUtente(ERRORE_CONNESSIONE_SICURA));
        else
            m_listener->errore(EccezioneUtente(ERRORE_TRASMISSIONE + QStringLiteral(": ") + descrizioneErrore(int(codice))));
    } else if (m_esito == Esito::Download) {
        if (!m_fileDownload.isEmpty()) {
            try {
                HelperFile::scriviByteSuFile(m_fileDownload, m_dati);
            } catch (const std::exception &e) {
                m_listener->errore(GestoreEccezioni::perUtente(e, logFile));
                fine();
                return;
            }
        }
        m_listener->completato();
    } else {
        const QString testo = QString::fromUtf8(m_dati);
        if (testo.isEmpty()) {
            m_listener->errore(EccezioneUtente(M::m(M::HELPERURL_RISPOSTA_VUOTA)));
        } else if (m_tipoRisposta == TIPO_STRING) {
            m_listener->setDati(testo);
        } else {
            QString messaggio;
            const auto doc = HelperXML::parseSicuro(testo, &messaggio);
            if (doc)
                m_listener->setDati(QVariant::fromValue(*doc));
            else
                m_listener->errore(EccezioneUtente(M::m(M::HELPERURL_ERRORE_PARSE_XML) + QStringLiteral(": ")
                                                   + messaggio + QLatin1Char(')')));
        }
    }
    fine();
}

void HelperURL::fine()
{
    // Nothing of the request is kept; the instance goes once control is back in the loop.
    m_dati.clear();
    deleteLater();
}
