// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/ServerHttpProva.h"

#include "ListenerProva.h"

#include "M.h"
#include "common/HelperXML.h"

#include <QFile>
#include <QLocale>
#include <QTest>
#include <cmath>

namespace {
// One element <r> with the given children markup.
QDomElement elemento(const QString &figli)
{
    QDomDocument doc;
    const bool ok = doc.setContent(QStringLiteral("<r>") + figli + QStringLiteral("</r>"));
    // Bad markup is a mistake in the test itself, so the run stops. QVERIFY could not be used: it
    // leaves with a plain return, which a function returning a value does not accept.
    if (!ok)
        qFatal("markup di prova non valido");
    // The returned handle holds its own reference to the node, so the element and its children
    // outlive the local document.
    return doc.documentElement();
}

// Each check of a reader, on the document model's element and on the light
// document's, which the sync reads: the readers take both.
template<typename F>
void suEntrambi(const QString &figli, F &&controllo)
{
    // The check runs twice with two different element types, so callers pass a generic lambda. A
    // failed QCOMPARE returns from the lambda only, and the second run still takes place.
    controllo(elemento(figli));
    // The filter accepts every name, so the light tree holds all the children. No error text is
    // wanted, hence the null pointer.
    const auto d = HelperXML::leggiSicuroFiltrato(QStringLiteral("<r>") + figli + QStringLiteral("</r>"), nullptr,
                                                  [](QStringView) { return true; });
    if (!d)
        qFatal("markup di prova non valido");
    controllo(d->radice());
}

// The tree as the readers see it: elements by name with their attributes in
// order of name, and the texts they hold; comments and instructions, which no
// reader looks at, are left out.
QString vista(const QDomNode &nodo)
{
    if (nodo.isText())
        return QStringLiteral("\"") + nodo.toText().data() + QStringLiteral("\"");
    // Comments and instructions end here and add nothing to the view.
    if (!nodo.isElement())
        return QString();
    const QDomElement e = nodo.toElement();
    QStringList attributi;
    const QDomNamedNodeMap mappa = e.attributes();
    for (int i = 0; i < mappa.count(); ++i)
        attributi << mappa.item(i).nodeName() + QLatin1Char('=') + mappa.item(i).nodeValue();
    // QDomNamedNodeMap promises no order, so the attributes are sorted to make two views
    // comparable as strings.
    attributi.sort();
    QString r = e.tagName() + QLatin1Char('[') + attributi.join(QLatin1Char(' ')) + QStringLiteral("](");
    // Gathers neighbouring texts into one run, so a CDATA section followed by plain text looks the
    // same as a single text.
    QString testo;
    // Texts are held back until a child element or the end. For example <t>a<b>c</b>d</t> becomes
    // t[]("a"b[]("c")"d").
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            testo += n.toText().data();
            continue;
        }
        // Skipped without flushing the run, so the texts on both sides of a comment join: Ro<!-- x
        // -->ma gives "Roma".
        if (!n.isElement())
            continue;
        if (!testo.isEmpty())
            r += QStringLiteral("\"") + testo + QStringLiteral("\"");
        testo.clear();
        r += vista(n);
    }
    if (!testo.isEmpty())
        r += QStringLiteral("\"") + testo + QStringLiteral("\"");
    return r + QLatin1Char(')');
}
// Must produce the same string, character by character, as the QDomNode overload. A change of
// format in one has to be made in the other, or the comparisons between the two readers fail.
QString vista(const ElementoXML &e)
{
    QStringList attributi;
    for (const auto &[nome, valore] : e.attributi())
        attributi << nome + QLatin1Char('=') + valore;
    attributi.sort();
    QString r = e.tagName() + QLatin1Char('[') + attributi.join(QLatin1Char(' ')) + QStringLiteral("](");
    QString testo;
    // perOgniNodo() reports texts and children through one callback: a null child means that t
    // holds a text, otherwise the child is the node to visit.
    e.perOgniNodo([&](const QString &t, const ElementoXML &figlio) {
        if (figlio.isNull()) {
            testo += t;
            return;
        }
        // The pending text is written before the child, which keeps document order.
        if (!testo.isEmpty())
            r += QStringLiteral("\"") + testo + QStringLiteral("\"");
        testo.clear();
        r += vista(figlio);
    });
    if (!testo.isEmpty())
        r += QStringLiteral("\"") + testo + QStringLiteral("\"");
    return r + QLatin1Char(')');
}
} // namespace

// Checks the typed readers of HelperXML. Each row is a fragment of children markup that
// suEntrambi() wraps in a root, parses in both ways and hands to the same check, so a reader has
// to behave alike on both element types.
class TestHelperXMLLettori : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void getString_data()
    {
        QTest::addColumn<QString>("figli");
        QTest::addColumn<QString>("predefinito");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("presente") << "<nom>Rossi</nom>" << "x" << "Rossi";
        // The text is escaped twice. The parser turns &amp;amp; into &amp; and getString() decodes
        // that to &; in the same way &amp;nbsp; ends up as the space before srl.
        QTest::newRow("decodificato") << "<nom>Rossi &amp;amp; Bianchi&amp;nbsp;srl</nom>" << "" << "Rossi & Bianchi srl";
        // An element that is present but empty gives an empty string. The default is for a missing
        // element only.
        QTest::newRow("vuoto non da default") << "<nom/>" << "def" << "";
        QTest::newRow("mancante da default") << "<altro>x</altro>" << "0" << "0";
        // The default is returned as passed, without the decoding applied to texts that were read.
        QTest::newRow("default non decodificato") << "" << "&amp;" << "&amp;";
        QTest::newRow("maiuscole diverse non valgono") << "<Nom>x</Nom>" << "def" << "def";
        QTest::newRow("testo e commenti saltati") << "testo<!-- c --><?pi x?><nom>y</nom>" << "" << "y";
        QTest::newRow("primo di piu figli") << "<nom>a</nom><nom>b</nom>" << "" << "a";
        QTest::newRow("cdata") << "<nom><![CDATA[a<b]]></nom>" << "" << "a<b";
        // Only direct children are looked at, so a match one level further down still yields the
        // default.
        QTest::newRow("nipote non conta") << "<x><nom>n</nom></x>" << "def" << "def";
    }

    void getString()
    {
        QFETCH(QString, figli);
        QFETCH(QString, predefinito);
        QFETCH(QString, atteso);
        suEntrambi(figli, [&](const auto &e) { QCOMPARE(HelperXML::getString(e, QStringLiteral("nom"), predefinito), atteso); });
    }

    void getNumber_data()
    {
        QTest::addColumn<QString>("figli");
        QTest::addColumn<double>("atteso"); // NaN: not a number
        const double nan = std::nan("");
        QTest::newRow("intero") << "<n>1396000000000</n>" << 1396000000000.0;
        QTest::newRow("spazi intorno") << "<n>  42.5 \n</n>" << 42.5;
        QTest::newRow("esponente") << "<n>-1.5e3</n>" << -1500.0;
        QTest::newRow("solo frazione") << "<n>.25</n>" << 0.25;
        // Empty and missing differ: an empty element reads as 0, a missing one as the default,
        // which the test sets to 7.
        QTest::newRow("vuoto da zero") << "<n/>" << 0.0;
        QTest::newRow("mancante da default") << "<m>3</m>" << 7.0;
        QTest::newRow("virgola decimale") << "<n>1,5</n>" << nan;
        QTest::newRow("parola") << "<n>abc</n>" << nan;
        // Words and hexadecimal are refused even though common number parsers accept them.
        QTest::newRow("infinito scritto") << "<n>Infinity</n>" << nan;
        QTest::newRow("esadecimale") << "<n>0x10</n>" << nan;
        // After parsing the text is &#49;, the reference for the digit 1. getNumber() does not
        // decode it, so the result is NaN; getInt() does decode first.
        QTest::newRow("non decodificato") << "<n>&amp;#49;</n>" << nan;
        // A well-formed number too large for a double gives infinity, not NaN.
        QTest::newRow("oltre il double") << "<n>1e400</n>" << std::numeric_limits<double>::infinity();
    }

    void getNumber()
    {
        QFETCH(QString, figli);
        QFETCH(double, atteso);
        suEntrambi(figli, [&](const auto &e) {
            const double v = HelperXML::getNumber(e, QStringLiteral("n"), 7);
            // NaN is not equal to itself, so those rows test for it with isnan() and report the
            // value actually read.
            if (std::isnan(atteso))
                QVERIFY2(std::isnan(v), qPrintable(QString::number(v)));
            else
                QCOMPARE(v, atteso);
        });
    }

    void getInt_data()
    {
        QTest::addColumn<QString>("figli");
        QTest::addColumn<qint32>("atteso");
        QTest::newRow("intero") << "<n>2014</n>" << 2014;
        // The fraction is cut toward zero, not rounded and not floored: 3.9 gives 3 and -3.9 gives
        // -3.
        QTest::newRow("frazione tagliata") << "<n>3.9</n>" << 3;
        QTest::newRow("negativo verso zero") << "<n>-3.9</n>" << -3;
        // 2147483648 is 2^31, one past the largest qint32, and wraps to -2^31. The expected value
        // is spelled as a subtraction because 2147483648 does not fit in an int literal.
        QTest::newRow("oltre il massimo") << "<n>2147483648</n>" << qint32(-2147483647 - 1);
        // 4294967297 is 2^32 + 1; the wrap keeps the low 32 bits and leaves 1.
        QTest::newRow("avvolto 2^32") << "<n>4294967297</n>" << 1;
        QTest::newRow("vuoto") << "<n/>" << 0;
        // What is not a number ends as 0, and so does infinity below; the caller cannot tell these
        // from a real zero.
        QTest::newRow("parola") << "<n>abc</n>" << 0;
        QTest::newRow("mancante") << "<m>5</m>" << 0;
        QTest::newRow("infinito") << "<n>1e400</n>" << 0;
        // Decoding comes before the conversion: &amp;nbsp;12 becomes &nbsp;12, then a space and
        // 12, and the space is ignored.
        QTest::newRow("decodificato prima") << "<n>&amp;nbsp;12</n>" << 12;
    }

    void getInt()
    {
        QFETCH(QString, figli);
        QFETCH(qint32, atteso);
        suEntrambi(figli, [&](const auto &e) { QCOMPARE(HelperXML::getInt(e, QStringLiteral("n")), atteso); });
    }

    void getBoolean_data()
    {
        QTest::addColumn<QString>("figli");
        QTest::addColumn<bool>("predefinito");
        QTest::addColumn<bool>("atteso");
        // In the first four rows the default is the opposite of the expected value, so a pass
        // cannot come from the default.
        QTest::newRow("1") << "<b>1</b>" << false << true;
        QTest::newRow("true") << "<b>true</b>" << false << true;
        QTest::newRow("0") << "<b>0</b>" << true << false;
        QTest::newRow("false") << "<b>false</b>" << true << false;
        // The match is case-sensitive: TRUE is not recognised and the default, false, is returned.
        QTest::newRow("TRUE da default") << "<b>TRUE</b>" << false << false;
        QTest::newRow("parola da default") << "<b>si</b>" << true << true;
        // Unlike getString(), an empty element counts as unrecognised and gives the default.
        QTest::newRow("vuoto da default") << "<b/>" << true << true;
        QTest::newRow("mancante da default") << "" << true << true;
    }

    void getBoolean()
    {
        QFETCH(QString, figli);
        QFETCH(bool, predefinito);
        QFETCH(bool, atteso);
        suEntrambi(figli, [&](const auto &e) { QCOMPARE(HelperXML::getBoolean(e, QStringLiteral("b"), predefinito), atteso); });
    }

    void getDate()
    {
        suEntrambi(QStringLiteral("<d>1396000000000</d><x>abc</x><f>1e300</f>"), [](const auto &e) {
            QCOMPARE(HelperXML::getDate(e, QStringLiteral("d")).toMSecsSinceEpoch(), qint64(1396000000000));
            // A missing date without a default is the epoch, a valid date, not an invalid one.
            QCOMPARE(HelperXML::getDate(e, QStringLiteral("manca")).toMSecsSinceEpoch(), qint64(0));
            QCOMPARE(HelperXML::getDate(e, QStringLiteral("manca"), 5000).toMSecsSinceEpoch(), qint64(5000));
            QVERIFY(!HelperXML::getDate(e, QStringLiteral("x")).isValid());
            // 1e300 is a finite number but far beyond the milliseconds a 64-bit integer can hold,
            // so the date must be invalid instead of wrapped.
            QVERIFY(!HelperXML::getDate(e, QStringLiteral("f")).isValid());
        });
    }

    void listeDeiFigli()
    {
        // The fragment mixes text, a comment and another element between the wanted ones; the list
        // must skip them all and keep document order.
        suEntrambi(QStringLiteral("<eli><id>1</id></eli>t<altro/><eli><id>2</id></eli><!--x--><eli><id>3&amp;amp;</id></eli>"),
                   [](const auto &e) {
                       const auto lista = HelperXML::getListaElementi(0, e, QStringLiteral("eli"));
                       QCOMPARE(lista.size(), 3);
                       QCOMPARE(HelperXML::getString(lista.at(1), QStringLiteral("id")), QStringLiteral("2"));
                       QCOMPARE(HelperXML::getString(lista.at(2), QStringLiteral("id")), QStringLiteral("3&"));
                       QVERIFY(HelperXML::getListaElementi(0, e, QStringLiteral("nessuno")).isEmpty());
                       using E = std::decay_t<decltype(e)>;
                       // E is the element type of the current pass. Built by default it is null,
                       // and a null parent gives an empty list.
                       QVERIFY(HelperXML::getListaElementi(0, E(), QStringLiteral("eli")).isEmpty());
                       QCOMPARE(HelperXML::getFiglioXML(e, QStringLiteral("altro")).tagName(), QStringLiteral("altro"));
                       QVERIFY(HelperXML::getFiglioXML(e, QStringLiteral("nessuno")).isNull());
                   });
        suEntrambi(QStringLiteral("<v>a&amp;lt;</v><w/><v/><v>c</v>"), [](const auto &m) {
            // Each text is decoded and an empty element keeps its place as an empty string, so the
            // result has one entry for each <v>.
            QCOMPARE(HelperXML::getMultiString(m, QStringLiteral("v")), (QStringList{"a<", "", "c"}));
            QVERIFY(HelperXML::getMultiString(m, QStringLiteral("z")).isEmpty());
        });
        // Texts of an element with children: all of them, in document order.
        suEntrambi(QStringLiteral("<t>a<b>c<i>d</i></b>e</t>"), [](const auto &e) {
            // The nested levels contribute too: a, then c and d from inside <b>, then e.
            QCOMPARE(HelperXML::getString(e, QStringLiteral("t")), QStringLiteral("acde"));
        });
    }
};

// Covers the writing side: a text goes in through aggiungi(), comes out through testoXML() and is
// parsed again by a plain QDomDocument, which tells whether the output is well formed.
class TestHelperXMLScrittura : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // What a record's text becomes in the markup that goes out: a document
    // the peer can parse, holding the text without what XML 1.0 cannot hold.
    void testoScritto_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("letto");
        // D83D and DE00 together encode one character, U+1F600. Apart, neither half is a
        // character, and XML cannot carry it.
        const QString alta(QChar(0xD83D));
        const QString bassa(QChar(0xDE00));
        QTest::newRow("tab and line feed kept") << "a\tb\nc" << "a\tb\nc";
        QTest::newRow("markup characters kept") << "a]]>b <c> & \"d\" 'e'" << "a]]>b <c> & \"d\" 'e'";
        QTest::newRow("pair of surrogates kept") << "ok " + alta + bassa << "ok " + alta + bassa;
        // These look like control characters, but XML 1.0 allows them, so removing them would lose
        // valid data.
        QTest::newRow("delete, C1 and U+FFFD kept") << QString::fromUtf16(u"a\u007F\u0085\uFFFD") << QString::fromUtf16(u"a\u007F\u0085\uFFFD");
        // A forbidden character is dropped, not replaced by a space or a mark: the two halves of
        // the name close up.
        QTest::newRow("vertical tab") << "Ro\vssi" << "Rossi";
        QTest::newRow("form feed") << "Ro\fssi" << "Rossi";
        QTest::newRow("U+0001 and U+001F") << QString::fromUtf16(u"\u0001Ro\u001Fssi") << "Rossi";
        // Built from a QChar because a zero inside a char literal would end the string there.
        QTest::newRow("NUL") << QString(QChar(0)) + "Rossi" << "Rossi";
        QTest::newRow("lone high surrogate") << "Ro" + alta + "ssi" << "Rossi";
        QTest::newRow("lone low surrogate") << "Ro" + bassa + "ssi" << "Rossi";
        QTest::newRow("high surrogate at the end") << "Rossi" + alta << "Rossi";
        // Both halves are present but low comes before high, so they form no pair and both are
        // dropped.
        QTest::newRow("surrogates the wrong way round") << "Ro" + bassa + alta + "ssi" << "Rossi";
        QTest::newRow("U+FFFE and U+FFFF") << QString::fromUtf16(u"Ro\uFFFEss\uFFFFi") << "Rossi";
        QTest::newRow("only what cannot be held") << QString::fromUtf16(u"\u0002\u000B") << "";
    }
    void testoScritto()
    {
        QFETCH(QString, testo);
        QFETCH(QString, letto);
        QDomDocument doc;
        QDomElement radice = doc.createElement(QStringLiteral("xs"));
        doc.appendChild(radice);
        HelperXML::aggiungi(doc, radice, QStringLiteral("cog"), testo);
        const QByteArray scritto = HelperXML::testoXML(doc);

        // A second, fresh document does the reading, so nothing kept in the first one can hide a
        // writing error.
        QDomDocument riletto;
        QString errore;
        // On failure the message joins the parser's error and the bytes written, which shows the
        // offending character.
        QVERIFY2(riletto.setContent(scritto, &errore), qPrintable(errore + QStringLiteral(": ") + QString::fromUtf8(scritto)));
        QCOMPARE(riletto.documentElement().firstChildElement(QStringLiteral("cog")).text(), letto);
    }
};

// Works on files in the environment's data folder, on the limits a parse enforces, and on the
// asynchronous loader that accepts both file paths and addresses. init() runs before each row, as
// several rows use the same file name.
class TestHelperXMLFile : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    QString percorso(const QString &nome) const { return ambiente.cartellaDati() + QLatin1Char('/') + nome; }

private slots:
    void init() { ambiente.azzera(); }

    void scriviPoiLeggi()
    {
        QDomDocument doc;
        QDomElement radice = doc.createElement(QStringLiteral("xp"));
        QDomElement nom = doc.createElement(QStringLiteral("ogg"));
        // The text goes in raw as a text node; escaping is the serializer's job and is checked on
        // the bytes below.
        nom.appendChild(doc.createTextNode(QStringLiteral("Città & <Rossi>")));
        radice.appendChild(nom);
        doc.appendChild(radice);
        const QString file = percorso(QStringLiteral("d.xml"));
        // 1000 bytes are far more than the document needs, so any old content left behind would
        // show at the end of the file.
        Ambiente::scriviFile(file, QByteArray(1000, 'z')); // emptied, not appended to
        HelperXML::scriviXMLsuFile(doc, file);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Exact bytes: UTF-8, no declaration, no indentation or final newline. & and < are
        // escaped, while a lone > is written as it is.
        QCOMPARE(f.readAll(), QByteArray("<xp><ogg>Citt\xc3\xa0 &amp; &lt;Rossi></ogg></xp>"));

        const QDomDocument letto = HelperXML::getXMLdaFileSincrono(file);
        QCOMPARE(HelperXML::getString(letto.documentElement(), QStringLiteral("ogg")), QStringLiteral("Città & <Rossi>"));
    }

    void leggiFallimenti_data()
    {
        QTest::addColumn<QByteArray>("contenuto"); // empty: no file at all
        QTest::addColumn<QString>("inizio");
        const QString corrotto = M::ERRORE_XML_CORROTTO + QStringLiteral(": ");
        // The expected start is empty, which every message satisfies; for this row only the check
        // for a non-empty message has force.
        QTest::newRow("file mancante") << QByteArray() << QString();
        QTest::newRow("tag non chiuso") << QByteArray("<a><b></a>") << corrotto;
        QTest::newRow("testo qualsiasi") << QByteArray("ciao") << corrotto;
        // The entity is properly declared and used, so the document is refused for its declaration
        // alone, with the dedicated text after the prefix.
        QTest::newRow("dtd rifiutata") << QByteArray("<!DOCTYPE a [<!ENTITY e \"xx\">]><a>&e;</a>")
                                       << corrotto + HelperXML::ERRORE_DTD;
        // One level past the limit. Taking it from the constant keeps the row right if the limit
        // changes.
        const int troppi = HelperXML::PROFONDITA_MASSIMA + 1;
        QTest::newRow("annidamento eccessivo") << QByteArray("<a>").repeated(troppi) + QByteArray("</a>").repeated(troppi)
                                               << corrotto + HelperXML::ERRORE_PROFONDITA.arg(HelperXML::PROFONDITA_MASSIMA);
    }

    void leggiFallimenti()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, inizio);
        const QString file = percorso(QStringLiteral("f.xml"));
        // Empty contents mean that the file is not created, which is how the missing-file row
        // works.
        if (!contenuto.isEmpty())
            Ambiente::scriviFile(file, contenuto);
        try {
            (void)HelperXML::getXMLdaFileSincrono(file);
            // Reached only if nothing was thrown; QFAIL then returns from the test.
            QFAIL("nessun errore");
        } catch (const EccezioneUtente &e) {
            QVERIFY2(!e.getMessage().isEmpty(), "messaggio vuoto");
            QVERIFY2(e.getMessage().startsWith(inizio), qPrintable(e.getMessage()));
            // A prefix stopping at the colon says nothing about the cause, so some further text is
            // required.
            if (inizio.endsWith(QLatin1String(": ")))
                QVERIFY(e.getMessage().size() > inizio.size()); // the parser's words follow
        }
    }

    // The deepest nesting allowed still reads; the records are far shallower.
    void annidamentoAlLimite()
    {
        // As many open elements as the limit allows: the check has to refuse at n + 1, not at n.
        const int n = HelperXML::PROFONDITA_MASSIMA;
        QString errore;
        const auto doc = HelperXML::parseSicuro(QString("<a>").repeated(n) + QString("</a>").repeated(n), &errore);
        QVERIFY2(doc.has_value(), qPrintable(errore));
        // The siblings lie just two levels deep. Depth counts the elements open at one time, so a
        // closed element must give its level back.
        const auto fratelli = HelperXML::parseSicuro(QString("<a></a>").repeated(5000).prepend("<r>").append("</r>"), &errore);
        QVERIFY2(fratelli.has_value(), qPrintable(errore));
    }

    // What a parse may build is bounded: every kind of node counts, spaces
    // between elements do not. At the bound a document still reads.
    void nodiAlLimite_data()
    {
        QTest::addColumn<QString>("unita");
        QTest::addColumn<int>("nodi");
        QTest::newRow("empty elements") << "<a/>" << 1;
        // The element and its text are two nodes; in the next row the element and its two
        // attributes are three.
        QTest::newRow("elements with text") << "<a>x</a>" << 2;
        QTest::newRow("attributes") << "<a b=\"\" c=\"\"/>" << 3;
        QTest::newRow("comments") << "<!---->" << 1;
        QTest::newRow("processing instructions") << "<?p?>" << 1;
        QTest::newRow("texts between elements") << "x<a/>" << 2;
        // White space between elements costs nothing, so indentation does not use up the
        // allowance.
        QTest::newRow("spaces between elements not counted") << "\n  <a/>" << 1;
        // A CDATA section is counted even when it holds just a space, unlike plain white space.
        QTest::newRow("CDATA of spaces counted") << "<![CDATA[ ]]>" << 1;
    }
    void nodiAlLimite()
    {
        QFETCH(QString, unita);
        QFETCH(int, nodi);
        // Integer division gives the largest number of units that fits. With a bound of 10 and 3
        // nodes a unit, (10 - 1) / 3 is 3: 1 + 9 nodes fit, while a fourth unit makes 13 and is
        // refused.
        const int entro = (HelperXML::NODI_MASSIMI - 1) / nodi; // the root is one node
        auto documento = [&](int unita_) { return QStringLiteral("<r>") + unita.repeated(unita_) + QStringLiteral("</r>"); };
        QString errore;
        QVERIFY2(HelperXML::parseSicuro(documento(entro), &errore).has_value(), qPrintable(errore));
        QVERIFY(!HelperXML::parseSicuro(documento(entro + 1), &errore).has_value());
        // Checks that the refusal came from the node count and not from some other parse error.
        QCOMPARE(errore, HelperXML::ERRORE_NODI.arg(HelperXML::NODI_MASSIMI));
    }

    void percorsoAsincrono_data()
    {
        QTest::addColumn<bool>("daServer");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("esito");
        QTest::newRow("file valido") << false << QByteArray("<a><b>1</b></a>") << "setDati";
        QTest::newRow("file non XML") << false << QByteArray("<a>") << "errore:" + M::ERRORE_XML_CORROTTO;
        // Only the kind of outcome is fixed here; the message after the colon is left open.
        QTest::newRow("file mancante") << false << QByteArray() << "errore:";
        QTest::newRow("indirizzo valido") << true << QByteArray("<a><b>1</b></a>") << "setDati";
        QTest::newRow("indirizzo non XML") << true << QByteArray("<html>") << "errore:" + M::ERRORE_XML_CORROTTO;
    }

    void percorsoAsincrono()
    {
        QFETCH(bool, daServer);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, esito);
        ServerHttpProva server;
        QString dove = percorso(QStringLiteral("a.xml"));
        if (daServer) {
            // The reply is queued before the load starts, so it is ready when the request arrives.
            server.accoda(RispostaHttp::xml(contenuto));
            dove = server.indirizzo(QStringLiteral("/file.xml"));
        } else if (!contenuto.isEmpty()) {
            Ambiente::scriviFile(dove, contenuto);
        }
        ListenerProva l;
        HelperXML::getXMLdaPercorsoFile(&l, dove);
        QVERIFY(l.eventi.isEmpty()); // nothing before control returns to the loop
        // Keeps the event loop running until the first outcome arrives, for at most ten seconds;
        // the loader cannot report without it.
        QTRY_COMPARE_WITH_TIMEOUT(l.esiti().size(), 1, 10000);
        QVERIFY2(l.esiti().constFirst().startsWith(esito), qPrintable(l.esiti().constFirst()));
        // Success must also deliver the parsed document: the value is read back from the data the
        // listener received.
        if (esito == QLatin1String("setDati"))
            QCOMPARE(HelperXML::getInt(l.ultimiDati().value<QDomDocument>().documentElement(), QStringLiteral("b")), 1);
        if (daServer)
            QCOMPARE(server.richieste().constFirst().metodo, QByteArray("GET"));
        // Lets the loop run a little longer, so that a second outcome for the same request would
        // arrive and be caught by the next line.
        QTest::qWait(20);
        QCOMPARE(l.esiti().size(), 1);
    }
};


// The direct writer against the document model's: the same markup.
class TestHelperXMLDiretto : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a text and possibly something extra, and the test builds one document from
    // it. Rows named after the model hold constructs for which the direct writer must still end up
    // with the model's output.
    void comeTestoXML_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("attributo"); // empty: none
        QTest::addColumn<QString>("extra");     // a further node: "", "commento", "cdata", "ns", "attributi"
        QTest::newRow("plain") << "Rossi" << "" << "";
        QTest::newRow("empty text") << "" << "" << "";
        QTest::newRow("markup characters") << "a<b>c&d\"e'f" << "" << "";
        // XML does not allow a bare ]]> inside text, so > must be escaped exactly there; ]> alone
        // needs nothing, and ]]]> contains the sequence with one bracket more.
        QTest::newRow("end of a cdata section") << "x]]>y]>z]]]>" << "" << "";
        // A parser turns a bare carriage return into a line feed, so how it is written decides
        // whether it survives a round trip.
        QTest::newRow("line ends and tabs") << "a\r\nb\tc\rd" << "" << "";
        QTest::newRow("beyond ASCII") << QString::fromUtf16(u"Forl\u00EC \u20AC \U0001F600") << "" << "";
        QTest::newRow("attribute") << "x" << "1" << "";
        QTest::newRow("attribute with everything") << "x" << "a\"b<c&d>e]]>f\r\n\tg'" << "" ;
        QTest::newRow("comment: the model writes it") << "x" << "" << "commento";
        QTest::newRow("cdata: the model writes it") << "x" << "" << "cdata";
        QTest::newRow("namespaced element: the model writes it") << "x" << "" << "ns";
        QTest::newRow("two attributes: the model writes them") << "x" << "1" << "attributi";
    }
    void comeTestoXML()
    {
        QFETCH(QString, testo);
        QFETCH(QString, attributo);
        QFETCH(QString, extra);
        QDomDocument doc;
        QDomElement radice = doc.createElement(QStringLiteral("orvansync2"));
        doc.appendChild(radice);
        // Without this test an empty column would still create the attribute, with an empty value,
        // and the plain rows would no longer be plain.
        if (!attributo.isEmpty())
            radice.setAttribute(QStringLiteral("incompleto"), attributo);
        if (extra == QLatin1String("attributi"))
            radice.setAttribute(QStringLiteral("continua"), QStringLiteral("1"));
        HelperXML::aggiungi(doc, radice, QStringLiteral("ses"), QStringLiteral("S1"));
        // Several records of the same shape, so that anything a writer carries over from one
        // element to the next shows up.
        for (int i = 0; i < 3; ++i) {
            QDomElement record = doc.createElement(QStringLiteral("xs"));
            HelperXML::aggiungi(doc, record, QStringLiteral("id"), QString::number(i));
            HelperXML::aggiungi(doc, record, QStringLiteral("cog"), testo);
            // An element without children, so that the form used for empty elements is compared as
            // well.
            record.appendChild(doc.createElement(QStringLiteral("vuoto")));
            radice.appendChild(record);
        }
        // At most one extra node is added. The CDATA section goes inside the first child, <ses>,
        // while the other two kinds go at the end of the root.
        if (extra == QLatin1String("commento"))
            radice.appendChild(doc.createComment(QStringLiteral(" c ")));
        else if (extra == QLatin1String("cdata"))
            radice.firstChildElement().appendChild(doc.createCDATASection(QStringLiteral("a<b")));
        else if (extra == QLatin1String("ns"))
            radice.appendChild(doc.createElementNS(QStringLiteral("urn:x"), QStringLiteral("p:e")));
        // Byte for byte: one writer returns text and the other UTF-8 bytes, hence the conversion
        // on the left only.
        QCOMPARE(HelperXML::testoXMLDiretto(doc).toUtf8(), HelperXML::testoXML(doc));
    }
};

// The one-pass reader of received replies against the two-pass parse: the same
// tree for what it keeps, the same refusals and the same texts.
class TestHelperXMLFiltrato : public QObject
{
    Q_OBJECT

private slots:
    void comeParseSicuro_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("vistaAttesa"); // empty: as parseSicuro builds it all
        QTest::newRow("records and their fields")
            << "<?xml version=\"1.0\"?><r><xc><id>C1</id><cit>Roma</cit></xc><xc><id>C2</id></xc></r>" << "";
        QTest::newRow("spaces alone build no text, spaces around a text stay")
            << "<r>\n  <xc> <id>  C1 </id>\t<cit>\n</cit></xc>\n</r>" << "";
        // The reference decodes to a plain space. Whether it stays as a text is decided by
        // parseSicuro(), and the one-pass reader has to agree.
        QTest::newRow("character reference of a space alone") << "<r><xc><cit>&#32;</cit></xc></r>" << "";
        QTest::newRow("references of spaces QChar knows") << "<r><xc><cit>&#160;&#x2003;</cit><cap>&#32;a</cap></xc></r>" << "";
        QTest::newRow("cdata of spaces stays") << "<r><xc><cit><![CDATA[ ]]></cit><cap><![CDATA[a<b]]>c</cap></xc></r>" << "";
        // The expected view is written by hand: the two halves join across the comment, and the
        // space after the instruction does not appear.
        QTest::newRow("comment and instruction inside a text")
            << "<r><xc><cit>Ro<!-- x -->ma<?pi y?> </cit></xc></r>" << "r[](xc[](cit[](\"Roma\")))";
        QTest::newRow("entities decoded by the parser") << "<r><xc><cit>a &amp; b &lt; &#233;</cit></xc></r>" << "";
        QTest::newRow("attributes of the root") << "<r incompleto=\"1\" continua='0'><ses>1</ses></r>" << "";
        QTest::newRow("default namespace shows as an attribute")
            << "<r xmlns=\"urn:d\"><xc><id>1</id></xc></r>" << "";
        // The filter compares the whole name, prefix included: p:xc is not xc and is dropped,
        // while the unprefixed xc stays. The namespace declaration shows as an attribute.
        QTest::newRow("prefixes kept in the names")
            << "<p:r xmlns:p=\"urn:d\"><p:xc p:a=\"1\"><id>1</id></p:xc><xc/></p:r>" << "p:r[xmlns:p=urn:d](xc[]())";
        QTest::newRow("a prefix never declared: the document model reads it")
            << "<p:r><xc><id>1</id></xc></p:r>" << "";
        // The filter applies to the root's children only. The first <altro> goes with the <xc>
        // inside it, but the one within a taken <xc> stays, and so does the root's own text.
        QTest::newRow("children not taken are skipped whole")
            << "<r><altro><xc><id>9</id></xc></altro><xc><id>1</id><altro>z</altro></xc>testo</r>"
            << "r[](xc[](id[](\"1\")altro[](\"z\"))\"testo\")";
        QTest::newRow("nested texts") << "<r><xc><cit>a<b>c</b>d</cit></xc></r>" << "";
        QTest::newRow("empty root") << "<r/>" << "";
        // Refused, or not XML: the texts of parseSicuro.
        QTest::newRow("document type declaration") << "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>" << "";
        QTest::newRow("document type declaration after a skipped child") << "<r><altro/></r><!DOCTYPE r>" << "";
        // The skipped child is not kept but its depth still counts, so the limit cannot be passed
        // by nesting under a name that nobody takes.
        QTest::newRow("nesting too deep inside a skipped child")
            << "<r><altro>" + QString("<a>").repeated(HelperXML::PROFONDITA_MASSIMA) + "</altro></r>" << "";
        // The node count runs through skipped children too: the limit bounds the work done, not
        // just the tree that is kept.
        QTest::newRow("nodes counted in skipped children too")
            << "<r><altro>" + QString("<a/>").repeated(HelperXML::NODI_MASSIMI) + "</altro></r>" << "";
        // Records already read do not save the reply: an error later on refuses the whole text,
        // and no partial tree is returned.
        QTest::newRow("syntax error after records") << "<r><xc><id>1</id></xc><xc></r>" << "";
        QTest::newRow("html page") << "<html><body>Errore<br></body>" << "";
        QTest::newRow("empty text") << "" << "";
        QTest::newRow("text after the root") << "<r/>x" << "";
        // XML predefines only five entities and nbsp is not among them, so without a declaration
        // this is an error.
        QTest::newRow("entity never declared") << "<r><xc>&nbsp;</xc></r>" << "";
    }
    void comeParseSicuro()
    {
        QFETCH(QString, testo);
        QFETCH(QString, vistaAttesa);
        QString erroreAtteso;
        const auto atteso = HelperXML::parseSicuro(testo, &erroreAtteso);
        QString errore;
        // Accepts the two names used by the rows; a child of the root with another name is read
        // past and not stored.
        const auto letto = HelperXML::leggiSicuroFiltrato(testo, &errore, [](QStringView nome) {
            return nome == QLatin1String("xc") || nome == QLatin1String("ses");
        });
        QCOMPARE(bool(letto), bool(atteso));
        // Compared on success as well, so an accepted text must leave both error strings equal.
        QCOMPARE(errore, erroreAtteso);
        if (!atteso)
            return;
        // An empty expectation means that the full tree is the right answer, which holds because
        // in those rows the root's child elements are all taken by the filter.
        if (vistaAttesa.isEmpty())
            vistaAttesa = vista(atteso->documentElement());
        QCOMPARE(vista(letto->radice()), vistaAttesa);
    }

    // The text rule of every time and number read: the fast conversion and the
    // C locale's agree on every text the rule lets through, to the bit.
    void numeriComeLaLocaleC_data()
    {
        QTest::addColumn<QString>("testo");
        // The texts sit on the edges of a double: signed zeros, the smallest and largest
        // magnitudes, underflow to zero, overflow to infinity and very long digit strings.
        // 9007199254740993 is 2^53 + 1, which a double cannot hold and has to round.
        for (const char *t : {"0", "-0", "+0", "1396000000000", "+42", "-1.5e3", ".25", "5.", "1E+2", "0.1", "2.2250738585072014e-308",
                              "4.9e-324", "1e-400", "-1e-400", "1e400", "-1e400", "1.7976931348623157e308", "1.8e308",
                              "123456789012345678901234567890", "9007199254740993", "0.30000000000000004", "00012.500",
                              "1e0000000000000000000000000000000000000000000000000000000000000001",
                              "1.00000000000000000000000000000000000000000000000000000000000000000001"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void numeriComeLaLocaleC()
    {
        QFETCH(QString, testo);
        bool ok = false;
        const double atteso = QLocale::c().toDouble(testo, &ok);
        // The added space and line feed show that surrounding white space is ignored; the C locale
        // gets the bare text.
        const double v = HelperXML::leggiNumero(QStringLiteral(" ") + testo + QStringLiteral("\n"));
        // 0.0 and -0.0 compare equal, so the sign is checked apart. It matters for "-0" and for
        // "-1e-400", which underflows to a negative zero.
        QCOMPARE(std::signbit(v), std::signbit(atteso));
        QCOMPARE(v, atteso);
    }
};

// The moc output follows the classes because it needs their full declarations; a new test class
// goes above this block and gets its own line in it.
ORVAN_TEST(TestHelperXMLLettori)
ORVAN_TEST(TestHelperXMLScrittura)
ORVAN_TEST(TestHelperXMLFile)
ORVAN_TEST(TestHelperXMLFiltrato)
ORVAN_TEST(TestHelperXMLDiretto)
#include "tst_helperxml.moc"
