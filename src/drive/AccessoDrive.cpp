// SPDX-License-Identifier: LicenseRef-Proprietary
#include "drive/AccessoDrive.h"

#include "common/HelperURL.h"
#include "common/Log.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>

namespace {
AccessoDrive::ApriBrowser &apriBrowser()
{
    static AccessoDrive::ApriBrowser apri;
    return apri;
}

QByteArray base64Url(const QByteArray &dati)
{
    return dati.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The error code of a token endpoint's answer and the user's words for it;
// the endpoint's and Qt's own go to the trace (never the body: it may hold a token).
QPair<QString, QString> erroreToken(QNetworkReply *reply, const QByteArray &corpo)
{
    QJsonParseError lettura;
    const QJsonObject o = QJsonDocument::fromJson(corpo, &lettura).object();
    const QString codice = o.value(QLatin1String("error")).toString();
    const int stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(logRete).noquote() << "DRIVE: risposta del servizio di accesso:" << stato << codice
                               << o.value(QLatin1String("error_description")).toString() << reply->errorString()
                               << (lettura.error == QJsonParseError::NoError ? QString() : lettura.errorString());
    if (!codice.isEmpty())
        return {codice, AccessoDrive::descrizione(codice)};
    if (stato > 0)
        return {QString::number(stato), AccessoDrive::RISPOSTA_NON_VALIDA};
    return {QString::number(int(reply->error())), HelperURL::descrizioneErrore(int(reply->error()))};
}
} // namespace

AccessoDrive::AccessoDrive(ConfigurazioneDrive configurazione, QString clientId, QString clientSecret,
                           QString scopes, QObject *parent)
    : QObject(parent), m_configurazione(std::move(configurazione)), m_clientId(std::move(clientId)),
      m_clientSecret(std::move(clientSecret)), m_scopes(std::move(scopes)), m_portachiavi(Portachiavi::crea()),
      m_rete(new QNetworkAccessManager(this))
{
    // Qt reports no signal when the token endpoint refuses the code: read
    // its answer here.
    connect(m_rete, &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        if (!m_flusso || reply->url() != m_configurazione.token || !m_interattivo)
            return;
        const int stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && stato < 400)
            return;
        const QByteArray dati = reply->peek(reply->bytesAvailable());
        const auto [codice, messaggio] = erroreToken(reply, dati);
        QTimer::singleShot(0, this, [this, codice, messaggio] { fine(codice, messaggio); });
    });
}

AccessoDrive::~AccessoDrive() = default;

void AccessoDrive::setApriBrowser(ApriBrowser apri)
{
    apriBrowser() = std::move(apri);
}

QString AccessoDrive::descrizione(const QString &codice)
{
    if (codice == INVALID_GRANT)
        return ACCESSO_NON_VALIDO;
    if (codice == QLatin1String("access_denied"))
        return ACCESSO_NEGATO;
    if (codice == QLatin1String("invalid_client") || codice == QLatin1String("unauthorized_client"))
        return APP_NON_RICONOSCIUTA;
    return ACCESSO_RIFIUTATO;
}

void AccessoDrive::avvia()
{
    m_inCorso = true;
    m_inAvvio = true;
    QPointer<AccessoDrive> io(this);
    m_portachiavi->leggi(NOME_CONSERVATO, [io](const QString &conservato) {
        if (!io || !io->m_inAvvio)
            return;
        io->m_refresh = conservato;
        if (conservato.isEmpty())
            io->avviaInterattivo();
        else
            io->rinnova();
    });
}

void AccessoDrive::rinnova()
{
    m_inCorso = true;
    if (m_refresh.isEmpty()) {
        fine(INVALID_GRANT, QStringLiteral("Nessun accesso conservato"));
        return;
    }
    QUrlQuery corpo;
    corpo.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    corpo.addQueryItem(QStringLiteral("refresh_token"), m_refresh);
    corpo.addQueryItem(QStringLiteral("client_id"), m_clientId);
    corpo.addQueryItem(QStringLiteral("client_secret"), m_clientSecret);
    QNetworkRequest richiesta(m_configurazione.token);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    richiesta.setTransferTimeout(ATTESA_MS);
    QNetworkReply *reply = m_rete->post(richiesta, corpo.toString(QUrl::FullyEncoded).toUtf8());
    const bool inAvvio = m_inAvvio;
    connect(reply, &QNetworkReply::finished, this, [this, reply, inAvvio] {
        reply->deleteLater();
        const QByteArray dati = reply->readAll();
        const QJsonObject o = QJsonDocument::fromJson(dati).object();
        const QString token = o.value(QLatin1String("access_token")).toString();
        if (reply->error() == QNetworkReply::NoError && !token.isEmpty()) {
            m_token = token.toUtf8();
            const QString nuovo = o.value(QLatin1String("refresh_token")).toString();
            if (!nuovo.isEmpty() && nuovo != m_refresh) {
                m_refresh = nuovo;
                m_portachiavi->scrivi(NOME_CONSERVATO, m_refresh);
            }
            qCDebug(logRete) << "DRIVE: accesso rinnovato";
            m_inCorso = false;
            m_inAvvio = false;
            emit concesso();
            return;
        }
        const auto [codice, messaggio] = erroreToken(reply, dati);
        if (codice == INVALID_GRANT) {
            // The provider no longer accepts the kept sign-in: forget it, so
            // the next sign-in asks the user again.
            qCDebug(logRete) << "DRIVE: accesso conservato rifiutato, dimenticato";
            m_refresh.clear();
            m_portachiavi->elimina(NOME_CONSERVATO);
            if (inAvvio) {
                avviaInterattivo();
                return;
            }
        }
        fine(codice, messaggio);
    });
}

void AccessoDrive::avviaInterattivo()
{
    chiudiFlusso();
    auto *flusso = new QOAuth2AuthorizationCodeFlow(m_rete, this);
    m_flusso = flusso;
    flusso->setAuthorizationUrl(m_configurazione.autorizzazione);
    flusso->setAccessTokenUrl(m_configurazione.token);
    flusso->setClientIdentifier(m_clientId);
    flusso->setClientIdentifierSharedKey(m_clientSecret);
    flusso->setScope(m_scopes);
    auto *risposte = new QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), 0, flusso);
    if (!risposte->isListening()) {
        fine(QStringLiteral("loopback"), QStringLiteral("Impossibile ricevere la risposta dell'accesso"));
        return;
    }
    flusso->setReplyHandler(risposte);

    QByteArray casuali(32, Qt::Uninitialized);
    for (char &c : casuali)
        c = char(QRandomGenerator::system()->bounded(256));
    m_verificatore = base64Url(casuali);
    const QString sfida = QString::fromLatin1(base64Url(QCryptographicHash::hash(m_verificatore, QCryptographicHash::Sha256)));
    flusso->setModifyParametersFunction([this, sfida](QAbstractOAuth::Stage fase, QMultiMap<QString, QVariant> *p) {
        if (fase == QAbstractOAuth::Stage::RequestingAuthorization) {
            p->insert(QStringLiteral("code_challenge"), sfida);
            p->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            // Without these the provider gives no refresh token to keep.
            p->insert(QStringLiteral("access_type"), QStringLiteral("offline"));
            p->insert(QStringLiteral("prompt"), QStringLiteral("consent"));
        } else if (fase == QAbstractOAuth::Stage::RequestingAccessToken) {
            p->insert(QStringLiteral("code_verifier"), QString::fromLatin1(m_verificatore));
            // Qt 6.4 hands the code on percent-encoded twice: undo one.
            const QByteArray tenuto = p->value(QStringLiteral("code")).toString().toLatin1();
            const QString vero = QUrl::fromPercentEncoding(QUrl::fromPercentEncoding(tenuto).toLatin1());
            p->replace(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(vero)));
        }
    });
    connect(flusso, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &url) {
        setInterattivo(true);
        if (apriBrowser())
            apriBrowser()(url);
        else
            QDesktopServices::openUrl(url);
    });
    connect(flusso, &QAbstractOAuth::granted, this, [this] { concessoInterattivo(); });
    connect(flusso, &QAbstractOAuth2::error, this, [this](const QString &errore, const QString &testo, const QUrl &) {
        qCDebug(logRete).noquote() << "DRIVE: accesso rifiutato dal servizio:" << errore << testo;
        fine(errore, descrizione(errore));
    });
    flusso->grant();
}

void AccessoDrive::concessoInterattivo()
{
    if (!m_flusso)
        return;
    m_token = m_flusso->token().toUtf8();
    m_refresh = m_flusso->refreshToken();
    if (!m_refresh.isEmpty())
        m_portachiavi->scrivi(NOME_CONSERVATO, m_refresh);
    qCDebug(logRete) << "DRIVE: accesso concesso";
    chiudiFlusso();
    m_inCorso = false;
    m_inAvvio = false;
    setInterattivo(false);
    emit concesso();
}

void AccessoDrive::annulla()
{
    if (!m_inCorso)
        return;
    fine(ANNULLATO, TESTO_ANNULLATO);
}

void AccessoDrive::fine(const QString &codice, const QString &messaggio)
{
    // The flow and the token answer may both report one failure.
    if (!m_inCorso)
        return;
    qCDebug(logRete).noquote() << QStringLiteral("DRIVE: accesso non riuscito: ") + codice;
    chiudiFlusso();
    m_inCorso = false;
    m_inAvvio = false;
    setInterattivo(false);
    emit fallito(codice, messaggio);
}

void AccessoDrive::setInterattivo(bool inCorso)
{
    if (m_interattivo == inCorso)
        return;
    m_interattivo = inCorso;
    emit interattivoCambiato(inCorso);
}

void AccessoDrive::chiudiFlusso()
{
    if (m_flusso) {
        // The loopback port closes with it.
        m_flusso->disconnect(this);
        m_flusso->deleteLater();
    }
    m_flusso = nullptr;
    m_verificatore.clear();
}
