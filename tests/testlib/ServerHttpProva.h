// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QUrlQuery>
#include <functional>

class QTcpServer;
class QTcpSocket;

// One request as the server read it off the wire.
struct RichiestaHttp
{
    QByteArray metodo;
    QByteArray percorso; // path with its query, as sent
    QList<QPair<QByteArray, QByteArray>> intestazioni;
    QByteArray corpo;

    // Value of a header, its name matched without regard to case; empty when missing.
    [[nodiscard]] QByteArray intestazione(const QByteArray &nome) const;
    [[nodiscard]] QString soloPercorso() const; // the path without the query
    [[nodiscard]] QUrlQuery query() const;      // the query, percent-decoded by QUrlQuery
};

// What the server answers to one request.
struct RispostaHttp
{
    enum class Modo {
        Completa,       // Content-Length and the whole body
        Chunked,        // Transfer-Encoding: chunked, in blocks of `blocco` bytes
        SenzaLunghezza, // no length: the body ends when the connection closes
        Troncata,       // announces the whole length, sends `troncaDopo` bytes, closes
        Silenzio,       // reads the request and never answers
        Chiusura,       // closes the connection without a byte
    };

    int stato = 200;
    QByteArray motivo; // reason phrase; a standard one when empty
    QList<QPair<QByteArray, QByteArray>> intestazioni;
    QByteArray corpo;
    Modo modo = Modo::Completa;
    qsizetype troncaDopo = 0;
    qsizetype blocco = 0; // bytes per write (and per chunk); 0 = all at once
    int pausaMs = 0;      // pause between two writes

    static RispostaHttp testo(int stato, const QByteArray &corpo,
                              const QByteArray &tipo = QByteArrayLiteral("text/plain; charset=utf-8"));
    static RispostaHttp xml(const QByteArray &corpo, int stato = 200);
    static RispostaHttp inModo(Modo modo, const QByteArray &corpo = QByteArray());
};

// A small HTTP/1.1 server for the tests, on 127.0.0.1 with a free port.
// Replies come from the queue of scripted replies, then from the handler,
// then from the default reply (200, empty body). Every request is recorded.
// Each connection serves one request and is closed after the reply.
class ServerHttpProva : public QObject
{
    Q_OBJECT

public:
    using Gestore = std::function<RispostaHttp(const RichiestaHttp &)>;

    explicit ServerHttpProva(QObject *parent = nullptr);
    ~ServerHttpProva() override;

    [[nodiscard]] quint16 porta() const;
    // "http://127.0.0.1:<port>" followed by the path (which starts with "/").
    [[nodiscard]] QString indirizzo(const QString &percorso = QStringLiteral("/")) const;

    void accoda(const RispostaHttp &risposta);
    void setGestore(Gestore gestore);
    void setPredefinita(const RispostaHttp &risposta);

    [[nodiscard]] QList<RichiestaHttp> richieste() const { return m_richieste; }
    [[nodiscard]] int numeroRichieste() const { return int(m_richieste.size()); }
    // Spins the event loop until at least n requests were recorded.
    bool attendiRichieste(int n, int timeoutMs = 10000);
    void dimentica(); // drops recorded requests and scripted replies

    // Stops listening and drops every open connection.
    void chiudi();

    // A port of 127.0.0.1 on which nothing listens (taken and released at once).
    static quint16 portaChiusa();

signals:
    void richiestaRicevuta(int indice);

private:
    void nuovaConnessione();
    void leggi(QTcpSocket *socket);
    void rispondi(QTcpSocket *socket, const RispostaHttp &risposta);
    RispostaHttp prossimaRisposta(const RichiestaHttp &richiesta);

    QTcpServer *m_server;
    QList<RichiestaHttp> m_richieste;
    QQueue<RispostaHttp> m_coda;
    Gestore m_gestore;
    RispostaHttp m_predefinita;
    QHash<QTcpSocket *, QByteArray> m_letti; // bytes of the request not yet complete
};

Q_DECLARE_METATYPE(RispostaHttp)
