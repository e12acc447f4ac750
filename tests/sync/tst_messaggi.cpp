// SPDX-License-Identifier: LicenseRef-Proprietary
// The message format on its own: the change-log filter, what decides how a
// reply is handled, and the readers of the replies.
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "coerenza/Eliminazione.h"
#include "common/HelperXML.h"
#include "eccezioni/EccezioneUtente.h"
#include "sync/MessaggiSync.h"
#include "sync/TabelleSync.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

#include <QTest>

namespace {
// Builds a change log from "table=time" texts: "fasi=5" becomes an entry for fasi with time 5. The
// order of the texts is the order of the log, which the filter's result depends on.
ListaModifiche lista(const QStringList &voci)
{
    ListaModifiche l;
    for (const QString &v : voci) {
        auto m = std::make_shared<Modifica>();
        m->setTabella(v.section(QLatin1Char('='), 0, 0));
        m->setTs(v.section(QLatin1Char('='), 1, 1).toDouble());
        l << m;
    }
    return l;
}

// The reverse of lista, so that a whole list can be compared at once, order and spelling included.
// The cast to qint64 prints a large time with all its digits where a double could come out with an
// exponent.
QStringList testo(const ListaModifiche &l)
{
    QStringList r;
    for (const auto &m : l)
        r << m->getTabella() + QLatin1Char('=') + QString::number(qint64(m->getTs()));
    return r;
}

// With namespaces true the parser splits prefix and name and resolves xmlns; with false a prefix
// stays part of the tag name and xmlns is an ordinary attribute. A malformed sample aborts the
// program, so it cannot be taken for a result of the reader under test.
QDomElement radice(const QString &xml, bool namespaces = false)
{
    static QList<QDomDocument> tenuti; // the elements live as long as their document
    QDomDocument d;
    if (!d.setContent(xml, namespaces))
        qFatal("XML di prova non valido: %s", qPrintable(xml));
    tenuti << d;
    return d.documentElement();
}

// Turns the outcome of f into text: the message of an EccezioneUtente, or a fixed marker when
// nothing is thrown. Other exceptions pass through and fail the test.
QString messaggioDi(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    }
    return QStringLiteral("<nessun errore>");
}
} // namespace

// The filter changes the list in place and keeps marks in the TabelleSync object, so its result
// depends on the list and on the earlier calls on the same object.
class TestFiltroModifiche : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void filtro_data()
    {
        QTest::addColumn<QStringList>("registro");
        QTest::addColumn<QStringList>("atteso");
        // The order in which tables missing from the log are appended, each with time 0. The
        // expected lists below are the kept entries followed by this list without the tables
        // already present.
        const QStringList sei{"appuntamenti=0", "soggetti=0", "pratiche=0", "soggettipratiche=0", "fasi=0", "comuni=0"};
        QTest::newRow("empty log: the six tables in the fixed order at 0") << QStringList{} << sei;
        QTest::newRow("tables with an entry first, in log order")
            << QStringList{"fasi=5", "appuntamenti=7"}
            << QStringList{"fasi=5", "appuntamenti=7", "soggetti=0", "pratiche=0", "soggettipratiche=0", "comuni=0"};
        // Names are compared without regard to case: one entry is left for the two, with the
        // spelling and the time of the later one, and no third is appended.
        QTest::newRow("two spellings of one table: the later in the log stays")
            << QStringList{"Pratiche=1", "pratiche=2"}
            << QStringList{"pratiche=2", "appuntamenti=0", "soggetti=0", "soggettipratiche=0", "fasi=0", "comuni=0"};
        // COMUNI counts as comuni, so no comuni=0 is added, but the entry is not rewritten in
        // small letters.
        QTest::newRow("a table only in capitals keeps its spelling")
            << QStringList{"COMUNI=9"}
            << QStringList{"COMUNI=9", "appuntamenti=0", "soggetti=0", "pratiche=0", "soggettipratiche=0", "fasi=0"};
        // Of the four entries soggetti=6 alone is kept; the five other synchronised tables follow
        // at 0.
        QTest::newRow("notes, the change log and unknown tables are dropped")
            << QStringList{"annotazioni=3", "modifiche=4", "veicoli=5", "soggetti=6"}
            << QStringList{"soggetti=6", "appuntamenti=0", "pratiche=0", "soggettipratiche=0", "fasi=0", "comuni=0"};
        QTest::newRow("all six present: nothing appended")
            << QStringList{"comuni=1", "fasi=2", "soggettipratiche=3", "pratiche=4", "soggetti=5", "appuntamenti=6"}
            << QStringList{"comuni=1", "fasi=2", "soggettipratiche=3", "pratiche=4", "soggetti=5", "appuntamenti=6"};
    }
    void filtro()
    {
        QFETCH(QStringList, registro);
        QFETCH(QStringList, atteso);
        // A new object for each row: marks left by another row would make the filter drop entries.
        TabelleSync tabelle;
        ListaModifiche l = lista(registro);
        tabelle.controllaModifiche(l);
        QCOMPARE(testo(l), atteso);
    }

    // The four results fit one rule: an entry found in the list marks its table, an appended one
    // does not, and a marked table is dropped from later lists and not appended again.
    void secondoPassaggioTrovaLeMarcheDelPrimo()
    {
        // The targets are filtered with the marks the first message left.
        TabelleSync tabelle;
        // Marks pratiche and fasi. The other four tables are appended at 0 and stay unmarked.
        ListaModifiche inizio = lista({"pratiche=1", "fasi=2"});
        tabelle.controllaModifiche(inizio);

        // pratiche goes because the first pass marked it, sconosciuta because it is not a
        // synchronised table, and of the two comuni the later stays. fasi is marked, so it is not
        // appended; the three tables still unmarked are.
        ListaModifiche target = lista({"pratiche=10", "comuni=11", "comuni=12", "sconosciuta=13"});
        tabelle.controllaModifiche(target);
        QCOMPARE(testo(target),
                 (QStringList{"comuni=12", "appuntamenti=0", "soggetti=0", "soggettipratiche=0"}));

        // End of step 3: the request targets go, the zero targets stay once more.
        tabelle.controllaModifiche(target);
        QCOMPARE(testo(target), (QStringList{"appuntamenti=0", "soggetti=0", "soggettipratiche=0"}));
        // The pass before found the three zero entries in the list and marked them, so now they go
        // too and nothing is left to append.
        tabelle.controllaModifiche(target);
        QCOMPARE(testo(target), QStringList{});
    }
};

// The readers of single parts of a reply, tried on small samples: how the kind of message is
// decided, what a missing child becomes, which texts are decoded, and which times are refused.
class TestLetturaRisposte : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void tipo_data()
    {
        using T = MessaggiSync::Tipo;
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("spazi");
        QTest::addColumn<int>("tipo");
        QTest::newRow("step-1 answer") << "<orvansync1/>" << false << int(T::Passo1);
        // The attribute wins over the root name: an orvansync2 with continua="1" is read as a step
        // 1 answer, with its deletions and requests, and not as one carrying records.
        QTest::newRow("continuation answer counts as step 1") << "<orvansync2 continua=\"1\"/>" << false << int(T::Passo1);
        QTest::newRow("continuation with incompleto too") << "<orvansync2 continua=\"1\" incompleto=\"1\"/>" << false
                                                          << int(T::Passo1);
        QTest::newRow("records answer") << "<orvansync2/>" << false << int(T::Passo2);
        // The text has to be exactly "1"; "true" leaves the message an ordinary records answer.
        QTest::newRow("continua other than 1") << "<orvansync2 continua=\"true\"/>" << false << int(T::Passo2);
        QTest::newRow("step-3 answer") << "<orvansync3/>" << false << int(T::Passo3);
        QTest::newRow("final message") << "<orvansync/>" << false << int(T::Finale);
        QTest::newRow("other root") << "<orvansync4/>" << false << int(T::NonSupportata);
        QTest::newRow("root in other case") << "<ORVANSYNC1/>" << false << int(T::NonSupportata);
        // The namespace rows come in both parsing modes because the tree differs: without
        // namespace processing the tag name of this root is plain orvansync1 and just the xmlns
        // attribute gives it away.
        QTest::newRow("default namespace, unprocessed") << "<orvansync1 xmlns=\"urn:x\"/>" << false
                                                        << int(T::NonSupportata);
        QTest::newRow("default namespace, processed") << "<orvansync1 xmlns=\"urn:x\"/>" << true << int(T::NonSupportata);
        QTest::newRow("prefixed root, unprocessed") << "<p:orvansync1 xmlns:p=\"urn:x\"/>" << false
                                                    << int(T::NonSupportata);
        QTest::newRow("prefixed root, processed") << "<p:orvansync1 xmlns:p=\"urn:x\"/>" << true << int(T::NonSupportata);
        // In XML an empty xmlns means no namespace, so this root is accepted like the bare one.
        QTest::newRow("empty default namespace is none") << "<orvansync1 xmlns=\"\"/>" << false << int(T::Passo1);
    }
    void tipo()
    {
        QFETCH(QString, xml);
        QFETCH(bool, spazi);
        QFETCH(int, tipo);
        // Compared as int, the type of the data column, so a mismatch prints both numbers.
        QCOMPARE(int(MessaggiSync::getTipo(radice(xml, spazi))), tipo);
    }

    void tipoDiNessunElemento()
    {
        // A null element, as an empty document gives for its root, is answered with a kind and
        // needs no check by the caller.
        QCOMPARE(int(MessaggiSync::getTipo(QDomElement())), int(MessaggiSync::Tipo::NonSupportata));
    }

    // An incomplete eli is not skipped: without an id it reads as "0", without a tab as an empty
    // table name, so the list keeps one entry for each element. Children it does not know, such as
    // x, are passed over.
    void eliminazioni()
    {
        const auto l = MessaggiSync::getEliminazioni(radice(QStringLiteral(
            "<orvansync1><eli><tab>fasi</tab></eli><eli><id>7</id></eli>"
            "<eli><tab>pratiche</tab><id>P&amp;eacute;1</id><x>ignorato</x></eli><ric/></orvansync1>")));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l.at(0).getTabella(), QStringLiteral("fasi"));
        QCOMPARE(l.at(0).getId(), QStringLiteral("0"));
        QCOMPARE(l.at(1).getTabella(), QString());
        QCOMPARE(l.at(1).getId(), QStringLiteral("7"));
        // Two decodings happen: the parser turns &amp;eacute; into &eacute;, and the reader turns
        // that into é.
        QCOMPARE(l.at(2).getId(), QStringLiteral("Pé1")); // ids are decoded
    }

    // Unlike ids, table names are taken as the parser gives them, spaces included. Times may have
    // spaces around them, " 5 " being 5, and an absent time is 0.
    void richieste()
    {
        const auto l = MessaggiSync::getRichieste(radice(QStringLiteral(
            "<orvansync1><ses>1</ses><ric><tab>pratiche</tab><ts>100</ts><tst>200</tst></ric>"
            "<ric><tab>a&amp;amp;b</tab></ric><ric><tab> fasi </tab><ts> 5 </ts><tst></tst></ric></orvansync1>")));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l.at(0).tabella, QStringLiteral("pratiche"));
        QCOMPARE(l.at(0).ts, 100.0);
        QCOMPARE(l.at(0).tst, 200.0);
        QCOMPARE(l.at(1).tabella, QStringLiteral("a&amp;b")); // plain text: not decoded
        QCOMPARE(l.at(1).ts, 0.0);
        QCOMPARE(l.at(1).tst, 0.0);
        QCOMPARE(l.at(2).tabella, QStringLiteral(" fasi "));
        QCOMPARE(l.at(2).ts, 5.0);
    }

    // Session and error texts are decoded a second time after the parser, as ids are. Where the
    // element is missing the texts come back empty and the time is 0, without an exception.
    void testi()
    {
        const QDomElement r = radice(QStringLiteral(
            "<orvansync><ses>S&amp;egrave;</ses><errore>Password &amp;egrave; errata</errore></orvansync>"));
        QCOMPARE(MessaggiSync::getSessione(r), QStringLiteral("Sè"));
        QCOMPARE(MessaggiSync::getErrore(r), QStringLiteral("Password è errata"));
        const QDomElement vuota = radice(QStringLiteral("<orvansync/>"));
        QCOMPARE(MessaggiSync::getSessione(vuota), QString());
        QCOMPARE(MessaggiSync::getErrore(vuota), QString());
        QCOMPARE(MessaggiSync::getSessioneTempo(vuota), 0.0);
    }

    void tempiNonNumerici_data()
    {
        // A row holds one bad time, in each place where one may stand: a request's ts or tst, a
        // record's ts in step 2 and step 3, and the session time of step 3.
        QTest::addColumn<QString>("xml");
        QTest::newRow("request ts with letters") << "<orvansync1><ric><tab>fasi</tab><ts>abc</ts></ric></orvansync1>";
        QTest::newRow("request tst with decimal comma") << "<orvansync1><ric><tab>fasi</tab><tst>1,5</tst></ric></orvansync1>";
        QTest::newRow("record ts infinite") << "<orvansync2><xp><id>1</id><ts>1e400</ts></xp></orvansync2>";
        // A finite number, well formed, refused for its size alone.
        QTest::newRow("record ts out of the date range") << "<orvansync2><xc><id>1</id><ts>9e15</ts></xc></orvansync2>";
        // The session time is good here, so the refusal has to come from the record: step 3
        // answers have both checked.
        QTest::newRow("record ts NaN text") << "<orvansync3><ses>5</ses><xf><id>1</id><ts>NaN</ts></xf></orvansync3>";
        QTest::newRow("step-3 session not a number") << "<orvansync3><ses>domani</ses></orvansync3>";
    }
    void tempiNonNumerici()
    {
        QFETCH(QString, xml);
        const QDomElement r = radice(xml);
        // The kind decides which times are looked at, so it is taken from the same element. The
        // list names the record roots whose ts is checked.
        const QString m = messaggioDi([&] {
            MessaggiSync::controllaTempi(r, MessaggiSync::getTipo(r), {"xc", "xa", "xs", "xp", "xsp", "xf"});
        });
        // The common start is enough: what follows names the value and the element, which differ
        // from row to row.
        QVERIFY2(m.startsWith(MessaggiSync::ERRORE_PROTOCOLLO + QStringLiteral(": ")), qPrintable(m));
    }

    // The tolerated forms: spaces around the number, an empty ts, no ts at all, a negative one.
    // The junk under zz passes because zz is not among the roots given to the check.
    void tempiAccettati()
    {
        const QDomElement r = radice(QStringLiteral(
            "<orvansync3><ses> 1700000000000 </ses><xp><id>1</id><ts></ts></xp><xc><id>2</id></xc>"
            "<xs><id>3</id><ts>-5</ts></xs><zz><ts>junk of an unknown child</ts></zz></orvansync3>"));
        QCOMPARE(messaggioDi([&] {
                     MessaggiSync::controllaTempi(r, MessaggiSync::Tipo::Passo3, {"xc", "xa", "xs", "xp", "xsp", "xf"});
                 }),
                 QStringLiteral("<nessun errore>"));
        QCOMPARE(MessaggiSync::getSessioneTempo(r), 1700000000000.0);
    }
};


// The reply read once against the readers it stands for: the same values,
// and of several bad times the same one reported first.
class TestRispostaLettaUnaVolta : public QObject
{
    Q_OBJECT
    const QStringList radici{"xc", "xa", "xs", "xp", "xsp", "xf"};

    // Flattens a reply into one line, so two replies compare as text and a failure prints both in
    // full. The records are taken kind by kind in a fixed order, because the map holding them
    // promises none; within a kind the order of the reply stays visible. Times are written with
    // all their digits.
    static QString descrivi(const MessaggiSync::Risposta &r)
    {
        QStringList parti{QString::number(int(r.tipo)), r.incompleto ? "incompleto" : "", r.sessione,
                          QString::number(r.sessioneTempo, 'f', 0), r.errore};
        for (const Eliminazione &e : r.eliminazioni)
            parti << "eli " + e.getTabella() + "/" + e.getId();
        for (const auto &q : r.richieste)
            parti << "ric " + q.tabella + "/" + QString::number(q.ts, 'f', 0) + "/" + QString::number(q.tst, 'f', 0);
        for (const char *radice : {"xc", "xa", "xs", "xp", "xsp", "xf"})
            for (const auto &e : r.record.value(QString::fromLatin1(radice)))
                parti << QString::fromLatin1(radice) + " " + e.id + "/" + QString::number(e.ts, 'f', 0) + "/" + e.elemento.tagName();
        return parti.join(QLatin1Char('|'));
    }

private slots:
    void comeILettori_data()
    {
        QTest::addColumn<QString>("xml");
        // The ses element appears twice, so both ways of reading must pick the same one, and the
        // empty eli and ric at the end check that the defaults agree as well.
        QTest::newRow("step 1") << "<orvansync1><ses>S&amp;amp;1</ses><ses>S2</ses><eli><tab>soggetti</tab><id>7</id></eli>"
                                   "<ric><tab>a&amp;amp;b</tab><ts>5</ts><tst>6</tst></ric><eli/><ric/></orvansync1>";
        QTest::newRow("continuation asked for") << "<orvansync2 continua=\"1\"><ses>S1</ses><ric><tab>fasi</tab></ric></orvansync2>";
        // The kinds are interleaved and C1 and C2 stand apart, so gathering by kind must keep
        // their order. Missing ids and times and the unknown zz are covered too.
        QTest::newRow("records of every kind, mixed")
            << "<orvansync2 incompleto=\"1\"><xf><id>F1</id><ts>9</ts></xf><xc><id>C&amp;amp;1</id></xc><xs><ts>3</ts></xs>"
               "<xa><id>A1</id><ts> 4 </ts></xa><xsp><id>SP1</id></xsp><xp><id>P1</id></xp><xc><id>C2</id></xc>"
               "<zz><id>Z</id></zz></orvansync2>";
        QTest::newRow("step 3 with its time") << "<orvansync3><ses>1700000000000</ses><xc><id>C1</id><ts>1</ts></xc></orvansync3>";
        QTest::newRow("final message") << "<orvansync><errore>Errore &amp;amp; altro</errore><errore>2</errore></orvansync>";
        // There is a ses, but nothing besides the kind may be read from an unsupported message.
        QTest::newRow("unsupported root") << "<orvansync4><ses>1</ses></orvansync4>";
    }
    // Builds the expected reply from the single readers, calling for each kind of message the ones
    // that apply and leaving the other fields at their defaults. A field filled in for the wrong
    // kind therefore shows as a difference.
    void comeILettori()
    {
        QFETCH(QString, xml);
        const QDomElement r = radice(xml);
        MessaggiSync::Risposta atteso;
        QList<std::shared_ptr<const DocumentoXML>> tenuti; // what the expected records' elements are read from
        atteso.tipo = MessaggiSync::getTipo(r);
        if (atteso.tipo != MessaggiSync::Tipo::NonSupportata) {
            atteso.sessione = MessaggiSync::getSessione(r);
            if (atteso.tipo == MessaggiSync::Tipo::Passo1) {
                atteso.eliminazioni = MessaggiSync::getEliminazioni(r);
                atteso.richieste = MessaggiSync::getRichieste(r);
            } else if (atteso.tipo == MessaggiSync::Tipo::Finale) {
                atteso.errore = MessaggiSync::getErrore(r);
            } else {
                atteso.incompleto = MessaggiSync::isAttributoUno(r, MessaggiSync::INCOMPLETO);
                // In a step 2 answer the time stays at its default; step 3 is the kind whose ses
                // is read as a number.
                if (atteso.tipo == MessaggiSync::Tipo::Passo3)
                    atteso.sessioneTempo = MessaggiSync::getSessioneTempo(r);
                for (const QString &radice : radici)
                    for (const QDomElement &e : HelperXML::getListaElementi(0, r, radice)) {
                        // The record's element belongs to the converted document, so the document
                        // goes into the list before its root is taken.
                        tenuti << DocumentoXML::daDom(e);
                        atteso.record[radice].append({tenuti.last()->radice(),
                                                      HelperXML::getString(e, QStringLiteral("id"), QStringLiteral("")),
                                                      MessaggiSync::getTsRecord(e)});
                    }
            }
        }
        QCOMPARE(descrivi(MessaggiSync::leggiRisposta(r, radici)), descrivi(atteso));
    }

    // Each row but the last has several bad times with different texts. The message quotes the
    // text, so it shows which one was met first. The rows do not say which that is: controllaTempi
    // decides, and leggiRisposta has to agree.
    void primoTempoErrato_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("two bad requests") << "<orvansync1><ric><ts>a</ts></ric><ric><tst>b</tst></ric></orvansync1>";
        QTest::newRow("bad request time before a bad target")
            << "<orvansync1><ric><tst>b</tst><ts>a</ts></ric></orvansync1>";
        // The document has xf, xp, xc, while radici starts with xc: the search goes by that list
        // and not by position.
        QTest::newRow("kinds in their order, not the document's")
            << "<orvansync2><xf><ts>f</ts></xf><xp><ts>p</ts></xp><xc><ts>c</ts></xc></orvansync2>";
        // The bad ses stands after the bad record here, so reading straight down the document
        // would meet the wrong one first.
        QTest::newRow("the session time before the records")
            << "<orvansync3><xc><ts>c</ts></xc><ses>s</ses></orvansync3>";
        QTest::newRow("a record time after good ones") << "<orvansync2><xs><ts>1</ts></xs><xs><ts>x</ts></xs></orvansync2>";
    }
    void primoTempoErrato()
    {
        QFETCH(QString, xml);
        const QDomElement r = radice(xml);
        const QString atteso = messaggioDi([&] { MessaggiSync::controllaTempi(r, MessaggiSync::getTipo(r), radici); });
        // Without this check a sample in which neither reader finds an error would pass, since
        // both would give the same "no error" marker.
        QVERIFY2(atteso.startsWith(MessaggiSync::ERRORE_PROTOCOLLO), qPrintable(atteso));
        QCOMPARE(messaggioDi([&] { (void)MessaggiSync::leggiRisposta(r, radici); }), atteso);
    }
};

// A batch written straight to text carries the bytes of the same batch built
// as a tree and written out: the desktop program reads one or the other.
class TestBatchScritto : public QObject
{
    Q_OBJECT

private slots:
    // The texts go into the records and into the session name, so each row tries the escaping in
    // more than one place.
    void comeIlDocumento_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("incompleto");
        QTest::newRow("plain") << "Rossi Mario" << false;
        QTest::newRow("incomplete") << "Rossi" << true;
        QTest::newRow("markup and quotes") << "a<b>&c\"d' ]]> e" << false;
        QTest::newRow("line ends and tabs") << "uno\r\ndue\tfine\n" << true;
        // A control character, half of a surrogate pair and U+FFFF are not allowed in XML. What
        // the tree does with them is the measure: the writer has to do the same.
        QTest::newRow("characters no document holds") << QString("x") + QChar(0x01) + QChar(0xD800) + "y" + QChar(0xFFFF) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("accents and emoji") << QString::fromUtf8("perch\u00e9 \U0001F600") << false;
    }
    void comeIlDocumento()
    {
        QFETCH(QString, testo);
        QFETCH(bool, incompleto);
        auto p = std::make_shared<Pratica>();
        p->setOggetto(testo);
        auto s = std::make_shared<Soggetto>();
        s->setCognome(testo);
        // A null text next to a filled one, to compare how the two ways treat a field without a
        // value.
        s->setNome(QString());
        auto a = std::make_shared<Appuntamento>();
        a->setDescrizione(testo);
        auto c = std::make_shared<Comune>();
        c->setCitta(testo);
        // The last two objects are left as constructed, so records with default fields are
        // compared as well; with them the list has one object of each synchronised type.
        const ListaOggetti record{p, s, a, c, std::make_shared<Fase>(), std::make_shared<SoggettoPratica>()};
        const QString sessione = testo + QStringLiteral("-S");

        QDomDocument documento = MessaggiSync::batch(sessione);
        QDomElement radice = documento.documentElement();
        for (const auto &o : record)
            radice.appendChild(o->toXML(documento));
        // The tree can be marked after its records are in place. The writer cannot go back to a
        // root with content, so apriBatch has to be told at the start.
        if (incompleto)
            MessaggiSync::setIncompleto(radice);

        ScrittoreXML scrittore;
        MessaggiSync::apriBatch(scrittore, sessione, incompleto);
        for (const auto &o : record)
            o->scriviXML(scrittore);
        // Closes the root that apriBatch opened; before this the text would lack its end tag.
        scrittore.chiudi();
        QCOMPARE(scrittore.testo(), HelperXML::testoXMLDiretto(documento));
        // The second comparison is on encoded bytes, where accents and emoji take more than one
        // byte each.
        QCOMPARE(scrittore.testo().toUtf8(), HelperXML::testoXML(documento));
    }
    // An element closed without content is written as <vuoto/>, while aggiungi with an empty text
    // gives <t></t>. In the attribute the quote, the < and the line end become references; a bare
    // line end there would be read back as a space.
    void elementiVuotiEAttributi()
    {
        ScrittoreXML s;
        s.apri(QStringLiteral("r"));
        s.attributo(QStringLiteral("a"), QStringLiteral("x\"<\n"));
        s.apri(QStringLiteral("vuoto"));
        s.chiudi();
        s.aggiungi(QStringLiteral("t"), QString());
        s.attributo(QStringLiteral("tardi"), QStringLiteral("1")); // after content: not written
        s.chiudi();
        s.chiudi(); // nothing left open: nothing written
        QCOMPARE(s.testo(), QStringLiteral("<r a=\"x&quot;&lt;&#xa;\"><vuoto/><t></t></r>"));
    }
};

// As with other Q_OBJECT classes defined in a .cpp, the moc include at the end has to stay, or
// their meta-object code is not built in.
ORVAN_TEST(TestFiltroModifiche)
ORVAN_TEST(TestLetturaRisposte)
ORVAN_TEST(TestRispostaLettaUnaVolta)
ORVAN_TEST(TestBatchScritto)
#include "tst_messaggi.moc"
