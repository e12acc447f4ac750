// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "objects/Comune.h"
#include "objects/Nota.h"

#include <QTest>

using namespace SupportoOggetti;

// Municipalities and notes: cuts, change marks and forms.
class TestComuneNota : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    // The expected list holds city, postal code, province and tax code, in the order in which the
    // test gathers them from the getters.
    void comuneTagli_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("attesi");
        // The postal code is text cut to five characters from the left: "001000" gives "00100",
        // with its leading zeros kept.
        QTest::newRow("cap di 6 cifre") << "<xc><cit>Roma</cit><cap>001000</cap><pro>RM</pro><cf>H501</cf></xc>"
                                        << QStringList{"Roma", "00100", "RM", "H501"};
        // After the XML parser the city still reads Costa d&apos;Avorio; the record decodes the
        // second layer itself.
        QTest::newRow("stato estero, entità") << "<xc><cit>Costa d&amp;apos;Avorio</cit><cap/><pro>EE</pro><cf>Z313</cf></xc>"
                                              << QStringList{"Costa d'Avorio", "", "EE", "Z313"};
        QTest::newRow("figli mancanti") << "<xc><id>3</id></xc>" << QStringList{"", "", "", ""};
        // Each field has its own width: 60 letters become 50, ROM becomes RO and H5011 becomes
        // H501.
        QTest::newRow("tagli") << "<xc><cit>" + QString(60, QLatin1Char('c')) + "</cit><pro>ROM</pro><cf>H5011</cf></xc>"
                               << QStringList{QString(50, QLatin1Char('c')), "", "RO", "H501"};
    }
    void comuneTagli()
    {
        QFETCH(QString, xml);
        Comune c;
        c.getFromXML(documento(xml).documentElement());
        QVERIFY(c.isModificato());
        QTEST((QStringList{c.getCitta(), c.getCap(), c.getProvincia(), c.getCodicefiscale()}), "attesi");
        // The setter cuts in the same way as the XML reading, so neither path can store a longer
        // code.
        Comune d;
        d.setCap(QStringLiteral("001000"));
        QCOMPARE(d.getCap(), QStringLiteral("00100"));
    }

    void comuneModificaERiga()
    {
        Comune c;
        c.getFromRS({{QStringLiteral("id"), QStringLiteral("58091001")}, {QStringLiteral("ts"), qlonglong(0)},
                     {QStringLiteral("citta"), QStringLiteral("Roma")}, {QStringLiteral("cap"), QStringLiteral("00100")},
                     {QStringLiteral("provincia"), QStringLiteral("RM")}, {QStringLiteral("codicefiscale"), QVariant()}});
        // Loading from a row leaves the record unmarked, unlike loading from XML, which marks it
        // as modified.
        QVERIFY(!c.isModificato());
        QVERIFY(!c.isEliminabile());
        QCOMPARE(c.getCodicefiscale(), QStringLiteral(""));
        // Setting the value already held is no change. The comparison is case-sensitive, so "rm"
        // over "RM" below does set the mark.
        c.setCitta(QStringLiteral("Roma"));
        QVERIFY(!c.isModificato());
        c.setProvincia(QStringLiteral("rm"));
        QVERIFY(c.isModificato());
        QCOMPARE(figli(c), (QStringList{"xc", "id", "ts", "cit", "cap", "pro", "cf"}));
        QCOMPARE(testoFiglio(c, QStringLiteral("id")), QStringLiteral("58091001"));
    }

    void nota()
    {
        Nota n;
        QVERIFY(n.isModificato()); // always
        // Unlike the Comune fields, the title has no cut on this side.
        n.setTitolo(QString(80, QLatin1Char('t'))); // stored whole
        QCOMPARE(n.getTitolo().size(), 80);
        n.setTesto(QStringLiteral("riga 1\nriga <2>"));
        QCOMPARE(figli(n), (QStringList{"ann", "id", "ts", "tit", "tes"}));
        QCOMPARE(testoFiglio(n, QStringLiteral("tes")), QStringLiteral("riga 1\nriga <2>"));
        // Only id and ts are read back: no exchange delivers notes.
        Nota letta;
        // The note is unsaved, so the incoming id 4 lands in the proposed id and its own id is not
        // replaced.
        letta.getFromXML(documento(QStringLiteral("<ann><id>4</id><ts>9</ts><tit>x</tit></ann>")).documentElement());
        QCOMPARE(letta.getIdProposto(), QStringLiteral("4"));
        QCOMPARE(letta.getTs(), 9.0);
        QCOMPARE(letta.getTitolo(), QStringLiteral(""));
    }
};
ORVAN_TEST(TestComuneNota)

#include "tst_comune_nota.moc"
