// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperXML.h"

#include "common/HelperFile.h"
#include "common/HelperNumber.h"

#include "M.h"
#include "common/HelperString.h"
#include "common/HelperURL.h"
#include "common/HtmlEntities.h"
#include "common/Log.h"
#include "eccezioni/EccezioneUtente.h"
#include "listeners/RiferimentoListener.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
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
template<typename F>
void perOgniFiglio(const ElementoXML &elemento, const QString &nome, F &&f)
{
    for (ElementoXML e = elemento.firstChildElement(nome); !e.isNull(); e = e.nextSiblingElement(nome))
        if (!f(e))
            return;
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
// space on, except U+FFFE and U+FFFF.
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
    // Once every half of a pair stands in its pair, each unit is judged alone.
    const QString intero = HelperString::caratteriInteri(testo);
    const auto ammesso = [](QChar c) { return isCarattereXML(c.unicode()); };
    if (std::all_of(intero.begin(), intero.end(), ammesso))
        return intero;
    QString r;
    r.reserve(intero.size());
    for (const QChar c : intero)
        if (ammesso(c))
            r.append(c);
    return r;
}

// Text as the document model writes it: in element texts and attribute values
// "<" and "&" always, ">" after "]]", and a carriage return; in attribute values
// also quotes, line feeds and tabs.
void scriviTesto(QString &out, QStringView testo, bool attributo)
{
    qsizetype inizio = 0;
    auto sostituisci = [&](qsizetype i, QLatin1String con) {
        out.append(testo.mid(inizio, i - inizio));
        out.append(con);
        inizio = i + 1;
    };
    for (qsizetype i = 0; i < testo.size(); ++i) {
        switch (testo[i].unicode()) {
        case u'<':
            sostituisci(i, QLatin1String("&lt;"));
            break;
        case u'&':
            sostituisci(i, QLatin1String("&amp;"));
            break;
        case u'>':
            if (i >= 2 && testo[i - 1] == u']' && testo[i - 2] == u']')
                sostituisci(i, QLatin1String("&gt;"));
            break;
        case u'\r':
            sostituisci(i, QLatin1String("&#xd;"));
            break;
        case u'"':
            if (attributo)
                sostituisci(i, QLatin1String("&quot;"));
            break;
        case u'\n':
            if (attributo)
                sostituisci(i, QLatin1String("&#xa;"));
            break;
        case u'\t':
            if (attributo)
                sostituisci(i, QLatin1String("&#x9;"));
            break;
        default:
            break;
        }
    }
    out.append(testo.mid(inizio));
}

// False for a tree the writer does not take.
bool scriviElemento(QString &out, const QDomElement &elemento)
{
    if (!elemento.namespaceURI().isNull())
        return false;
    const QString nome = elemento.tagName();
    out.append(QLatin1Char('<'));
    out.append(nome);
    if (elemento.hasAttributes()) {
        const QDomNamedNodeMap attributi = elemento.attributes();
        if (attributi.count() > 1)
            return false;
        const QDomAttr a = attributi.item(0).toAttr();
        if (!a.namespaceURI().isNull())
            return false;
        out.append(QLatin1Char(' '));
        out.append(a.name());
        out.append(QLatin1String("=\""));
        scriviTesto(out, a.value(), true);
        out.append(QLatin1Char('"'));
    }
    if (!elemento.hasChildNodes()) {
        out.append(QLatin1String("/>"));
        return true;
    }
    out.append(QLatin1Char('>'));
    for (QDomNode n = elemento.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.nodeType() == QDomNode::ElementNode) {
            if (!scriviElemento(out, n.toElement()))
                return false;
        } else if (n.nodeType() == QDomNode::TextNode) {
            scriviTesto(out, n.toText().data(), false);
        } else {
            return false;
        }
    }
    out.append(QLatin1String("</"));
    out.append(nome);
    out.append(QLatin1Char('>'));
    return true;
}

// The refusals of a document received from outside, token by token: a
// document type declaration, a nesting deeper than PROFONDITA_MASSIMA, more
// nodes than NODI_MASSIMI of those the document model would build.
class GuardiaLettura
{
public:
    std::optional<QString> controlla(const QXmlStreamReader &lettore, QXmlStreamReader::TokenType tipo)
    {
        switch (tipo) {
        case QXmlStreamReader::DTD:
            return HelperXML::ERRORE_DTD;
        case QXmlStreamReader::StartElement:
            if (++m_profondita > HelperXML::PROFONDITA_MASSIMA)
                return HelperXML::ERRORE_PROFONDITA.arg(HelperXML::PROFONDITA_MASSIMA);
            m_nodi += 1 + lettore.attributes().size() + lettore.namespaceDeclarations().size();
            break;
        case QXmlStreamReader::EndElement:
            --m_profondita;
            break;
        case QXmlStreamReader::Characters:
            // Spaces between elements build nothing; the reader never counts a
            // CDATA section, which does, as spaces.
            if (!lettore.isWhitespace())
                ++m_nodi;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            ++m_nodi;
            break;
        default:
            break;
        }
        if (m_nodi > HelperXML::NODI_MASSIMI)
            return HelperXML::ERRORE_NODI.arg(HelperXML::NODI_MASSIMI);
        return std::nullopt;
    }
    [[nodiscard]] int profondita() const { return m_profondita; }

private:
    int m_profondita = 0;
    qsizetype m_nodi = 0;
};

std::nullopt_t rifiuta(QString *errore, const QString &motivo)
{
    if (errore)
        *errore = motivo;
    return std::nullopt;
}

bool soloSpazi(QStringView testo)
{
    return std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.isSpace(); });
}

// The few element names of a document, each held once: the thousands of
// elements of a name share its text instead of each allocating a copy.
class NomiCondivisi
{
public:
    QString nome(QStringView qualificato)
    {
        for (const QString &n : std::as_const(m_nomi))
            if (n == qualificato)
                return n;
        QString n = qualificato.toString();
        if (m_nomi.size() < MASSIMO)
            m_nomi.append(n);
        return n;
    }

private:
    static constexpr qsizetype MASSIMO = 64;
    QList<QString> m_nomi;
};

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

template<typename E>
QString HelperXML::getString(const E &elemento, const QString &nome, const QString &predefinito)
{
    const E figlio = getFiglioXML(elemento, nome);
    if (figlio.isNull())
        return predefinito;
    return HtmlEntities::decode(figlio.text());
}

template<typename E>
double HelperXML::getNumber(const E &elemento, const QString &nome, double predefinito)
{
    const E figlio = getFiglioXML(elemento, nome);
    if (figlio.isNull())
        return predefinito;
    return leggiNumero(figlio.text());
}

template<typename E>
qint32 HelperXML::getInt(const E &elemento, const QString &nome)
{
    return leggiInt(getString(elemento, nome));
}

template<typename E>
bool HelperXML::getBoolean(const E &elemento, const QString &nome, bool predefinito)
{
    const QString t = getString(elemento, nome);
    if (t == QLatin1String("1") || t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false"))
        return false;
    return predefinito;
}

template<typename E>
QDateTime HelperXML::getDate(const E &elemento, const QString &nome, double predefinito)
{
    const double ms = getNumber(elemento, nome, predefinito);
    // The range of a date-time: 10^8 days either side of the epoch.
    constexpr double LIMITE = 8.64e15;
    if (!std::isfinite(ms) || std::fabs(ms) > LIMITE)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(ms)));
}

template<typename E>
QList<E> HelperXML::getListaElementi(int, const E &elemento, const QString &nome)
{
    QList<E> lista;
    perOgniFiglio(elemento, nome, [&](const E &e) {
        lista.append(e);
        return true;
    });
    return lista;
}

template<typename E>
E HelperXML::getFiglioXML(const E &elemento, const QString &nome)
{
    // Of several children of the name, the first one counts.
    E trovato;
    perOgniFiglio(elemento, nome, [&](const E &e) {
        trovato = e;
        return false;
    });
    return trovato;
}

template<typename E>
QStringList HelperXML::getMultiString(const E &elemento, const QString &nome)
{
    QStringList lista;
    perOgniFiglio(elemento, nome, [&](const E &e) {
        lista.append(HtmlEntities::decode(e.text()));
        return true;
    });
    return lista;
}

// The two kinds of element the readers take.
#define ORVAN_LETTORI_XML(E)                                                                              \
    template QString HelperXML::getString<E>(const E &, const QString &, const QString &);              \
    template double HelperXML::getNumber<E>(const E &, const QString &, double);                       \
    template qint32 HelperXML::getInt<E>(const E &, const QString &);                                  \
    template bool HelperXML::getBoolean<E>(const E &, const QString &, bool);                          \
    template QDateTime HelperXML::getDate<E>(const E &, const QString &, double);                      \
    template QList<E> HelperXML::getListaElementi<E>(int, const E &, const QString &);                 \
    template E HelperXML::getFiglioXML<E>(const E &, const QString &);                                 \
    template QStringList HelperXML::getMultiString<E>(const E &, const QString &);
ORVAN_LETTORI_XML(QDomElement)
ORVAN_LETTORI_XML(ElementoXML)
#undef ORVAN_LETTORI_XML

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
    // The text is plain ASCII now: the standard conversion reads it without a
    // locale, rounding as the C locale does, and far faster on the thousands of
    // times of a sync. Beyond the range of a double the C locale gives an
    // infinity or 0, as the value written means; "ok" is false then and is not
    // needed.
    if (t.size() <= 64) {
        char testoAscii[64];
        qsizetype n = 0;
        qsizetype inizio = t.at(0) == u'+' ? 1 : 0;
        for (qsizetype i = inizio; i < t.size(); ++i)
            testoAscii[n++] = char(t.at(i).unicode());
        double v = 0;
        const auto [fine, esito] = std::from_chars(testoAscii, testoAscii + n, v);
        if (esito == std::errc() && fine == testoAscii + n)
            return v;
    }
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
    // are left to the document model, which tells where they are.
    // It also counts the nodes the document model would build, so that a
    // reply within the size cap cannot take the memory of the device.
    QXmlStreamReader lettore(testo);
    GuardiaLettura guardia;
    while (!lettore.atEnd()) {
        const auto tipo = lettore.readNext();
        if (const auto rifiuto = guardia.controlla(lettore, tipo))
            return rifiuta(errore, *rifiuto);
        if (tipo == QXmlStreamReader::Invalid)
            break;
    }
    QDomDocument doc;
    QString messaggio;
    int riga = 0;
    int colonna = 0;
    if (!doc.setContent(testo, &messaggio, &riga, &colonna)) {
        qCDebug(logXml).noquote() << "XML non valido alla riga" << riga << "colonna" << colonna << "-" << messaggio;
        return rifiuta(errore, ERRORE_SINTASSI.arg(riga).arg(colonna));
    }
    return doc;
}

std::shared_ptr<const DocumentoXML> HelperXML::leggiSicuroFiltrato(const QString &testo, QString *errore,
                                                                   const std::function<bool(QStringView)> &tieni)
{
    // The refusals and the count of nodes are those of parseSicuro, taken on
    // the whole document, skipped children included.
    QXmlStreamReader lettore(testo);
    GuardiaLettura guardia;
    auto doc = std::make_shared<DocumentoXML>();
    bool radice = false;
    int saltaFinoA = 0; // the depth of the child being skipped, 0 when none is
    NomiCondivisi nomi;
    while (!lettore.atEnd()) {
        const auto tipo = lettore.readNext();
        if (const auto rifiuto = guardia.controlla(lettore, tipo)) {
            rifiuta(errore, *rifiuto);
            return nullptr;
        }
        const int profondita = guardia.profondita();
        switch (tipo) {
        case QXmlStreamReader::StartElement: {
            if (saltaFinoA == 0 && profondita == 2 && !tieni(lettore.qualifiedName()))
                saltaFinoA = profondita;
            if (saltaFinoA != 0)
                break;
            // As the document model builds it without namespace processing:
            // qualified names, and declarations as plain attributes.
            doc->apri(nomi.nome(lettore.qualifiedName()));
            radice = true;
            for (const QXmlStreamNamespaceDeclaration &d : lettore.namespaceDeclarations())
                doc->aggiungiAttributo(d.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + d.prefix().toString(),
                                       d.namespaceUri().toString());
            for (const QXmlStreamAttribute &a : lettore.attributes())
                doc->aggiungiAttributo(a.qualifiedName().toString(), a.value().toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            if (saltaFinoA == 0)
                doc->chiudi();
            else if (profondita + 1 == saltaFinoA)
                saltaFinoA = 0;
            break;
        case QXmlStreamReader::Characters:
            // As the document model: no text of spaces alone, those written as
            // references (any space QChar knows) included, but in a CDATA section.
            if (saltaFinoA == 0 && profondita > 0 && !lettore.isWhitespace()
                && (lettore.isCDATA() || !soloSpazi(lettore.text())))
                doc->aggiungiTesto(lettore.text().toString());
            break;
        default:
            break; // comments and instructions are counted, never read: not built
        }
        if (tipo == QXmlStreamReader::Invalid)
            break;
    }
    if (lettore.hasError() || !radice) {
        const auto dom = parseSicuro(testo, errore);
        return dom ? DocumentoXML::daDom(dom->documentElement()) : nullptr;
    }
    return doc;
}

QDomDocument HelperXML::getXMLdaFileSincrono(const QString &file)
{
    QFile f(file);
    const QByteArray dati = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (f.error() != QFileDevice::NoError) {
        qCDebug(logFile).noquote() << "File non letto:" << file << f.errorString();
        throw EccezioneUtente(M::m(HelperFile::ERRORE_LETTURA) + HelperFile::getSoloNomeFile(file));
    }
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

QString HelperXML::testoXMLDiretto(const QDomDocument &documento)
{
    const QDomElement radice = documento.documentElement();
    QString testo;
    if (radice.isNull() || !scriviElemento(testo, radice))
        return QString::fromUtf8(testoXML(radice));
    return testo;
}

void ScrittoreXML::chiudiInizio()
{
    if (m_inizioAperto)
        m_testo.append(QLatin1Char('>'));
    m_inizioAperto = false;
}

void ScrittoreXML::apri(const QString &nome)
{
    chiudiInizio();
    m_testo.append(QLatin1Char('<'));
    m_testo.append(nome);
    m_aperti.append(nome);
    m_inizioAperto = true;
}

void ScrittoreXML::attributo(const QString &nome, const QString &valore)
{
    if (!m_inizioAperto)
        return;
    m_testo.append(QLatin1Char(' '));
    m_testo.append(nome);
    m_testo.append(QLatin1String("=\""));
    scriviTesto(m_testo, valore, true); // as setAttribute keeps it
    m_testo.append(QLatin1Char('"'));
}

void ScrittoreXML::aggiungi(const QString &nome, const QString &testo)
{
    // The text node is there even when empty, so the element is never written short.
    chiudiInizio();
    m_testo.append(QLatin1Char('<'));
    m_testo.append(nome);
    m_testo.append(QLatin1Char('>'));
    scriviTesto(m_testo, testoAmmesso(testo), false);
    m_testo.append(QLatin1String("</"));
    m_testo.append(nome);
    m_testo.append(QLatin1Char('>'));
}

void ScrittoreXML::chiudi()
{
    if (m_aperti.isEmpty())
        return;
    const QString nome = m_aperti.takeLast();
    if (m_inizioAperto) {
        m_testo.append(QLatin1String("/>"));
        m_inizioAperto = false;
        return;
    }
    m_testo.append(QLatin1String("</"));
    m_testo.append(nome);
    m_testo.append(QLatin1Char('>'));
}

void HelperXML::scriviXMLsuFile(const QDomDocument &documento, const QString &file)
{
    HelperFile::scriviByteSuFile(file, testoXML(documento));
}
