// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/HtmlEntities.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {
struct Riferimento
{
    const char *nome;
    char16_t carattere;
};

// The named character references of HTML 4.01, with the characters HTML
// assigns to them, in alphabetical order.
constexpr Riferimento HTML401[] = {
    {"Aacute", 0x00C1},
    {"aacute", 0x00E1},
    {"Acirc", 0x00C2},
    {"acirc", 0x00E2},
    {"acute", 0x00B4},
    {"AElig", 0x00C6},
    {"aelig", 0x00E6},
    {"Agrave", 0x00C0},
    {"agrave", 0x00E0},
    {"alefsym", 0x2135},
    {"Alpha", 0x0391},
    {"alpha", 0x03B1},
    {"amp", 0x0026},
    {"and", 0x2227},
    {"ang", 0x2220},
    {"Aring", 0x00C5},
    {"aring", 0x00E5},
    {"asymp", 0x2248},
    {"Atilde", 0x00C3},
    {"atilde", 0x00E3},
    {"Auml", 0x00C4},
    {"auml", 0x00E4},
    {"bdquo", 0x201E},
    {"Beta", 0x0392},
    {"beta", 0x03B2},
    {"brvbar", 0x00A6},
    {"bull", 0x2022},
    {"cap", 0x2229},
    {"Ccedil", 0x00C7},
    {"ccedil", 0x00E7},
    {"cedil", 0x00B8},
    {"cent", 0x00A2},
    {"Chi", 0x03A7},
    {"chi", 0x03C7},
    {"circ", 0x02C6},
    {"clubs", 0x2663},
    {"cong", 0x2245},
    {"copy", 0x00A9},
    {"crarr", 0x21B5},
    {"cup", 0x222A},
    {"curren", 0x00A4},
    {"Dagger", 0x2021},
    {"dagger", 0x2020},
    {"dArr", 0x21D3},
    {"darr", 0x2193},
    {"deg", 0x00B0},
    {"Delta", 0x0394},
    {"delta", 0x03B4},
    {"diams", 0x2666},
    {"divide", 0x00F7},
    {"Eacute", 0x00C9},
    {"eacute", 0x00E9},
    {"Ecirc", 0x00CA},
    {"ecirc", 0x00EA},
    {"Egrave", 0x00C8},
    {"egrave", 0x00E8},
    {"empty", 0x2205},
    {"emsp", 0x2003},
    {"ensp", 0x2002},
    {"Epsilon", 0x0395},
    {"epsilon", 0x03B5},
    {"equiv", 0x2261},
    {"Eta", 0x0397},
    {"eta", 0x03B7},
    {"ETH", 0x00D0},
    {"eth", 0x00F0},
    {"Euml", 0x00CB},
    {"euml", 0x00EB},
    {"euro", 0x20AC},
    {"exist", 0x2203},
    {"fnof", 0x0192},
    {"forall", 0x2200},
    {"frac12", 0x00BD},
    {"frac14", 0x00BC},
    {"frac34", 0x00BE},
    {"frasl", 0x2044},
    {"Gamma", 0x0393},
    {"gamma", 0x03B3},
    {"ge", 0x2265},
    {"gt", 0x003E},
    {"hArr", 0x21D4},
    {"harr", 0x2194},
    {"hearts", 0x2665},
    {"hellip", 0x2026},
    {"Iacute", 0x00CD},
    {"iacute", 0x00ED},
    {"Icirc", 0x00CE},
    {"icirc", 0x00EE},
    {"iexcl", 0x00A1},
    {"Igrave", 0x00CC},
    {"igrave", 0x00EC},
    {"image", 0x2111},
    {"infin", 0x221E},
    {"int", 0x222B},
    {"Iota", 0x0399},
    {"iota", 0x03B9},
    {"iquest", 0x00BF},
    {"isin", 0x2208},
    {"Iuml", 0x00CF},
    {"iuml", 0x00EF},
    {"Kappa", 0x039A},
    {"kappa", 0x03BA},
    {"Lambda", 0x039B},
    {"lambda", 0x03BB},
    {"lang", 0x2329},
    {"laquo", 0x00AB},
    {"lArr", 0x21D0},
    {"larr", 0x2190},
    {"lceil", 0x2308},
    {"ldquo", 0x201C},
    {"le", 0x2264},
    {"lfloor", 0x230A},
    {"lowast", 0x2217},
    {"loz", 0x25CA},
    {"lrm", 0x200E},
    {"lsaquo", 0x2039},
    {"lsquo", 0x2018},
    {"lt", 0x003C},
    {"macr", 0x00AF},
    {"mdash", 0x2014},
    {"micro", 0x00B5},
    {"middot", 0x00B7},
    {"minus", 0x2212},
    {"Mu", 0x039C},
    {"mu", 0x03BC},
    {"nabla", 0x2207},
    {"nbsp", 0x00A0},
    {"ndash", 0x2013},
    {"ne", 0x2260},
    {"ni", 0x220B},
    {"not", 0x00AC},
    {"notin", 0x2209},
    {"nsub", 0x2284},
    {"Ntilde", 0x00D1},
    {"ntilde", 0x00F1},
    {"Nu", 0x039D},
    {"nu", 0x03BD},
    {"Oacute", 0x00D3},
    {"oacute", 0x00F3},
    {"Ocirc", 0x00D4},
    {"ocirc", 0x00F4},
    {"OElig", 0x0152},
    {"oelig", 0x0153},
    {"Ograve", 0x00D2},
    {"ograve", 0x00F2},
    {"oline", 0x203E},
    {"Omega", 0x03A9},
    {"omega", 0x03C9},
    {"Omicron", 0x039F},
    {"omicron", 0x03BF},
    {"oplus", 0x2295},
    {"or", 0x2228},
    {"ordf", 0x00AA},
    {"ordm", 0x00BA},
    {"Oslash", 0x00D8},
    {"oslash", 0x00F8},
    {"Otilde", 0x00D5},
    {"otilde", 0x00F5},
    {"otimes", 0x2297},
    {"Ouml", 0x00D6},
    {"ouml", 0x00F6},
    {"para", 0x00B6},
    {"part", 0x2202},
    {"permil", 0x2030},
    {"perp", 0x22A5},
    {"Phi", 0x03A6},
    {"phi", 0x03C6},
    {"Pi", 0x03A0},
    {"pi", 0x03C0},
    {"piv", 0x03D6},
    {"plusmn", 0x00B1},
    {"pound", 0x00A3},
    {"Prime", 0x2033},
    {"prime", 0x2032},
    {"prod", 0x220F},
    {"prop", 0x221D},
    {"Psi", 0x03A8},
    {"psi", 0x03C8},
    {"quot", 0x0022},
    {"radic", 0x221A},
    {"rang", 0x232A},
    {"raquo", 0x00BB},
    {"rArr", 0x21D2},
    {"rarr", 0x2192},
    {"rceil", 0x2309},
    {"rdquo", 0x201D},
    {"real", 0x211C},
    {"reg", 0x00AE},
    {"rfloor", 0x230B},
    {"Rho", 0x03A1},
    {"rho", 0x03C1},
    {"rlm", 0x200F},
    {"rsaquo", 0x203A},
    {"rsquo", 0x2019},
    {"sbquo", 0x201A},
    {"Scaron", 0x0160},
    {"scaron", 0x0161},
    {"sdot", 0x22C5},
    {"sect", 0x00A7},
    {"shy", 0x00AD},
    {"Sigma", 0x03A3},
    {"sigma", 0x03C3},
    {"sigmaf", 0x03C2},
    {"sim", 0x223C},
    {"spades", 0x2660},
    {"sub", 0x2282},
    {"sube", 0x2286},
    {"sum", 0x2211},
    {"sup", 0x2283},
    {"sup1", 0x00B9},
    {"sup2", 0x00B2},
    {"sup3", 0x00B3},
    {"supe", 0x2287},
    {"szlig", 0x00DF},
    {"Tau", 0x03A4},
    {"tau", 0x03C4},
    {"there4", 0x2234},
    {"Theta", 0x0398},
    {"theta", 0x03B8},
    {"thetasym", 0x03D1},
    {"thinsp", 0x2009},
    {"THORN", 0x00DE},
    {"thorn", 0x00FE},
    {"tilde", 0x02DC},
    {"times", 0x00D7},
    {"trade", 0x2122},
    {"Uacute", 0x00DA},
    {"uacute", 0x00FA},
    {"uArr", 0x21D1},
    {"uarr", 0x2191},
    {"Ucirc", 0x00DB},
    {"ucirc", 0x00FB},
    {"Ugrave", 0x00D9},
    {"ugrave", 0x00F9},
    {"uml", 0x00A8},
    {"upsih", 0x03D2},
    {"Upsilon", 0x03A5},
    {"upsilon", 0x03C5},
    {"Uuml", 0x00DC},
    {"uuml", 0x00FC},
    {"weierp", 0x2118},
    {"Xi", 0x039E},
    {"xi", 0x03BE},
    {"Yacute", 0x00DD},
    {"yacute", 0x00FD},
    {"yen", 0x00A5},
    {"Yuml", 0x0178},
    {"yuml", 0x00FF},
    {"Zeta", 0x0396},
    {"zeta", 0x03B6},
    {"zwj", 0x200D},
    {"zwnj", 0x200C},
};

// Names the decoder must leave alone, and the ones it maps differently.
const QSet<QString> ESCLUSI = {"shy", "zwnj", "zwj", "weierp", "image", "real", "alefsym",
                               "lArr", "uArr", "rArr", "dArr", "hArr", "lang", "rang"};
const QHash<QString, char16_t> DIVERSI = {{"nbsp", u' '}, {"frasl", u'/'}};

// What decoding must give, done the slow way: "&amp;" first, then each name.
QString decodificaLenta(QString t)
{
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    for (const Riferimento &r : HTML401) {
        const QString nome = QString::fromLatin1(r.nome);
        if (ESCLUSI.contains(nome) || nome == QLatin1String("amp"))
            continue;
        t.replace(QLatin1Char('&') + nome + QLatin1Char(';'), QChar(DIVERSI.value(nome, r.carattere)));
    }
    return t;
}
} // namespace

class TestHtmlEntities : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void ogniRiferimentoDellaTabella_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<bool>("inTabella");
        QCOMPARE(int(std::size(HTML401)), 252);
        for (const Riferimento &r : HTML401) {
            const QString nome = QString::fromLatin1(r.nome);
            const bool escluso = ESCLUSI.contains(nome);
            const QString atteso =
                escluso ? QLatin1Char('&') + nome + QLatin1Char(';') : QString(QChar(DIVERSI.value(nome, r.carattere)));
            QTest::newRow(r.nome) << nome << atteso << !escluso;
        }
        QTest::newRow("apos (aggiunto)") << QStringLiteral("apos") << QStringLiteral("'") << true;
    }

    void ogniRiferimentoDellaTabella()
    {
        QFETCH(QString, nome);
        QFETCH(QString, atteso);
        QFETCH(bool, inTabella);
        const QString riferimento = QLatin1Char('&') + nome + QLatin1Char(';');
        QCOMPARE(HtmlEntities::decode(riferimento), atteso);
        QCOMPARE(HtmlEntities::decode(QStringLiteral("a") + riferimento + QStringLiteral("b")),
                 QStringLiteral("a") + atteso + QStringLiteral("b"));
        if (inTabella)
            QCOMPARE(HtmlEntities::encode(atteso), riferimento);
        else
            QCOMPARE(HtmlEntities::encode(riferimento), QStringLiteral("&amp;") + nome + QLatin1Char(';'));
    }

    void laTabellaHa239Voci() { QCOMPARE(HtmlEntities::numeroVoci(), 239); }

    void decodifica_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("senza &") << QStringLiteral("Rossi / Bianchi è") << QStringLiteral("Rossi / Bianchi è");
        QTest::newRow("vuoto") << QString() << QString();
        QTest::newRow("amp poi lt") << QStringLiteral("&amp;lt;") << QStringLiteral("<");
        QTest::newRow("amp una volta sola") << QStringLiteral("&amp;amp;") << QStringLiteral("&amp;");
        QTest::newRow("amp amp lt") << QStringLiteral("&amp;amp;lt;") << QStringLiteral("&amp;lt;");
        QTest::newRow("numerico intatto") << QStringLiteral("&#39;&#x27;") << QStringLiteral("&#39;&#x27;");
        QTest::newRow("maiuscole diverse") << QStringLiteral("&AMP;&Lt;&NBSP;") << QStringLiteral("&AMP;&Lt;&NBSP;");
        QTest::newRow("senza punto e virgola") << QStringLiteral("&lt &amp") << QStringLiteral("&lt &amp");
        QTest::newRow("nome sconosciuto") << QStringLiteral("&pippo;") << QStringLiteral("&pippo;");
        QTest::newRow("nome vuoto") << QStringLiteral("&;") << QStringLiteral("&;");
        QTest::newRow("& doppio") << QStringLiteral("&&lt;;") << QStringLiteral("&<;");
        QTest::newRow("Agrave e agrave") << QStringLiteral("&Agrave;&agrave;") << QStringLiteral("Àà");
        QTest::newRow("nbsp spazio semplice") << QStringLiteral("a&nbsp;b") << QStringLiteral("a b");
        QTest::newRow("frasl barra") << QStringLiteral("1&frasl;2") << QStringLiteral("1/2");
        QTest::newRow("nome piu lungo") << QStringLiteral("&thetasymx;") << QStringLiteral("&thetasymx;");
        QTest::newRow("& in fondo") << QStringLiteral("a&") << QStringLiteral("a&");
        QTest::newRow("due di fila") << QStringLiteral("&lt;&gt;&quot;&apos;") << QStringLiteral("<>\"'");
        QTest::newRow("escluso resta") << QStringLiteral("&shy;&lang;") << QStringLiteral("&shy;&lang;");
    }

    void decodifica()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(HtmlEntities::decode(testo), atteso);
    }

    void codifica_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("spazi") << QStringLiteral("a b  c") << QStringLiteral("a&nbsp;b&nbsp;&nbsp;c");
        QTest::newRow("barra") << QStringLiteral("1/2") << QStringLiteral("1&frasl;2");
        QTest::newRow("ampersand prima") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
        QTest::newRow("nulla da fare") << QStringLiteral("abc123") << QStringLiteral("abc123");
        QTest::newRow("accenti e euro") << QStringLiteral("è€") << QStringLiteral("&egrave;&euro;");
        QTest::newRow("fuori tabella") << QStringLiteral("\u00AD\u2329") << QStringLiteral("\u00AD\u2329");
    }

    void codifica()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(HtmlEntities::encode(testo), atteso);
    }

    // Decoding an encoded text gives it back when it held no reference.
    void codificaPoiDecodifica()
    {
        const QString testo = QStringLiteral("Causa Rossi & Bianchi / 2014 <urgente> \"€ 1.000\" l'avv. è");
        QCOMPARE(HtmlEntities::decode(HtmlEntities::encode(testo)), testo);
    }

    // Random texts built from pieces of references agree with the slow rule.
    void comeLaRegolaLenta()
    {
        const QStringList pezzi = {"&", "amp;", "lt;", ";", "a", "nbsp", "&amp;", "x", "thetasym;", "&#",
                                   "é", "frasl;", "Agrave;", "shy;", " ", "apos;", "&&", "AMP;"};
        QRandomGenerator caso(20140405);
        for (int prova = 0; prova < 3000; ++prova) {
            QString t;
            const int n = caso.bounded(1, 12);
            for (int i = 0; i < n; ++i)
                t += pezzi.at(caso.bounded(int(pezzi.size())));
            QCOMPARE(HtmlEntities::decode(t), decodificaLenta(t));
        }
    }
};

ORVAN_TEST(TestHtmlEntities)
#include "tst_htmlentities.moc"
