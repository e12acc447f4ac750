// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;

// Sends page views to the statistics server with the tracking API's HTTP GET.
// The fixed parameters are set once, when the tracker is made; each hit is
// fired and forgotten.
class PiwikTracker
{
public:
    using Parametri = QList<QPair<QString, QString>>;

    static inline const QString PAGINA_TRACCIAMENTO = QStringLiteral("piwik.php");
    static constexpr int TIMEOUT_MS = 30000;

    // Throws EccezioneUtente when the server address is not an http(s) address.
    PiwikTracker(const QString &server, qint32 siteId, const QString &appUrl, QNetworkAccessManager *rete = nullptr);

    void trackPageView(const QString &pagina);

    [[nodiscard]] QUrl getIndirizzo() const { return m_indirizzo; }
    [[nodiscard]] int getVisitCount() const { return m_visitCount; }
    // Hits started and not yet ended.
    [[nodiscard]] int getRichiesteInCorso() const { return *m_inCorso; }

    // The digits after "0." of a random fraction, at most six.
    [[nodiscard]] static QString testoRand(double frazione);

private:
    void invia(const Parametri &parametri);

    QUrl m_indirizzo;
    QString m_appUrl;
    Parametri m_fissi;
    int m_visitCount = 1;
    QPointer<QNetworkAccessManager> m_rete;
    std::shared_ptr<int> m_inCorso = std::make_shared<int>(0);
};
