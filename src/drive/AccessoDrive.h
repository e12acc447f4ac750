// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "drive/ConfigurazioneDrive.h"
#include "drive/Portachiavi.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QOAuth2AuthorizationCodeFlow;

// The sign-in to the drive: the authorisation-code grant with PKCE, the
// consent page in the system browser and the answer on a loopback port; the
// refresh token kept in protected storage so a later run signs in silently.
// No token is ever traced.
class AccessoDrive : public QObject
{
    Q_OBJECT

public:
    static inline const QString NOME_CONSERVATO = QStringLiteral("drive/refresh_token");
    static inline const QString INVALID_GRANT = QStringLiteral("invalid_grant");
    static inline const QString ANNULLATO = QStringLiteral("annullato");
    static inline const QString TESTO_ANNULLATO = QStringLiteral("Accesso annullato");
    // What follows the code of a refused sign-in: the provider's own
    // description and Qt's are English, and go to the trace.
    static inline const QString ACCESSO_NON_VALIDO =
        QStringLiteral("l'accesso concesso all'app non è più valido, accedi di nuovo");
    static inline const QString ACCESSO_NEGATO =
        QStringLiteral("accesso negato: per il backup l'app deve poter usare il Drive");
    static inline const QString APP_NON_RICONOSCIUTA =
        QStringLiteral("l'app non è riconosciuta dal servizio di accesso, aggiornala e riprova");
    static inline const QString ACCESSO_RIFIUTATO =
        QStringLiteral("il servizio di accesso ha rifiutato la richiesta, riprova più tardi");
    static inline const QString RISPOSTA_NON_VALIDA =
        QStringLiteral("risposta del servizio di accesso non valida, riprova più tardi");
    static constexpr int ATTESA_MS = 30000;

    AccessoDrive(ConfigurazioneDrive configurazione, QString clientId, QString clientSecret, QString scopes,
                 QObject *parent = nullptr);
    ~AccessoDrive() override;

    // Signs in: silently with a kept sign-in, otherwise in the browser.
    void avvia();
    // Asks the token endpoint for a new access token with the refresh token.
    void rinnova();
    // Ends a sign-in that waits for the browser, as a failure.
    void annulla();

    [[nodiscard]] QByteArray getToken() const { return m_token; }
    [[nodiscard]] bool isInterattivo() const { return m_interattivo; }

    // How the consent page is opened; the app uses the system browser.
    using ApriBrowser = std::function<void(const QUrl &)>;
    static void setApriBrowser(ApriBrowser apri);

    // The user's words for an error code of the OAuth protocol.
    [[nodiscard]] static QString descrizione(const QString &codice);

signals:
    // The consent page is open in the browser (true) or no longer (false).
    void interattivoCambiato(bool inCorso);
    void concesso();
    void fallito(const QString &codice, const QString &messaggio);

private:
    void avviaInterattivo();
    void concessoInterattivo();
    void fine(const QString &codice, const QString &messaggio);
    void setInterattivo(bool inCorso);
    void chiudiFlusso();

    ConfigurazioneDrive m_configurazione;
    QString m_clientId;
    QString m_clientSecret;
    QString m_scopes;
    std::unique_ptr<Portachiavi> m_portachiavi;
    QNetworkAccessManager *m_rete;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flusso;
    QByteArray m_verificatore;
    QByteArray m_token;
    QString m_refresh;
    bool m_interattivo = false;
    bool m_inCorso = false; // a sign-in or a renewal waits for its answer
    bool m_inAvvio = false; // the sign-in itself, not a renewal during an operation
};
