// SPDX-License-Identifier: LicenseRef-Proprietary
#include "stats/PiwikTracker.h"

#include "common/HelperURL.h"
#include "common/Log.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "eccezioni/EccezioneUtente.h"
#include "stats/GestoreStatistiche.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <cmath>

namespace {
QString risoluzione()
{
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QScreen *schermo = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!schermo)
        return QStringLiteral("0x0");
    const qreal dpr = schermo->devicePixelRatio();
    const QSize s = schermo->size();
    return QString::number(qint64(std::floor(s.width() * dpr))) + QLatin1Char('x')
           + QString::number(qint64(std::floor(s.height() * dpr)));
}
} // namespace

PiwikTracker::PiwikTracker(const QString &server, qint32 siteId, const QString &appUrl, QNetworkAccessManager *rete)
    : m_indirizzo(server + PAGINA_TRACCIAMENTO), m_appUrl(appUrl), m_rete(rete)
{
    const QString schema = m_indirizzo.scheme().toLower();
    if (!m_indirizzo.isValid() || m_indirizzo.host().isEmpty()
        || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        throw EccezioneUtente(QStringLiteral("Indirizzo del server delle statistiche non valido"));

    const QString inizio = QString::number(Orologio::adesso() / 1000);
    m_fissi = {
        {QStringLiteral("_id"), GestoreStatistiche::getUUID()},
        {QStringLiteral("_idn"), QStringLiteral("0")},
        {QStringLiteral("_idts"), inizio},
        {QStringLiteral("_refts"), QStringLiteral("0")},
        {QStringLiteral("_viewts"), inizio},
        {QStringLiteral("idsite"), QString::number(siteId)},
        {QStringLiteral("rec"), QStringLiteral("1")},
        {QStringLiteral("apiv"), QStringLiteral("1")},
        {QStringLiteral("cookie"), QStringLiteral("1")},
        {QStringLiteral("fla"), QStringLiteral("1")},
        {QStringLiteral("res"), risoluzione()},
    };
}

QString PiwikTracker::testoRand(double frazione)
{
    const QString t = Preferenze::testoNumero(frazione);
    return t.startsWith(QLatin1String("0.")) ? t.mid(2, 6) : QString();
}

void PiwikTracker::trackPageView(const QString &pagina)
{
    const QTime ora = Orologio::adessoData().toLocalTime().time();
    Parametri p = m_fissi;
    p.append({QStringLiteral("url"), m_appUrl + pagina});
    p.append({QStringLiteral("action_name"), pagina});
    p.append({QStringLiteral("rand"), testoRand(GestoreStatistiche::casuale())});
    p.append({QStringLiteral("_idvc"), QString::number(m_visitCount)});
    p.append({QStringLiteral("h"), QString::number(ora.hour())});
    p.append({QStringLiteral("m"), QString::number(ora.minute())});
    p.append({QStringLiteral("s"), QString::number(ora.second())});
    invia(p);
    ++m_visitCount;
}

void PiwikTracker::invia(const Parametri &parametri)
{
    QNetworkAccessManager *rete = m_rete ? m_rete.data() : HelperURL::reteCondivisa();
    if (!rete)
        throw EccezioneUtente(HelperURL::ERRORE_RETE_ASSENTE);
    QUrl url = m_indirizzo;
    url.setQuery(QString::fromLatin1(HelperURL::codificaForm(parametri)), QUrl::StrictMode);
    QNetworkRequest richiesta(url);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    richiesta.setTransferTimeout(TIMEOUT_MS);
    QNetworkReply *reply = rete->get(richiesta);
    ++*m_inCorso;
    // The reply is never read: only its end is traced, and the count kept.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, inCorso = m_inCorso] {
        --*inCorso;
        const auto errore = reply->error();
        if (errore == QNetworkReply::NoError)
            qCDebug(logInvioStatistiche) << "Request sent";
        else if (errore == QNetworkReply::SslHandshakeFailedError)
            qCDebug(logInvioStatistiche) << "security error";
        else
            qCDebug(logInvioStatistiche) << "IO error";
        reply->deleteLater();
    });
}
