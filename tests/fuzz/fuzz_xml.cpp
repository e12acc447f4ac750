// SPDX-License-Identifier: LicenseRef-Proprietary
// Fuzz target: the entity decoder, the XML readers and the text writer on
// arbitrary input.
// Any disagreement with the slow reference rules is a crash.
#include "common/HelperXML.h"
#include "common/HtmlEntities.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QList>
#include <QPair>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// Every reference the decoder knows, with what it gives: found once by asking
// it about each HTML 4.01 name. Asking again on every input made the reference
// rules allocate some thousand strings per run, and the sanitizer's quarantine
// and size classes kept that churn as memory that only grew.
const QList<QPair<QString, QString>> &riferimenti()
{
    static const QList<QPair<QString, QString>> lista = [] {
        const char *html401[] = {
            "AElig", "Aacute", "Acirc", "Agrave", "Alpha", "Aring", "Atilde", "Auml", "Beta", "Ccedil", "Chi",
            "Dagger", "Delta", "ETH", "Eacute", "Ecirc", "Egrave", "Epsilon", "Eta", "Euml", "Gamma", "Iacute",
            "Icirc", "Igrave", "Iota", "Iuml", "Kappa", "Lambda", "Mu", "Ntilde", "Nu", "OElig", "Oacute",
            "Ocirc", "Ograve", "Omega", "Omicron", "Oslash", "Otilde", "Ouml", "Phi", "Pi", "Prime", "Psi",
            "Rho", "Scaron", "Sigma", "THORN", "Tau", "Theta", "Uacute", "Ucirc", "Ugrave", "Upsilon", "Uuml",
            "Xi", "Yacute", "Yuml", "Zeta", "aacute", "acirc", "acute", "aelig", "agrave", "alefsym", "alpha",
            "amp", "and", "ang", "apos", "aring", "asymp", "atilde", "auml", "bdquo", "beta", "brvbar", "bull",
            "cap", "ccedil", "cedil", "cent", "chi", "circ", "clubs", "cong", "copy", "crarr", "cup", "curren",
            "dArr", "dagger", "darr", "deg", "delta", "diams", "divide", "eacute", "ecirc", "egrave", "empty",
            "emsp", "ensp", "epsilon", "equiv", "eta", "eth", "euml", "euro", "exist", "fnof", "forall",
            "frac12", "frac14", "frac34", "frasl", "gamma", "ge", "gt", "hArr", "harr", "hearts", "hellip",
            "iacute", "icirc", "iexcl", "igrave", "image", "infin", "int", "iota", "iquest", "isin", "iuml",
            "kappa", "lArr", "lambda", "lang", "laquo", "larr", "lceil", "ldquo", "le", "lfloor", "lowast",
            "loz", "lrm", "lsaquo", "lsquo", "lt", "macr", "mdash", "micro", "middot", "minus", "mu", "nabla",
            "nbsp", "ndash", "ne", "ni", "not", "notin", "nsub", "ntilde", "nu", "oacute", "ocirc", "oelig",
            "ograve", "oline", "omega", "omicron", "oplus", "or", "ordf", "ordm", "oslash", "otilde", "otimes",
            "ouml", "para", "part", "permil", "perp", "phi", "pi", "piv", "plusmn", "pound", "prime", "prod",
            "prop", "psi", "quot", "rArr", "radic", "rang", "raquo", "rarr", "rceil", "rdquo", "real", "reg",
            "rfloor", "rho", "rlm", "rsaquo", "rsquo", "sbquo", "scaron", "sdot", "sect", "shy", "sigma",
            "sigmaf", "sim", "spades", "sub", "sube", "sum", "sup", "sup1", "sup2", "sup3", "supe", "szlig",
            "tau", "there4", "theta", "thetasym", "thinsp", "thorn", "tilde", "times", "trade", "uArr",
            "uacute", "uarr", "ucirc", "ugrave", "uml", "upsih", "upsilon", "uuml", "weierp", "xi", "yacute",
            "yen", "yuml", "zeta", "zwj", "zwnj"};
        QList<QPair<QString, QString>> r;
        for (const char *n : html401) {
            if (qstrcmp(n, "amp") == 0)
                continue;
            const QString rif = QLatin1Char('&') + QString::fromLatin1(n) + QLatin1Char(';');
            const QString c = HtmlEntities::decode(rif);
            if (c != rif)
                r.append({rif, c});
        }
        return r;
    }();
    return lista;
}

// "&amp;" once, then every other reference, entry by entry through the text.
QString decodificaLenta(QString t)
{
    if (!t.contains(QLatin1Char('&')))
        return t;
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    for (const auto &[rif, c] : riferimenti())
        if (t.contains(rif))
            t.replace(rif, c);
    return t;
}

void verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

template<typename E>
void leggiTutto(const E &radice)
{
    // Every element, iteratively, with the names of its children and some fixed ones.
    QList<E> daFare{radice};
    int visitati = 0;
    while (!daFare.isEmpty() && visitati++ < 5000) {
        const E e = daFare.takeLast();
        QStringList nomi{QStringLiteral("id"), QStringLiteral("ts"), QStringLiteral("ses")};
        for (E f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
            nomi << f.tagName();
            daFare << f;
        }
        for (const QString &n : nomi) {
            const QString s = HelperXML::getString(e, n, QStringLiteral("&amp;"));
            const E figlio = HelperXML::getFiglioXML(e, n);
            verifica(figlio.isNull() ? s == QLatin1String("&amp;") : s == HtmlEntities::decode(figlio.text()));
            (void)HelperXML::getNumber(e, n, 7);
            (void)HelperXML::getInt(e, n);
            (void)HelperXML::getBoolean(e, n, true);
            (void)HelperXML::getDate(e, n);
            const auto lista = HelperXML::getListaElementi(0, e, n);
            verifica(lista.size() == HelperXML::getMultiString(e, n).size());
            verifica(lista.isEmpty() == figlio.isNull());
        }
    }
}
// The light document read from a text agrees with the document model's, element by element.
void comeIlModello(const QDomElement &modello, const ElementoXML &leggero)
{
    QList<QPair<QDomElement, ElementoXML>> daFare{{modello, leggero}};
    int visitati = 0;
    while (!daFare.isEmpty() && visitati++ < 5000) {
        const auto [m, l] = daFare.takeLast();
        verifica(m.isNull() == l.isNull());
        if (m.isNull())
            continue;
        verifica(m.tagName() == l.tagName());
        verifica(m.text() == l.text());
        const QDomNamedNodeMap attributi = m.attributes();
        verifica(attributi.count() == l.attributi().size());
        for (int i = 0; i < attributi.count(); ++i)
            verifica(l.attribute(attributi.item(i).nodeName()) == attributi.item(i).nodeValue());
        QDomElement fm = m.firstChildElement();
        ElementoXML fl = l.firstChildElement();
        for (; !fm.isNull() || !fl.isNull(); fm = fm.nextSiblingElement(), fl = fl.nextSiblingElement())
            daFare.append({fm, fl});
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QString testo = QString::fromUtf8(reinterpret_cast<const char *>(dati), qsizetype(dimensione));

    verifica(HtmlEntities::decode(testo) == decodificaLenta(testo));
    const QString codificato = HtmlEntities::encode(testo);
    verifica(!codificato.contains(QLatin1Char(' ')));

    // Any text, written as a record writes it, gives a document that reads back.
    QDomDocument scritto;
    QDomElement radice = scritto.createElement(QStringLiteral("r"));
    scritto.appendChild(radice);
    HelperXML::aggiungi(scritto, radice, QStringLiteral("t"), testo);
    QString errore;
    verifica(HelperXML::parseSicuro(QString::fromUtf8(HelperXML::testoXML(scritto)), &errore).has_value());

    const auto doc = HelperXML::parseSicuro(testo, &errore);
    QString erroreLeggero;
    const auto leggero = HelperXML::leggiSicuroFiltrato(testo, &erroreLeggero, [](QStringView) { return true; });
    verifica(bool(leggero) == bool(doc));
    if (!doc) {
        verifica(!errore.isEmpty());
        verifica(erroreLeggero == errore);
        return 0;
    }
    leggiTutto(doc->documentElement());
    leggiTutto(leggero->radice());
    comeIlModello(doc->documentElement(), leggero->radice());

    // Written back and read again: the document model's own writer is not
    // always accepted by its parser (a processing-instruction name it let in,
    // for one), so only the absence of crashes is asked of this step.
    const QByteArray riscritto = HelperXML::testoXML(*doc);
    if (const auto riletto = HelperXML::parseSicuro(QString::fromUtf8(riscritto), &errore))
        leggiTutto(riletto->documentElement());
    return 0;
}
