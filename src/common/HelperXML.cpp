// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperXML.h"

#include "common/HelperFile.h"
#include "common/HelperNumber.h"

#include "M.h"
#include "common/HelperURL.h"
#include "common/HtmlEntities.h"
#include "eccezioni/EccezioneUtente.h"
#include "listeners/RiferimentoListener.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>

namespace {
// The children of the name, in document order: elements only, exact name.
template<typename F>
void perOgniFiglio(const QDomElement &elemento, const QString &nome, F &&f)
{
    for (QDomNode n = elemento.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        if (e.tagName() == nome && !f(e))
            return;
    }
}

bool isNumeroDecimale(QStringView t)
{
    // [sign] digits [. digits] [exponent], with at least one digit in the mantissa.
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto cifra = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype cifre = 0;
    while (cifra(i)) {
        ++i;
        ++cifre;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (cifra(i)) {
            ++i;
            ++cifre;
        }
    }
    if (cifre == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (!cifra(i))
            return false;
        while (cifra(i))
            ++i;
    }
    return i == n;
}

// A character XML 1.0 can hold: tab, line feed, carriage return, and from the
// space on, except U+FFFE and U+FFFF; a surrogate only as part of a pair.
bool isCarattereXML(char16_t c)
{
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// The text without the characters a document cannot hold: one of them,
// pasted into a record, made every posted message unreadable to the peer.
QString testoAmmesso(const QString &testo)
{
    const qsizetype n = testo.size();
    auto ammesso = [&](qsizetype i) {
        const char16_t c = testo.at(i).unicode();
        if (QChar::isHighSurrogate(c))
            return i + 1 < n && QChar::isLowSurrogate(testo.at(i + 1).unicode());
        if (QChar::isLowSurrogate(c))
            return i > 0 && QChar::isHighSurrogate(testo.at(i - 1).unicode());
        return isCarattereXML(c);
    };
    qsizetype i = 0;
    while (i < n && ammesso(i))
        ++i;
    if (i == n)
        return testo;
    QString r;
    r.reserve(n);
    r.append(QStringView(testo).left(i));
    for (; i < n; ++i)
        if (ammesso(i))
            r.append(testo.at(i));
    return r;
}

// The text of a file that arrived, parsed as the whole-file forms report it.
QDomDocument documentoDaFile(const QString &testo)
{
    QString errore;
    auto doc = HelperXML::parseSicuro(testo, &errore);
    if (!doc)
        throw EccezioneUtente(M::m(M::ERRORE_XML_CORROTTO) + QStringLiteral(": ") + errore);
    return *doc;
}

// Turns the text that an HelperURL fetched into a document for the caller's
// listener. It is a child of the HelperURL, so it goes when that goes.
class CaricatoreXML final : public QObject, public ProgressListener
{
public:
    CaricatoreXML(QObject *padre, ProgressListener *destinatario) : QObject(padre), m_destinatario(destinatario) {}

    void completato() override { m_destinatario->completato(); }
    void errore(const EccezioneUtente &e) override { m_destinatario->errore(e); }
    void percentuale(quint32 valore) override { m_destinatario->percentuale(valore); }
    void info(const QString &testo) override { m_destinatario->info(testo); }
    void popupOk(const QString &testo) override { m_destinatario->popupOk(testo); }
    void richiedi(const QString &domanda, Risposta risposta) override
    {
        m_destinatario->richiedi(domanda, std::move(risposta));
    }
    void setDati(const QVariant &dati) override
    {
        try {
            const QDomDocument doc = documentoDaFile(dati.toString());
            m_destinatario->setDati(QVariant::fromValue(doc));
        } catch (const EccezioneUtente &e) {
            m_destinatario->errore(e);
        }
    }

private:
    RiferimentoListener m_destinatario;
};
} // namespace

QString HelperXML::getString(const QDomElement &elemento, const QString &nome, const QString &predefinito)
{
    const QDomElement figlio = getFiglioXML(elemento, nome);
    if (figlio.isNull())
        return predefinito;
    return HtmlEntities::decode(figlio.text());
}

double HelperXML::getNumber(const QDomElement &elemento, const QString &nome, double predefinito)
{
    const QDomElement figlio = getFiglioXML(elemento, nome);
    if (figlio.isNull())
        return predefinito;
    return leggiNumero(figlio.text());
}

qint32 HelperXML::getInt(const QDomElement &elemento, const QString &nome)
{
    return leggiInt(getString(elemento, nome));
}

bool HelperXML::getBoolean(const QDomElement &elemento, const QString &nome, bool predefinito)
{
    const QString t = getString(elemento, nome);
    if (t == QLatin1String("1") || t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false"))
        return false;
    return predefinito;
}

QDateTime HelperXML::getDate(const QDomElement &elemento, const QString &nome, double predefinito)
{
    const double ms = getNumber(elemento, nome, predefinito);
    // The range of a date-time: 10^8 days either side of the epoch.
    constexpr double LIMITE = 8.64e15;
    if (!std::isfinite(ms) || std::fabs(ms) > LIMITE)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(ms)));
}

QList<QDomElement> HelperXML::getListaElementi(int, const QDomElement &elemento, const QString &nome)
{
    QList<QDomElement> lista;
    perOgniFiglio(elemento, nome, [&](const QDomElement &e) {
        lista.append(e);
        return true;
    });
    return lista;
}

QDomElement HelperXML::getFiglioXML(const QDomElement &elemento, const QString &nome)
{
    // Of several children of the name, the first one counts.
    QDomElement trovato;
    perOgniFiglio(elemento, nome, [&](const QDomElement &e) {
        trovato = e;
        return false;
    });
    return trovato;
}

QStringList HelperXML::getMultiString(const QDomElement &elemento, const QString &nome)
{
    QStringList lista;
    perOgniFiglio(elemento, nome, [&](const QDomElement &e) {
        lista.append(HtmlEntities::decode(e.text()));
        return true;
    });
    return lista;
}

void HelperXML::aggiungi(QDomDocument &documento, QDomElement &elemento, const QString &nome, const QString &testo)
{
    QDomElement figlio = documento.createElement(nome);
    figlio.appendChild(documento.createTextNode(testoAmmesso(testo)));
    elemento.appendChild(figlio);
}

double HelperXML::leggiNumero(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0;
    if (!isNumeroDecimale(t))
        return std::numeric_limits<double>::quiet_NaN();
    // Beyond the range of a double the C locale gives an infinity or 0, as the
    // value written means; "ok" is false then and is not needed.
    bool ok = false;
    return QLocale::c().toDouble(t, &ok);
}

qint32 HelperXML::leggiInt(const QString &testo)
{
    const double v = leggiNumero(testo);
    if (!std::isfinite(v))
        return 0;
    return qint32(HelperNumber::avvolgi32(v));
}

std::optional<QDomDocument> HelperXML::parseSicuro(const QString &testo, QString *errore)
{
    // A first pass with the stream reader refuses a DOCTYPE (entity expansion)
    // and a nesting deeper than any document of ours, which the document model
    // takes a time growing with the square of the depth to build. Syntax errors
    // are left to the document model, which reports them in its own words.
    // It also counts the nodes the document model would build, so that a
    // reply within the size cap cannot take the memory of the device.
    QXmlStreamReader lettore(testo);
    int profondita = 0;
    qsizetype nodi = 0;
    auto rifiuta = [errore](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    };
    while (!lettore.atEnd()) {
        const auto tipo = lettore.readNext();
        switch (tipo) {
        case QXmlStreamReader::DTD:
            return rifiuta(ERRORE_DTD);
        case QXmlStreamReader::StartElement:
            if (++profondita > PROFONDITA_MASSIMA)
                return rifiuta(ERRORE_PROFONDITA.arg(PROFONDITA_MASSIMA));
            nodi += 1 + lettore.attributes().size() + lettore.namespaceDeclarations().size();
            break;
        case QXmlStreamReader::EndElement:
            --profondita;
            break;
        case QXmlStreamReader::Characters:
            // Spaces between elements build nothing; the reader never counts a
            // CDATA section, which does, as spaces.
            if (!lettore.isWhitespace())
                ++nodi;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            ++nodi;
            break;
        default:
            break;
        }
        if (nodi > NODI_MASSIMI)
            return rifiuta(ERRORE_NODI.arg(NODI_MASSIMI));
        if (tipo == QXmlStreamReader::Invalid)
            break;
    }
    QDomDocument doc;
    QString messaggio;
    if (!doc.setContent(testo, &messaggio)) {
        if (errore)
            *errore = messaggio;
        return std::nullopt;
    }
    return doc;
}

QDomDocument HelperXML::getXMLdaFileSincrono(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw EccezioneUtente(f.errorString());
    const QByteArray dati = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EccezioneUtente(f.errorString());
    f.close();
    return documentoDaFile(QString::fromUtf8(dati));
}

void HelperXML::getXMLdaPercorsoFile(ProgressListener *listener, const QString &percorso)
{
    const QUrl url(percorso);
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https")) {
        auto *helper = new HelperURL();
        helper->setListener(new CaricatoreXML(helper, listener));
        helper->setTipoRisposta(HelperURL::TIPO_STRING);
        RichiestaPreparata richiesta;
        richiesta.richiesta = QNetworkRequest(url);
        richiesta.metodo = QByteArrayLiteral("GET");
        helper->getXMLdaRequest(percorso, std::move(richiesta));
        return;
    }
    const QString locale = url.isLocalFile() ? url.toLocalFile() : percorso;
    RiferimentoListener destinatario(listener);
    QTimer::singleShot(0, [destinatario, locale] {
        QDomDocument doc;
        try {
            doc = getXMLdaFileSincrono(locale);
        } catch (const EccezioneUtente &e) {
            destinatario->errore(e);
            return;
        }
        destinatario->setDati(QVariant::fromValue(doc));
    });
}

QByteArray HelperXML::testoXML(const QDomDocument &documento)
{
    return testoXML(documento.documentElement());
}

QByteArray HelperXML::testoXML(const QDomElement &elemento)
{
    if (elemento.isNull())
        return QByteArray();
    QString testo;
    QTextStream flusso(&testo);
    elemento.save(flusso, -1);
    return testo.toUtf8();
}

void HelperXML::scriviXMLsuFile(const QDomDocument &documento, const QString &file)
{
    HelperFile::scriviByteSuFile(file, testoXML(documento));
}
