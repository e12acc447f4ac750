// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/LetturaXML.h"

#include <QList>
#include <QPair>
#include <cmath>
#include <limits>

namespace {
QDomElement figlio(const QDomElement &elemento, const QString &nome)
{
    // Only element children of exactly that name count; text and comments are passed over.
    for (QDomNode n = elemento.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.nodeName() == nome && n.prefix().isEmpty())
            return n.toElement();
    }
    return {};
}

// Latin-1 names from U+00A1 to U+00FF; "shy" is not decoded.
const char *const LATINO1[] = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "",       "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",
    "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34",
    "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave",
    "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve",
    "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",
    "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",
    "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

const QList<QPair<QString, QString>> &tabella()
{
    static const QList<QPair<QString, QString>> t = [] {
        QList<QPair<QString, QString>> v{
            {QStringLiteral("quot"), QStringLiteral("\"")}, {QStringLiteral("apos"), QStringLiteral("'")},
            {QStringLiteral("lt"), QStringLiteral("<")},    {QStringLiteral("gt"), QStringLiteral(">")},
            {QStringLiteral("nbsp"), QStringLiteral(" ")},
        };
        for (int i = 0; i < int(std::size(LATINO1)); ++i) {
            if (*LATINO1[i])
                v.append({QString::fromLatin1(LATINO1[i]), QString(QChar(char16_t(0xA1 + i)))});
        }
        const QList<QPair<const char *, char16_t>> altri{
            {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178},
            {"fnof", 0x192},  {"circ", 0x2C6},  {"tilde", 0x2DC},  {"ensp", 0x2002},  {"emsp", 0x2003},
            {"thinsp", 0x2009}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
            {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"dagger", 0x2020},
            {"Dagger", 0x2021}, {"bull", 0x2022}, {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032},
            {"Prime", 0x2033}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"oline", 0x203E}, {"euro", 0x20AC},
            {"trade", 0x2122},
        };
        for (const auto &[nome, c] : altri)
            v.append({QString::fromLatin1(nome), QString(QChar(c))});
        v.append({QStringLiteral("frasl"), QStringLiteral("/")});
        return v;
    }();
    return t;
}
} // namespace

QString LetturaXML::decodifica(const QString &testo)
{
    if (!testo.contains(QLatin1Char('&')))
        return testo;
    // "&amp;" first, once, left to right; what it yields may start another reference.
    QString r = testo;
    r.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    for (const auto &[nome, carattere] : tabella())
        r.replace(QLatin1Char('&') + nome + QLatin1Char(';'), carattere);
    return r;
}

QString LetturaXML::getString(const QDomElement &elemento, const QString &nome, const QString &predefinito)
{
    const QDomElement f = figlio(elemento, nome);
    if (f.isNull())
        return predefinito;
    return decodifica(f.text());
}

double LetturaXML::getNumber(const QDomElement &elemento, const QString &nome, double predefinito)
{
    const QDomElement f = figlio(elemento, nome);
    if (f.isNull())
        return predefinito;
    const QString t = f.text().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

qint32 LetturaXML::getInt(const QDomElement &elemento, const QString &nome)
{
    const QString t = getString(elemento, nome).trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    // Fraction cut toward zero, then wrapped into 32 bits.
    constexpr double DUE32 = 4294967296.0;
    double r = std::fmod(std::trunc(v), DUE32);
    if (r < 0)
        r += DUE32;
    return qint32(quint32(r));
}

bool LetturaXML::getBoolean(const QDomElement &elemento, const QString &nome, bool predefinito)
{
    const QString t = getString(elemento, nome);
    if (t == QLatin1String("1") || t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false"))
        return false;
    return predefinito;
}

QDateTime LetturaXML::getDate(const QDomElement &elemento, const QString &nome, double predefinito)
{
    const double v = getNumber(elemento, nome, predefinito);
    // Junk and values no date can hold give no date at all.
    if (!std::isfinite(v) || std::fabs(v) > 8.64e15)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(v));
}

void LetturaXML::aggiungi(QDomDocument &documento, QDomElement &elemento, const QString &nome, const QString &testo)
{
    QDomElement f = documento.createElement(nome);
    f.appendChild(documento.createTextNode(testo));
    elemento.appendChild(f);
}
