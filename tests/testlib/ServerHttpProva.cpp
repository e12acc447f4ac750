// SPDX-License-Identifier: LicenseRef-Proprietary
#include "ServerHttpProva.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

namespace {
QByteArray motivoStandard(int stato)
{
    switch (stato) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Decodes a chunked body that starts at `inizio`; false while it is incomplete.
bool leggiChunked(const QByteArray &dati, qsizetype inizio, QByteArray *corpo)
{
    qsizetype pos = inizio;
    QByteArray risultato;
    for (;;) {
        const qsizetype fineRiga = dati.indexOf("\r\n", pos);
        if (fineRiga < 0)
            return false;
        QByteArray riga = dati.mid(pos, fineRiga - pos);
        if (const qsizetype pv = riga.indexOf(';'); pv >= 0)
            riga.truncate(pv);
        bool ok = false;
        const qsizetype n = riga.trimmed().toLongLong(&ok, 16);
        if (!ok || n < 0)
            return false;
        pos = fineRiga + 2;
        if (n == 0) {
            // No trailers are sent by the clients under test: expect the empty line.
            if (dati.size() < pos + 2)
                return false;
            *corpo = risultato;
            return true;
        }
        if (dati.size() < pos + n + 2)
            return false;
        risultato += dati.mid(pos, n);
        pos += n + 2;
    }
}
// Writes the pieces of one reply, one at a time with a pause between them,
// then closes the connection. It lives on the socket and dies with it.
class Scrittore : public QObject
{
public:
    Scrittore(QTcpSocket *socket, QList<QByteArray> pezzi, int pausaMs)
        : QObject(socket), m_socket(socket), m_pezzi(std::move(pezzi)), m_pausaMs(pausaMs)
    {
    }

    void prossimo()
    {
        if (m_pezzi.isEmpty()) {
            m_socket->disconnectFromHost();
            return;
        }
        m_socket->write(m_pezzi.takeFirst());
        m_socket->flush();
        QTimer::singleShot(m_pezzi.isEmpty() ? 0 : m_pausaMs, this, [this] { prossimo(); });
    }

private:
    QTcpSocket *m_socket;
    QList<QByteArray> m_pezzi;
    int m_pausaMs;
};
} // namespace

QByteArray RichiestaHttp::intestazione(const QByteArray &nome) const
{
    for (const auto &[n, v] : intestazioni)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return v;
    return QByteArray();
}

QString RichiestaHttp::soloPercorso() const
{
    const qsizetype q = percorso.indexOf('?');
    return QString::fromUtf8(q < 0 ? percorso : percorso.left(q));
}

QUrlQuery RichiestaHttp::query() const
{
    const qsizetype q = percorso.indexOf('?');
    if (q < 0)
        return QUrlQuery();
    // Form encoding may write a blank as "+": QUrlQuery keeps it, so turn it back.
    QByteArray testo = percorso.mid(q + 1);
    testo.replace('+', "%20");
    return QUrlQuery(QString::fromUtf8(testo));
}

RispostaHttp RispostaHttp::testo(int stato, const QByteArray &corpo, const QByteArray &tipo)
{
    RispostaHttp r;
    r.stato = stato;
    r.corpo = corpo;
    r.intestazioni.append({QByteArrayLiteral("Content-Type"), tipo});
    return r;
}

RispostaHttp RispostaHttp::xml(const QByteArray &corpo, int stato)
{
    return testo(stato, corpo, QByteArrayLiteral("text/xml; charset=utf-8"));
}

RispostaHttp RispostaHttp::inModo(Modo modo, const QByteArray &corpo)
{
    RispostaHttp r = xml(corpo);
    r.modo = modo;
    return r;
}

ServerHttpProva::ServerHttpProva(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("ServerHttpProva: impossibile ascoltare su 127.0.0.1: %s", qPrintable(m_server->errorString()));
    connect(m_server, &QTcpServer::newConnection, this, &ServerHttpProva::nuovaConnessione);
}

ServerHttpProva::~ServerHttpProva()
{
    chiudi();
}

quint16 ServerHttpProva::porta() const
{
    return m_server->serverPort();
}

QString ServerHttpProva::indirizzo(const QString &percorso) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(porta()).arg(percorso);
}

void ServerHttpProva::accoda(const RispostaHttp &risposta)
{
    m_coda.enqueue(risposta);
}

void ServerHttpProva::setGestore(Gestore gestore)
{
    m_gestore = std::move(gestore);
}

void ServerHttpProva::setPredefinita(const RispostaHttp &risposta)
{
    m_predefinita = risposta;
}

bool ServerHttpProva::attendiRichieste(int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return numeroRichieste() >= n; }, timeoutMs);
}

void ServerHttpProva::dimentica()
{
    m_richieste.clear();
    m_coda.clear();
}

void ServerHttpProva::chiudi()
{
    m_server->close();
    for (QTcpSocket *s : findChildren<QTcpSocket *>()) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    m_letti.clear();
}

quint16 ServerHttpProva::portaChiusa()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        qFatal("ServerHttpProva: nessuna porta libera");
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

void ServerHttpProva::nuovaConnessione()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        s->setParent(this);
        m_letti.insert(s, QByteArray());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { leggi(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_letti.remove(s);
            s->deleteLater();
        });
    }
}

void ServerHttpProva::leggi(QTcpSocket *socket)
{
    auto it = m_letti.find(socket);
    if (it == m_letti.end()) {
        socket->readAll(); // already answered: one request per connection
        return;
    }
    it.value() += socket->readAll();
    const QByteArray &dati = it.value();
    const qsizetype fineIntestazioni = dati.indexOf("\r\n\r\n");
    if (fineIntestazioni < 0)
        return;

    RichiestaHttp r;
    const QList<QByteArray> righe = dati.left(fineIntestazioni).split('\n');
    const QList<QByteArray> prima = righe.value(0).trimmed().split(' ');
    r.metodo = prima.value(0);
    r.percorso = prima.value(1);
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const QByteArray riga = righe.at(i).trimmed();
        const qsizetype dp = riga.indexOf(':');
        if (dp > 0)
            r.intestazioni.append({riga.left(dp).trimmed(), riga.mid(dp + 1).trimmed()});
    }
    const qsizetype inizioCorpo = fineIntestazioni + 4;
    if (r.intestazione("Transfer-Encoding").toLower().contains("chunked")) {
        if (!leggiChunked(dati, inizioCorpo, &r.corpo))
            return;
    } else {
        const qsizetype lunghezza = r.intestazione("Content-Length").toLongLong();
        if (dati.size() - inizioCorpo < lunghezza)
            return;
        r.corpo = dati.mid(inizioCorpo, lunghezza);
    }
    m_letti.erase(it);
    m_richieste.append(r);
    emit richiestaRicevuta(int(m_richieste.size()) - 1);
    rispondi(socket, prossimaRisposta(r));
}

RispostaHttp ServerHttpProva::prossimaRisposta(const RichiestaHttp &richiesta)
{
    if (!m_coda.isEmpty())
        return m_coda.dequeue();
    if (m_gestore)
        return m_gestore(richiesta);
    return m_predefinita;
}

void ServerHttpProva::rispondi(QTcpSocket *socket, const RispostaHttp &risposta)
{
    using Modo = RispostaHttp::Modo;
    if (risposta.modo == Modo::Silenzio)
        return;
    if (risposta.modo == Modo::Chiusura) {
        socket->abort();
        return;
    }

    QByteArray testa = "HTTP/1.1 " + QByteArray::number(risposta.stato) + ' '
                       + (risposta.motivo.isEmpty() ? motivoStandard(risposta.stato) : risposta.motivo) + "\r\n";
    for (const auto &[n, v] : risposta.intestazioni)
        testa += n + ": " + v + "\r\n";
    if (risposta.modo == Modo::Chunked)
        testa += "Transfer-Encoding: chunked\r\n";
    else if (risposta.modo != Modo::SenzaLunghezza)
        testa += "Content-Length: " + QByteArray::number(risposta.corpo.size()) + "\r\n";
    testa += "Connection: close\r\n\r\n";

    const QByteArray corpo =
        risposta.modo == Modo::Troncata ? risposta.corpo.left(risposta.troncaDopo) : risposta.corpo;
    const qsizetype blocco = risposta.blocco > 0 ? risposta.blocco : qMax<qsizetype>(corpo.size(), 1);
    auto pezzi = std::make_shared<QList<QByteArray>>();
    pezzi->append(testa);
    for (qsizetype i = 0; i < corpo.size(); i += blocco) {
        const QByteArray parte = corpo.mid(i, blocco);
        if (risposta.modo == Modo::Chunked)
            pezzi->append(QByteArray::number(parte.size(), 16) + "\r\n" + parte + "\r\n");
        else
            pezzi->append(parte);
    }
    if (risposta.modo == Modo::Chunked)
        pezzi->append(QByteArrayLiteral("0\r\n\r\n"));

    (new Scrittore(socket, std::move(*pezzi), risposta.pausaMs))->prossimo();
}
