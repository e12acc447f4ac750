// SPDX-License-Identifier: LicenseRef-Proprietary
#include "DriveFinto.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

namespace {
RispostaHttp json(int stato, const QJsonObject &o)
{
    return RispostaHttp::testo(stato, QJsonDocument(o).toJson(QJsonDocument::Compact),
                               QByteArrayLiteral("application/json; charset=UTF-8"));
}

RispostaHttp erroreApi(int stato, const QString &messaggio)
{
    return json(stato, {{QStringLiteral("error"),
                         QJsonObject{{QStringLiteral("code"), stato}, {QStringLiteral("message"), messaggio}}}});
}

QUrlQuery modulo(const QByteArray &corpo)
{
    QByteArray c = corpo;
    c.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(c));
}

// The quoted values of the search language, unquoted.
QString valore(const QString &q, const QString &prima)
{
    const QRegularExpression re(QRegularExpression::escape(prima) + QStringLiteral(" '((?:[^'\\\\]|\\\\.)*)'"));
    const auto m = re.match(q);
    if (!m.hasMatch())
        return QString();
    QString v = m.captured(1);
    v.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    v.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return v;
}

QString genitoreInQuery(const QString &q)
{
    const QRegularExpression re(QStringLiteral("'((?:[^'\\\\]|\\\\.)*)' in parents"));
    const auto m = re.match(q);
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

DriveFinto::DriveFinto()
{
    m_server.setGestore([this](const RichiestaHttp &r) { return gestisci(r); });
    m_altrove.setGestore([this](const RichiestaHttp &r) {
        const QString id = r.soloPercorso().section(QLatin1Char('/'), -1);
        for (const File &f : m_file)
            if (f.id == id)
                return RispostaHttp::testo(200, f.contenuto, QByteArrayLiteral("application/octet-stream"));
        return erroreApi(404, QStringLiteral("not found"));
    });
}

ConfigurazioneDrive DriveFinto::configurazione() const
{
    ConfigurazioneDrive c;
    c.autorizzazione = QUrl(m_server.indirizzo(QStringLiteral("/authorize")));
    c.token = QUrl(m_server.indirizzo(QStringLiteral("/token")));
    c.api = QUrl(m_server.indirizzo());
    c.api.setPath(QString());
    c.clientId = QStringLiteral("studio-app");
    c.clientSecret = QStringLiteral("segreto-cliente");
    return c;
}

QString DriveFinto::aggiungi(File file)
{
    if (file.id.isEmpty())
        file.id = QStringLiteral("id-%1").arg(++m_contatore);
    m_file << file;
    return file.id;
}

QString DriveFinto::aggiungiFile(const QString &titolo, const QString &genitore, const QByteArray &contenuto)
{
    File f;
    f.titolo = titolo;
    f.mimeType = QStringLiteral("application/octet-stream");
    f.genitore = genitore;
    f.contenuto = contenuto;
    return aggiungi(f);
}

QString DriveFinto::aggiungiCartella(const QString &titolo, const QString &genitore)
{
    File f;
    f.titolo = titolo;
    f.mimeType = QStringLiteral("application/vnd.google-apps.folder");
    f.genitore = genitore;
    return aggiungi(f);
}

QList<DriveFinto::File> DriveFinto::figli(const QString &idCartella) const
{
    QList<File> r;
    for (const File &f : m_file)
        if (f.genitore == idCartella)
            r << f;
    return r;
}

void DriveFinto::apriNelBrowser(const QUrl &url)
{
    // A browser of its own, alive until the loopback page has answered.
    auto *browser = new QNetworkAccessManager();
    QNetworkReply *reply = browser->get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, browser, [browser, reply] {
        reply->deleteLater();
        browser->deleteLater();
    });
}

QString DriveFinto::nuovoToken()
{
    const QString t = QStringLiteral("at-%1-segreto").arg(++m_contatore);
    m_tokenValidi << t;
    segreti << t;
    return t;
}

RispostaHttp DriveFinto::gestisci(const RichiestaHttp &r)
{
    const QString percorso = r.soloPercorso();
    if (percorso == QLatin1String("/authorize"))
        return autorizza(r);
    if (percorso == QLatin1String("/token"))
        return token(r);
    return api(r);
}

RispostaHttp DriveFinto::autorizza(const RichiestaHttp &r)
{
    const QUrlQuery q = r.query();
    if (q.queryItemValue(QStringLiteral("response_type")) != QLatin1String("code")
        || q.queryItemValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256")
        || q.queryItemValue(QStringLiteral("code_challenge")).isEmpty())
        return RispostaHttp::testo(400, "bad authorization request");
    m_sfida = q.queryItemValue(QStringLiteral("code_challenge"));
    m_redirect = q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    // A code with the characters real codes have.
    m_codice = QStringLiteral("4/0Ab+c=%1").arg(++m_contatore);
    segreti << m_codice;
    QUrl destinazione(m_redirect);
    QUrlQuery risposta;
    risposta.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(m_codice)));
    risposta.addQueryItem(QStringLiteral("state"), q.queryItemValue(QStringLiteral("state")));
    destinazione.setQuery(risposta);
    RispostaHttp h;
    h.stato = 302;
    h.intestazioni << qMakePair(QByteArrayLiteral("Location"), destinazione.toEncoded());
    return h;
}

RispostaHttp DriveFinto::token(const RichiestaHttp &r)
{
    const QUrlQuery f = modulo(r.corpo);
    const QString tipo = f.queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded);
    const QJsonObject rifiuto{{QStringLiteral("error"), QStringLiteral("invalid_grant")},
                              {QStringLiteral("error_description"), QStringLiteral("Bad Request")}};
    if (tipo == QLatin1String("authorization_code")) {
        const QString codice = f.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        const QByteArray verificatore = f.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded).toLatin1();
        const QString calcolata = QString::fromLatin1(QCryptographicHash::hash(verificatore, QCryptographicHash::Sha256)
                                                          .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        if (rifiutaCodice || codice != m_codice || calcolata != m_sfida
            || f.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded) != m_redirect)
            return json(400, rifiuto);
        m_codice.clear();
        m_refresh = QStringLiteral("rt-%1-segreto").arg(++m_contatore);
        segreti << m_refresh;
        return json(200, {{QStringLiteral("access_token"), nuovoToken()},
                          {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                          {QStringLiteral("expires_in"), 3600},
                          {QStringLiteral("refresh_token"), m_refresh}});
    }
    if (tipo == QLatin1String("refresh_token")) {
        if (rifiutaRefresh || f.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded) != m_refresh)
            return json(400, rifiuto);
        return json(200, {{QStringLiteral("access_token"), nuovoToken()},
                          {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                          {QStringLiteral("expires_in"), 3600}});
    }
    return json(400, {{QStringLiteral("error"), QStringLiteral("unsupported_grant_type")}});
}

QJsonObject DriveFinto::risorsa(const File &f) const
{
    QJsonObject o{{QStringLiteral("kind"), QStringLiteral("drive#file")},
                  {QStringLiteral("id"), f.id},
                  {QStringLiteral("title"), f.titolo},
                  {QStringLiteral("mimeType"), f.mimeType}};
    if (!f.mimeType.startsWith(QLatin1String("application/vnd.google-apps"))) {
        o.insert(QStringLiteral("fileSize"), QString::number(f.contenuto.size()));
        if (!senzaDownloadUrl) {
            const ServerHttpProva &host = downloadAltrove ? m_altrove : m_server;
            o.insert(QStringLiteral("downloadUrl"), host.indirizzo(QStringLiteral("/scarica/") + f.id));
        }
    }
    return o;
}

RispostaHttp DriveFinto::api(const RichiestaHttp &r)
{
    const QString bearer = QString::fromLatin1(r.intestazione("Authorization"));
    if (prossimaApi401 || !bearer.startsWith(QLatin1String("Bearer "))
        || !m_tokenValidi.contains(bearer.mid(7))) {
        prossimaApi401 = false;
        return erroreApi(401, QStringLiteral("Invalid Credentials"));
    }
    const QString percorso = r.soloPercorso();
    if (r.metodo == "GET" && percorso == QLatin1String("/drive/v2/files"))
        return lista(r);
    if (r.metodo == "POST" && percorso == QLatin1String("/drive/v2/files")) {
        const QJsonObject m = QJsonDocument::fromJson(r.corpo).object();
        File f;
        f.titolo = m.value(QLatin1String("title")).toString();
        f.mimeType = m.value(QLatin1String("mimeType")).toString();
        f.genitore = QStringLiteral("root");
        if (nascondiCreate)
            f.proprietario = QStringLiteral("altri");
        ++cartelleCreate;
        aggiungi(f);
        return json(200, risorsa(m_file.last()));
    }
    if (r.metodo == "POST" && percorso == QLatin1String("/upload/drive/v2/files"))
        return carica(r);
    if (r.metodo == "GET" && percorso.startsWith(QLatin1String("/drive/v2/files/"))) {
        const QString id = QUrl::fromPercentEncoding(percorso.mid(16).toUtf8());
        for (const File &f : m_file)
            if (f.id == id)
                return json(200, risorsa(f));
        return erroreApi(404, QStringLiteral("File not found: ") + id);
    }
    if (r.metodo == "GET" && percorso.startsWith(QLatin1String("/scarica/"))) {
        const QString id = percorso.mid(9);
        for (const File &f : m_file) {
            if (f.id != id)
                continue;
            RispostaHttp h = RispostaHttp::testo(200, f.contenuto, QByteArrayLiteral("application/octet-stream"));
            if (troncaDownload) {
                h.modo = RispostaHttp::Modo::Troncata;
                h.troncaDopo = f.contenuto.size() / 2;
            }
            return h;
        }
        return erroreApi(404, QStringLiteral("File not found: ") + id);
    }
    return erroreApi(404, QStringLiteral("Not Found"));
}

RispostaHttp DriveFinto::lista(const RichiestaHttp &r)
{
    if (statoLista != 200)
        return erroreApi(statoLista, QStringLiteral("Backend Error"));
    const QUrlQuery query = r.query();
    const QString q = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    const QString genitore = genitoreInQuery(q);
    const QString uguale = valore(q, QStringLiteral("title ="));
    const QString contiene = valore(q, QStringLiteral("title contains"));
    const QString tipo = valore(q, QStringLiteral("mimeType ="));
    const bool mio = q.contains(QLatin1String("'me' in owners"));
    const bool nonCestinati = q.contains(QLatin1String("trashed = false"));
    QList<File> scelti;
    for (const File &f : m_file) {
        // The provider matches titles without regard to case.
        if ((!genitore.isEmpty() && f.genitore != genitore) || (!tipo.isEmpty() && f.mimeType != tipo)
            || (mio && f.proprietario != QLatin1String("me")) || (nonCestinati && f.cestinato)
            || (!uguale.isEmpty() && f.titolo.compare(uguale, Qt::CaseInsensitive) != 0)
            || (!contiene.isEmpty() && !f.titolo.contains(contiene, Qt::CaseInsensitive)))
            continue;
        scelti << f;
    }
    const int inizio = query.queryItemValue(QStringLiteral("pageToken")).toInt();
    QJsonArray items;
    for (int i = inizio; i < scelti.size() && i < inizio + perPagina; ++i)
        items.append(risorsa(scelti.at(i)));
    QJsonObject o{{QStringLiteral("kind"), QStringLiteral("drive#fileList")}, {QStringLiteral("items"), items}};
    if (inizio + perPagina < scelti.size())
        o.insert(QStringLiteral("nextPageToken"), QString::number(inizio + perPagina));
    return json(200, o);
}

RispostaHttp DriveFinto::carica(const RichiestaHttp &r)
{
    if (r.query().queryItemValue(QStringLiteral("uploadType")) != QLatin1String("multipart"))
        return erroreApi(400, QStringLiteral("uploadType"));
    const QByteArray tipo = r.intestazione("Content-Type");
    const qsizetype b = tipo.indexOf("boundary=");
    if (!tipo.startsWith("multipart/related") || b < 0)
        return erroreApi(400, QStringLiteral("Content-Type"));
    const QByteArray confine = "--" + tipo.mid(b + 9);
    // Parts: metadata, content, each after its headers and a blank line.
    QList<QByteArray> pezzi;
    qsizetype pos = r.corpo.indexOf(confine);
    while (pos >= 0) {
        const qsizetype prossimo = r.corpo.indexOf(confine, pos + confine.size());
        if (prossimo < 0)
            break;
        QByteArray pezzo = r.corpo.mid(pos + confine.size(), prossimo - pos - confine.size());
        const qsizetype corpo = pezzo.indexOf("\r\n\r\n");
        pezzi << pezzo.mid(corpo + 4).chopped(2); // without the CRLF before the next boundary
        pos = prossimo;
    }
    if (pezzi.size() != 2)
        return erroreApi(400, QStringLiteral("multipart"));
    const QJsonObject m = QJsonDocument::fromJson(pezzi.at(0)).object();
    File f;
    f.titolo = m.value(QLatin1String("title")).toString();
    f.mimeType = m.value(QLatin1String("mimeType")).toString();
    f.genitore = m.value(QLatin1String("parents")).toArray().at(0).toObject().value(QLatin1String("id")).toString();
    f.contenuto = pezzi.at(1);
    if (m.value(QLatin1String("description")).toString() != f.titolo)
        return erroreApi(400, QStringLiteral("description"));
    ++caricamenti;
    aggiungi(f);
    return json(200, risorsa(m_file.last()));
}

QHash<QString, QString> &PortachiaviMemoria::valori()
{
    static QHash<QString, QString> v;
    return v;
}

void PortachiaviMemoria::installa()
{
    valori().clear();
    Portachiavi::setFabbrica([] { return std::make_unique<PortachiaviMemoria>(); });
}

void PortachiaviMemoria::leggi(const QString &nome, std::function<void(const QString &)> fatto)
{
    // Later, as the real store answers.
    const QString v = valori().value(nome);
    QTimer::singleShot(0, [fatto = std::move(fatto), v] { fatto(v); });
}
