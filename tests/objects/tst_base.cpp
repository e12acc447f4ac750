// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "objects/Comune.h"
#include "objects/ListaDBObject.h"
#include "objects/Modifica.h"
#include "objects/Nota.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

using namespace SupportoOggetti;

// The helpers of the record base and its reading of the XML form.
class TestBase : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Qt Test calls init() before each test function and again before each data row, so azzera()
    // runs between the rows of one table as well, not once per function.
    void init() { ambiente.azzera(); }

    // limita() below runs once per row of this table. The column names and types must match what
    // its QFETCH lines ask for; the compiler does not check this, so a mismatch shows up when the
    // test runs.
    void limita_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("atteso");
        // A null QString goes in and a non-null empty text must come out. The comparison with ""
        // cannot tell the two apart, which is why limita() checks isNull() separately.
        QTest::newRow("nessun testo") << QString() << 5 << "";
        QTest::newRow("più lungo: tagliato") << "abcdefg" << 5 << "abcde";
        QTest::newRow("esatto") << "abcde" << 5 << "abcde";
        QTest::newRow("più corto") << "ab" << 5 << "ab";
        // Six letters of one UTF-16 unit each against a limit of 5, so just the last one goes.
        // Counting UTF-8 bytes, two per letter here, would have cut the text after the second
        // letter.
        QTest::newRow("accenti contati come caratteri") << "àèìòùé" << 5 << "àèìòù";
        // An emoji takes two UTF-16 units: it is kept whole or left out, never halved.
        QTest::newRow("emoji a cavallo del limite: tolta") << "abcd😀" << 5 << "abcd";
        // The three letters and the two units of the emoji make exactly 5, so the pair stays whole
        // and the "x" is what falls off.
        QTest::newRow("emoji appena dentro il limite: intera") << "abc😀x" << 5 << "abc😀";
        // A half of a pair alone (what a field cut at its limit hands over) is
        // no character: the engine would store "?" for it.
        const QChar alta(0xD83D);
        // 0xD83D and 0xDE00 are the high and low halves of U+1F600, the emoji used above. Each of
        // the rows below holds one of them without its partner.
        const QChar bassa(0xDE00);
        QTest::newRow("metà alta sola alla fine: tolta") << "abcd" + QString(alta) << 5 << "abcd";
        // Four units are already within the limit of 5, so this row shows that a lone half is
        // removed even when the text needs no cutting.
        QTest::newRow("metà alta sola in mezzo: tolta") << "a" + QString(alta) + "bc" << 5 << "abc";
        QTest::newRow("metà bassa sola: tolta") << "ab" + QString(bassa) + "c" << 5 << "abc";
        // The lone half goes before the units are counted. Cutting to 5 first would keep the half
        // plus "abcd" and end with four letters instead of the expected five.
        QTest::newRow("metà sola prima di un testo lungo") << QString(bassa) + "abcdefg" << 5 << "abcde";
    }
    void limita()
    {
        QFETCH(QString, testo);
        QFETCH(int, n);
        QFETCH(QString, atteso);
        const QString r = DBObject::limita(testo, n);
        QCOMPARE(r, atteso);
        // QCOMPARE holds a null and an empty QString to be equal, so the promise of a non-null
        // result needs its own check.
        QVERIFY(!r.isNull());
    }

    // A row value counts as true when it equals 1, whatever type carries it: integer, text, bool
    // or real. Anything else listed here is false, including NULL.
    void getBoolean_data()
    {
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<bool>("atteso");
        QTest::newRow("numero 1") << QVariant(qlonglong(1)) << true;
        QTest::newRow("testo 1") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("vero") << QVariant(true) << true;
        QTest::newRow("reale 1") << QVariant(1.0) << true;
        QTest::newRow("NULL") << QVariant() << false;
        QTest::newRow("numero 0") << QVariant(qlonglong(0)) << false;
        // Being non-zero is not enough. A plain C++ conversion would make 2 true, and
        // QVariant::toBool() would accept the text "true" of the next row.
        QTest::newRow("numero 2") << QVariant(qlonglong(2)) << false;
        QTest::newRow("testo true") << QVariant(QStringLiteral("true")) << false;
        QTest::newRow("testo vuoto") << QVariant(QStringLiteral("")) << false;
    }
    void getBoolean()
    {
        QFETCH(QVariant, valore);
        QFETCH(bool, atteso);
        QCOMPARE(DBObject::getBoolean(valore), atteso);
    }

    // One stored value is read in three ways: as id text, as a 64-bit time and as a 32-bit
    // integer. Each row gives the three results side by side, because they treat odd input
    // differently.
    void numeriDiRiga_data()
    {
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("intero");
        QTest::newRow("intero") << QVariant(qlonglong(7)) << "7" << qint64(7) << 7;
        QTest::newRow("negativo") << QVariant(qlonglong(-5)) << "-5" << qint64(-5) << -5;
        // The id keeps its leading zeros, since it is text and "007" and "7" are different ids,
        // while both numeric readings give 7.
        QTest::newRow("testo con zeri") << QVariant(QStringLiteral("007")) << "007" << qint64(7) << 7;
        // 1e20 does not fit in 64 bits, so the time reading stops at a fixed 9200000000000000000.
        // The 32-bit reading does not start from that capped number: it is 1e20 itself modulo
        // 2^32, which is 1661992960.
        QTest::newRow("reale largo in cifre") << QVariant(1e20) << "100000000000000000000"
                                               << qint64(9200000000000000000LL) << 1661992960;
        // Text that is not a number as a whole gives 0; the leading "12" is not used.
        QTest::newRow("testo spazzatura") << QVariant(QStringLiteral("12abc")) << "12abc" << qint64(0) << 0;
        QTest::newRow("NULL") << QVariant() << "" << qint64(0) << 0;
        QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN()) << "NaN" << qint64(0) << 0;
        // 4294967297 is 2^32 + 1, so the 32-bit reading wraps round to 1 instead of stopping at
        // the largest int.
        QTest::newRow("intero largo avvolto a 32 bit") << QVariant(qlonglong(4294967297LL)) << "4294967297"
                                                        << qint64(4294967297LL) << 1;
    }
    void numeriDiRiga()
    {
        QFETCH(QVariant, valore);
        QFETCH(QString, id);
        QFETCH(qint64, ms);
        QFETCH(int, intero);
        QCOMPARE(DBObject::getTestoId(valore), id);
        QCOMPARE(DBObject::getMillisecondi(valore), ms);
        QCOMPARE(DBObject::getIntero(valore), intero);
    }

    // Numbers are written as plain decimal digits, with no exponent and no trailing ".0".
    // QString::number() with its default format would turn the first row into "1.394e+12".
    void testoNumero_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("tempo in ms") << 1394000000000.0 << "1394000000000";
        QTest::newRow("frazione") << 0.5 << "0.5";
        QTest::newRow("grande senza esponente") << 1e21 << "1000000000000000000000";
        QTest::newRow("zero") << 0.0 << "0";
        // Minus zero equals zero but carries a sign bit that a formatter can print as "-0"; the
        // text must have no sign.
        QTest::newRow("meno zero") << -0.0 << "0";
        // NaN and infinity have no decimal digits, so both are written as 0 and the receiver still
        // finds a number.
        QTest::newRow("NaN come 0") << std::numeric_limits<double>::quiet_NaN() << "0";
        QTest::newRow("infinito come 0") << std::numeric_limits<double>::infinity() << "0";
    }
    void testoNumero()
    {
        QFETCH(double, valore);
        QFETCH(QString, atteso);
        QCOMPARE(DBObject::testoNumero(valore), atteso);
    }

    // "0" is the id of a record that has not been saved. An empty text given as id or as proposed
    // id falls back to "0", so neither getter returns an empty id here.
    void idEIdProposto()
    {
        Comune c;
        QCOMPARE(c.getId(), QStringLiteral("0"));
        QVERIFY(!c.isSalvato());
        c.setId(QStringLiteral(""));
        QCOMPARE(c.getId(), QStringLiteral("0"));
        QCOMPARE(c.getIdProposto(), QStringLiteral("0"));
        c.setIdProposto(QStringLiteral(""));
        QCOMPARE(c.getIdProposto(), QStringLiteral("0"));
        c.setId(QStringLiteral("-12"));
        // isSalvato() goes by the id alone: nothing was written to a table here, and a negative id
        // counts as saved just as a positive one would.
        QVERIFY(c.isSalvato());
        // Junk times count as no time.
        c.setTs(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(c.getTs(), 0.0);
        c.setTsObbligato(std::numeric_limits<double>::infinity());
        QCOMPARE(c.getTsObbligato(), 0.0);
    }

    // Equality is by id, except that records with the id "0" equal nothing but themselves. Without
    // that exception two new, unrelated records would pass for the same one.
    void equals()
    {
        Comune a, b, c;
        QVERIFY(!a.equals(nullptr));
        QVERIFY(a.equals(&a));
        QVERIFY(!a.equals(&b)); // two unsaved records: only the same object
        b.setId(QStringLiteral("5"));
        QVERIFY(!a.equals(&b));
        QVERIFY(!b.equals(&a));
        c.setId(QStringLiteral("5"));
        QVERIFY(b.equals(&c));
        Nota n; // another kind with the same id
        n.setId(QStringLiteral("5"));
        // The kind plays no part in the comparison: a town and a note that both have id "5" are
        // equal. Code that compares records of mixed kinds has to check the kind itself.
        QVERIFY(b.equals(&n));
    }

    // The first two columns are the state of the record before the element is read, the last three
    // its state afterwards.
    void leggeXMLBase_data()
    {
        QTest::addColumn<QString>("idPrima");
        QTest::addColumn<QString>("propostoPrima");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("proposto");
        QTest::addColumn<double>("ts");
        // The id of the element becomes a proposal and not the record's own id, which stays "0"
        // until a save.
        QTest::newRow("nuovo: id proposto") << "0" << "" << "<xc><id>77</id><ts>123</ts></xc>" << "0" << "77" << 123.0;
        // A record that already has an id ignores the one in the element and gets no proposal from
        // it either, but it does take the time.
        QTest::newRow("memorizzato: id invariato") << "5" << "" << "<xc><id>77</id><ts>9</ts></xc>" << "5" << "0" << 9.0;
        // A proposal made earlier wins over the element: 40 stays and 77 is dropped. With no ts
        // element the time is 0.
        QTest::newRow("proposto di prima resta") << "0" << "40" << "<xc><id>77</id></xc>" << "0" << "40" << 0.0;
        QTest::newRow("id mancante") << "0" << "" << "<xc><ts>1</ts></xc>" << "0" << "0" << 1.0;
        QTest::newRow("ts spazzatura") << "0" << "" << "<xc><id>8</id><ts>abc</ts></xc>" << "0" << "8" << 0.0;
        QTest::newRow("ts vuoto") << "0" << "" << "<xc><id>8</id><ts/></xc>" << "0" << "8" << 0.0;
        // Two decodings are at work: the XML parser turns "&amp;egrave;" into "&egrave;", then the
        // reader turns that entity into "è".
        QTest::newRow("id con entità") << "0" << "" << "<xc><id>a&amp;egrave;</id></xc>" << "0" << "aè" << 0.0;
    }
    void leggeXMLBase()
    {
        QFETCH(QString, idPrima);
        QFETCH(QString, propostoPrima);
        QFETCH(QString, xml);
        Nota n;
        n.setId(idPrima);
        n.setIdProposto(propostoPrima);
        n.getFromXML(documento(xml).documentElement());
        QTEST(n.getId(), "id");
        QTEST(n.getIdProposto(), "proposto");
        QTEST(n.getTs(), "ts");
        Comune c;
        c.getFromXML(documento(xml).documentElement());
        // Reading an element must leave the record marked as modified, because saving an
        // unmodified town writes no row and the received data would be lost.
        QVERIFY(c.isModificato());
    }

    // A change-log record is identified by its table name. Its XML form therefore has no id
    // element, and a row without an id column can be read into it, leaving the id at "0".
    void modificaXMLERiga()
    {
        Modifica m;
        m.setTabella(QStringLiteral("pratiche"));
        m.setTs(1394000000000.0);
        QCOMPARE(figli(m), (QStringList{"mod", "tab", "ts"}));
        QCOMPARE(testoFiglio(m, QStringLiteral("ts")), QStringLiteral("1394000000000"));
        Modifica letta;
        letta.getFromRS({{QStringLiteral("tabella"), QStringLiteral("fasi")}, {QStringLiteral("ts"), qlonglong(42)}});
        QCOMPARE(letta.getTabella(), QStringLiteral("fasi"));
        QCOMPARE(letta.getTs(), 42.0);
        QCOMPARE(letta.getId(), QStringLiteral("0"));
        QCOMPARE(Modifica::getQueryTabella(), QStringLiteral("(tabella VARCHAR(50) PRIMARY KEY, ts BIGINT)"));
    }

    void listaCondivisaEOsservabile()
    {
        auto lista = ListaDBObject::crea();
        // The spies have to be connected before the first append, because they count just the
        // signals emitted while they exist.
        QSignalSpy conteggio(lista.get(), &ListaDBObject::countChanged);
        QSignalSpy inseriti(lista.get(), &QAbstractItemModel::rowsInserted);
        auto a = std::make_shared<Comune>();
        a->setCitta(QStringLiteral("Roma"));
        lista->append(a);
        lista->append(std::make_shared<Comune>());
        QCOMPARE(lista->size(), 2);
        QCOMPARE(conteggio.count(), 2);
        QCOMPARE(inseriti.count(), 2);
        QCOMPARE(lista->data(lista->index(0)).toString(), QStringLiteral("Roma"));
        // The list hands back the very object that was appended, not a copy, so a change made
        // through either pointer is seen through the other.
        QCOMPARE(lista->get<Comune>(0).get(), a.get());
        // Asking for the wrong kind gives a null pointer, and so does a position past the end, as
        // the next line shows.
        QVERIFY(!lista->get<Nota>(0));
        QVERIFY(!lista->at(5));
        // Another holder of the same list sees the change.
        auto altro = lista;
        QVERIFY(altro->remove(a.get()));
        QCOMPARE(lista->size(), 1);
        // Removal looks for the object by address. It reports false once the object is gone, and
        // the address remains valid here because "a" still holds the record.
        QVERIFY(!lista->remove(a.get()));
        QCOMPARE(lista->indexOf(a.get()), -1);
    }
};
ORVAN_TEST(TestBase)

#include "tst_base.moc"
