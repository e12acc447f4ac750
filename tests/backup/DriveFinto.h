// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "testlib/ServerHttpProva.h"

#include "drive/ConfigurazioneDrive.h"
#include "drive/Portachiavi.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A fake of the consent page, the token endpoint and the Drive v2 API on
// one local server, speaking the provider's wire format: PKCE is checked,
// every API call needs a valid bearer token, listings come in pages.
class DriveFinto
{
public:
    struct File
    {
        QString id;
        QString titolo;
        QString mimeType;
        QString genitore; // "root" or a folder id
        QString proprietario = QStringLiteral("me");
        bool cestinato = false;
        QByteArray contenuto;
    };

    DriveFinto();

    [[nodiscard]] ConfigurazioneDrive configurazione() const;
    ServerHttpProva &server() { return m_server; }
    ServerHttpProva &altrove() { return m_altrove; }

    QString aggiungi(File file); // returns its id
    QString aggiungiFile(const QString &titolo, const QString &genitore, const QByteArray &contenuto = {});
    QString aggiungiCartella(const QString &titolo, const QString &genitore = QStringLiteral("root"));
    [[nodiscard]] QList<File> figli(const QString &idCartella) const;
    [[nodiscard]] const QList<File> &file() const { return m_file; }

    // Knobs of the next answers.
    int perPagina = 100;
    bool prossimaApi401 = false;    // the next API call answers 401 once
    bool rifiutaRefresh = false;    // the refresh grant answers invalid_grant
    bool rifiutaCodice = false;     // the code grant answers invalid_grant
    int statoLista = 200;           // 500: the listing fails
    bool troncaDownload = false;    // announces the whole length, sends half
    bool downloadAltrove = false;   // the downloadUrl points at another host
    bool senzaDownloadUrl = false;
    bool nascondiCreate = false;    // created folders never show in a search
    int cartelleCreate = 0;
    int caricamenti = 0;

    // Every token handed out and every code, to look for them in traces.
    QStringList segreti;
    [[nodiscard]] QString refreshValido() const { return m_refresh; }

    // Plays the browser on the consent page: GET, follow the redirect to the loopback.
    static void apriNelBrowser(const QUrl &url);

private:
    RispostaHttp gestisci(const RichiestaHttp &r);
    RispostaHttp autorizza(const RichiestaHttp &r);
    RispostaHttp token(const RichiestaHttp &r);
    RispostaHttp api(const RichiestaHttp &r);
    RispostaHttp lista(const RichiestaHttp &r);
    RispostaHttp carica(const RichiestaHttp &r);
    [[nodiscard]] QJsonObject risorsa(const File &f) const;
    QString nuovoToken();

    ServerHttpProva m_server;
    ServerHttpProva m_altrove; // the other host of downloadUrl
    QList<File> m_file;
    QString m_sfida;
    QString m_redirect;
    QString m_codice;
    QString m_refresh;
    QStringList m_tokenValidi;
    int m_contatore = 0;
};

// The kept sign-in in memory, shared by every adapter of a test.
class PortachiaviMemoria : public Portachiavi
{
public:
    static QHash<QString, QString> &valori();
    static void installa();
    void leggi(const QString &nome, std::function<void(const QString &)> fatto) override;
    void scrivi(const QString &nome, const QString &valore) override { valori().insert(nome, valore); }
    void elimina(const QString &nome) override { valori().remove(nome); }
};
