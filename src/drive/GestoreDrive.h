// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "drive/ConfigurazioneDrive.h"
#include "listeners/RiferimentoListener.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class AccessoDrive;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The one place that talks to the cloud drive (Drive v2 over HTTPS): sign-in,
// search, folder creation, upload and download. Every operation reports
// exactly one outcome to the listener; one operation at a time.
class GestoreDrive : public QObject
{
    Q_OBJECT

public:
    static inline const QString MIMETYPEOCTET = QStringLiteral("application/octet-stream");
    static inline const QString MIMETYPECARTELLA = QStringLiteral("application/vnd.google-apps.folder");
    static constexpr int TIPORICERCAUGUALE = 1;
    static constexpr int TIPORICERCACOMPRENDE = 2;

    static inline const QString ERRORE_AUTENTICAZIONE =
        QStringLiteral("Errore durante l'autenticazione, controllare che la connessione a internet sia attiva");
    static inline const QString ERRORE_API = QStringLiteral("Errore di API");
    static inline const QString ERRORE_METADATI = QStringLiteral("Errore durante il reperimento delle informazioni sul file");
    static inline const QString ERRORE_DOWNLOAD = QStringLiteral("Errore durante il download del file");
    static inline const QString ERRORE_SCRITTURA = QStringLiteral("Errore durante la scrittura del file ");
    static inline const QString ERRORE_SENZA_INDIRIZZO =
        QStringLiteral("Il file non può essere scaricato: non ha un indirizzo di download");
    static inline const QString ERRORE_NON_INIZIALIZZATO = QStringLiteral("Accesso al servizio non eseguito");
    // After "Errore di API: " when an answer of the service cannot be read.
    static inline const QString RISPOSTA_NON_VALIDA = QStringLiteral("risposta del servizio non valida, riprova più tardi");

    explicit GestoreDrive(QObject *parent = nullptr);
    ~GestoreDrive() override;

    void impostaAPI(const QString &clientId, const QString &clientSecret, const QString &redirectUri,
                    const QString &scopes);
    void setListener(ProgressListener *listener) { m_listener = listener; }
    void setConfigurazione(const ConfigurazioneDrive &configurazione) { m_configurazione = configurazione; }

    // The window is not needed: the consent page opens in the system browser.
    void inizializza(QObject *stage);
    // Ends a sign-in that waits for the browser with an error.
    void annullaAccesso();
    [[nodiscard]] bool isAccessoInterattivo() const;

    void cercaFile(int tipoRicerca, const QString &nome, const QString &idCartella);
    void creaCartella(const QString &nomeCartella);
    void uploadFile(const QString &file, const QString &titoloDestinazione, const QString &idParent,
                    const QString &mimeType);
    // Downloads into fileLocale; fails when fewer or more bytes arrive than listed.
    void downloadFile(const QString &fileLocale, const QString &id);

    // Query quoting of the Drive search language.
    [[nodiscard]] static QString citaQuery(const QString &testo);
    // What an HTTP status of the service means to the user, in the words that
    // follow its code in the error texts.
    [[nodiscard]] static QString descrizioneStato(int stato);

signals:
    void accessoInterattivoCambiato(bool inCorso);

private:
    using Esito = std::function<void(QNetworkReply *reply, const QByteArray &corpo)>;
    using Costruttore = std::function<QNetworkReply *(const QNetworkRequest &richiesta)>;

    [[nodiscard]] QUrl url(const QString &percorso) const;
    // Sends a request built by `invia` with the bearer token (API host only),
    // renews the access once on 401, and hands a good answer to `ok`; any
    // other failure ends the operation with `errore` (upload: its own texts).
    enum class Tipo { Api, Upload, Download };
    void chiama(const QUrl &indirizzo, const Costruttore &invia, const Esito &ok, Tipo tipo = Tipo::Api,
                bool rinnovato = false);
    // Runs `ok` once the access is granted (or renewed); a refusal ends the operation.
    void attendiAccesso(int serie, const std::function<void()> &ok);
    void elencaPagina(int serie, int tipoRicerca, const QString &nome, const QString &query,
                      const QString &pagina, const std::shared_ptr<QVariantList> &trovati, int numero);
    void scarica(int serie, const QString &fileLocale, const QUrl &indirizzo, qint64 dimensione);
    // The next operation: reports of earlier ones are ignored from now on.
    int nuovaOperazione();
    void fine(int serie, const std::function<void(ProgressListener &)> &esito);
    [[nodiscard]] static QString testoErrore(QNetworkReply *reply, const QByteArray &corpo, Tipo tipo);

    QString m_clientId;
    QString m_clientSecret;
    QString m_redirectUri;
    QString m_scopes;
    RiferimentoListener m_listener;
    ConfigurazioneDrive m_configurazione;
    QNetworkAccessManager *m_rete;
    QPointer<AccessoDrive> m_accesso;
    QByteArray m_downloadBytes;
    int m_serie = 0;
    bool m_operazioneAperta = false;
};
