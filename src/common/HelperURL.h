// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/RiferimentoListener.h"

#include <QByteArray>
#include <QDomDocument>
#include <QHttpMultiPart>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// A request prepared by the caller: what getXMLdaRequest sends.
struct RichiestaPreparata
{
    QNetworkRequest richiesta;
    QByteArray metodo = QByteArrayLiteral("POST");
    QByteArray corpo;
    std::unique_ptr<QHttpMultiPart> multiParte; // the body instead of `corpo` when set
};

// One HTTP request whose outcome goes to a ProgressListener. Make it with new:
// it deletes itself after its last report. Deleting it earlier cancels the
// request without any further report.
class HelperURL : public QObject
{
    Q_OBJECT

public:
    static inline const QString TIPO_XML = QStringLiteral("TIPO_XML");
    static inline const QString TIPO_STRING = QStringLiteral("TIPO_STRING");

    // Every failure of the transport carries the code 2032, by which the sync
    // recognises a server it cannot reach.
    static inline const QString ERRORE_TRASMISSIONE = QStringLiteral("Errore di trasmissione #2032");
    static inline const QString ERRORE_TEMPO_SCADUTO = QStringLiteral("nessuna risposta dal server entro %1 secondi");
    static inline const QString ERRORE_RISPOSTA_TROPPO_GRANDE =
        QStringLiteral("La risposta del server supera il limite di %1 MiB");
    static inline const QString ERRORE_RICHIESTA_IN_CORSO = QStringLiteral("Una richiesta è già in corso");
    static inline const QString ERRORE_DOCUMENTO_MANCANTE = QStringLiteral("Nessun documento XML da inviare");
    static inline const QString ERRORE_RETE_ASSENTE = QStringLiteral("Rete non disponibile");
    // A secure connection refused (a certificate not trusted, most often):
    // not a server out of reach, so it carries no 2032.
    static inline const QString ERRORE_CONNESSIONE_SICURA =
        QStringLiteral("Connessione sicura non riuscita: il server non ha presentato un certificato valido. "
                       "Controlla l'indirizzo del server e la data del dispositivo, poi riprova.");

    static constexpr int TIMEOUT_DEFAULT_MS = 60000;
    static constexpr qint64 LIMITE_RISPOSTA_DEFAULT = 32LL * 1024 * 1024;

    // The manager to use; the shared one of the app when none is given.
    explicit HelperURL(QNetworkAccessManager *rete = nullptr);
    ~HelperURL() override;

    void setListener(ProgressListener *listener);
    [[nodiscard]] QString getTipoRisposta() const { return m_tipoRisposta; }
    void setTipoRisposta(const QString &tipo) { m_tipoRisposta = tipo; }

    void getXMLdaXML(const QString &indirizzo, const QDomDocument &documento);
    void getXMLdaXML(const QString &indirizzo, const QDomElement &elemento);
    void getStringdaString(const QString &indirizzo, const QString &testo);
    void getXMLdaParametriPOST(const QString &indirizzo, const QStringList &nomi, const QStringList &valori);
    void getXMLdaParametriPOST2(const QString &indirizzo, const QStringList &nomi, const QStringList &valori);
    // The request carries its own address; `indirizzo` is not read.
    void getXMLdaRequest(const QString &indirizzo, RichiestaPreparata richiesta);
    void downloadFile(const QString &file, const QString &indirizzo, bool escludiDaBackup = true,
                      std::optional<RichiestaPreparata> richiesta = std::nullopt);

    // The manager shared by the app's requests (made on first use, owned by the application).
    static QNetworkAccessManager *reteCondivisa();
    // Quiet time (no byte moving) after which a request is given up, at least 1 ms.
    static void setTimeout(int ms);
    // Largest reply body accepted; a larger one is cut off and reported as a failure.
    static void setLimiteRisposta(qint64 byte);
    static void resetPerTest();

    // The Italian words for a transport failure; Qt's own text goes to the trace.
    [[nodiscard]] static QString descrizioneErrore(int codice);

    // Name/value pairs in application/x-www-form-urlencoded form.
    [[nodiscard]] static QByteArray codificaForm(const QList<QPair<QString, QString>> &coppie);

private:
    enum class Esito { Testo, Download };

    static QList<QPair<QString, QString>> coppie(const QStringList &nomi, const QStringList &valori);
    void avvia(RichiestaPreparata richiesta, Esito esito);
    void segnalaStato();
    void progresso(qint64 ricevuti, qint64 totale);
    void leggiDati();
    void concludi();
    void interrompi(bool scaduto);
    void fine();
    void erroreSubito(const QString &messaggio);

    QPointer<QNetworkAccessManager> m_rete;
    RiferimentoListener m_listener;
    QString m_tipoRisposta = TIPO_XML;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    Esito m_esito = Esito::Testo;
    QString m_fileDownload;
    QByteArray m_dati;
    QString m_erroreSicurezza;
    bool m_statoSegnalato = false;
    bool m_scaduto = false;
    bool m_troppoGrande = false;
    bool m_finito = false;
};
