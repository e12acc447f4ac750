// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/SoggettoPratica.h"
#include "objects/Soggetto.h"

#include <QTest>

using namespace SupportoOggetti;

// Phases and party links: the children of a case file.
class TestFigli : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    // A row's expected list follows the order of the column note below. Numbers and the date are
    // compared as text so that one list can hold them all.
    void faseDaXML_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("attesi"); // tip, pra, dat, nrg, arg, aut, lua, text form
        QTest::newRow("completa") << "<xf><id>1</id><ts>2</ts><tip>8</tip><pra>p</pra><dat>1394000000000</dat><nrg>123</nrg>"
                                     "<arg>2014</arg><aut>15</aut><lua>58091001</lua></xf>"
                                  << QStringList{"8", "p", "1394000000000", "123", "2014", "15", "58091001", "Mediazione"};
        // Missing ids read as empty text here, whereas the party link further down reads a missing
        // id as "0". A missing date is the epoch, 0.
        QTest::newRow("senza tipo") << "<xf><id>1</id></xf>"
                                    << QStringList{"", "", "0", "0", "0", "", "", "Fase non definita"};
        // "1e3" is a valid number and gives 1000, while "x" and "abc" give 0. The unknown type 99
        // is kept as it came, and only the text form falls back.
        QTest::newRow("numeri spazzatura") << "<xf><tip>99</tip><dat>x</dat><nrg>1e3</nrg><arg>abc</arg></xf>"
                                           << QStringList{"99", "", "0", "1000", "0", "", "", "Fase non definita"};
    }
    void faseDaXML()
    {
        QFETCH(QString, xml);
        Fase f;
        f.getFromXML(documento(xml).documentElement());
        QVERIFY(f.isModificato());
        const QStringList letti{f.getIdTipoFase(), f.getIdPratica(), QString::number(f.getDataInizio().toMSecsSinceEpoch()),
                                QString::number(f.getNumeroRuolo()), QString::number(f.getAnnoRuolo()), f.getIdAutorita(),
                                f.getIdLuogoAutorita(), f.toString()};
        QTEST(letti, "attesi");
    }

    void faseVersoXML()
    {
        Fase f;
        f.setIdTipoFase(QStringLiteral("3"));
        // One day before 1970 is -86400000 ms. Negative times are valid and must keep their sign
        // in the XML.
        f.setDataInizio(QDateTime::fromMSecsSinceEpoch(-86400000));
        QCOMPARE(figli(f), (QStringList{"xf", "id", "ts", "tip", "pra", "dat", "nrg", "arg", "aut", "lua"}));
        QCOMPARE(testoFiglio(f, QStringLiteral("dat")), QStringLiteral("-86400000"));
        // The authority was not set, and it is written as "0", not as an empty element.
        QCOMPARE(testoFiglio(f, QStringLiteral("aut")), QStringLiteral("0"));
        QCOMPARE(f.toString(), QStringLiteral("Cassazione"));
    }

    void faseSegnoDiModifica()
    {
        Fase f;
        // These three calls set what a new phase already holds, so the mark stays off. The year is
        // the first real change.
        f.setIdTipoFase(QStringLiteral("0"));
        f.setDataInizio(QDateTime::fromMSecsSinceEpoch(0));
        f.setNumeroRuolo(0);
        QVERIFY(!f.isModificato());
        f.setAnnoRuolo(2014);
        QVERIFY(f.isModificato());
        // Loading the row clears the mark that the year set just above. Columns absent from the
        // map read as empty, the same as NULL.
        f.getFromRS({{QStringLiteral("id"), QStringLiteral("f")}, {QStringLiteral("tipofase"), qlonglong(3)},
                     {QStringLiteral("numeroruolo"), qlonglong(7)}});
        QVERIFY(!f.isModificato());
        QCOMPARE(f.getIdTipoFase(), QStringLiteral("3"));
        QCOMPARE(f.getNumeroRuolo(), 7);
        QCOMPARE(f.getIdAutorita(), QStringLiteral("")); // NULL reads as empty
    }

    // Both child kinds share one rule: a parent counts only if it is a Pratica, and the mark is
    // set only when the case id really changes.
    void genitore_data()
    {
        QTest::addColumn<bool>("praticaComeGenitore");
        QTest::addColumn<QString>("idGenitore");
        QTest::addColumn<QString>("idAtteso");
        QTest::addColumn<bool>("modificato");
        QTest::newRow("stessa pratica") << true << "p1" << "p1" << false;
        QTest::newRow("altra pratica") << true << "p2" << "p2" << true;
        // The parent is a Soggetto with id p2. It is ignored, so the child keeps p1 and stays
        // unmarked.
        QTest::newRow("non una pratica") << false << "p2" << "p1" << false;
    }
    void genitore()
    {
        QFETCH(bool, praticaComeGenitore);
        QFETCH(QString, idGenitore);
        QFETCH(QString, idAtteso);
        QFETCH(bool, modificato);
        // The parent is held through the base type, so setGenitore() has to find the real kind at
        // run time.
        std::unique_ptr<DBObject> g;
        if (praticaComeGenitore)
            g = std::make_unique<Pratica>();
        else
            g = std::make_unique<Soggetto>();
        g->setId(idGenitore);
        Fase f;
        f.setIdPratica(QStringLiteral("p1"));
        // Setting the case id has just marked the phase. Without this reset, the checks below
        // could not tell whether setGenitore() set the mark.
        f.setModificato(false);
        SoggettoPratica l;
        l.setIdPratica(QStringLiteral("p1"));
        l.setModificato(false);
        f.setGenitore(*g);
        l.setGenitore(*g);
        QCOMPARE(f.getIdPratica(), idAtteso);
        QCOMPARE(l.getIdPratica(), idAtteso);
        QCOMPARE(f.isModificato(), modificato);
        QCOMPARE(l.isModificato(), modificato);
        // This is the name of the column that holds the parent's id, the same "pratica" key that
        // the row loading uses.
        QCOMPARE(f.getCampoGenitore(), QStringLiteral("pratica"));
        QCOMPARE(l.getCampoGenitore(), QStringLiteral("pratica"));
    }

    // An id counts as missing both as "0" and as empty text. The case file is checked before the
    // contact, so with neither set the message is about the case file.
    void legameValidazione_data()
    {
        QTest::addColumn<QString>("pratica");
        QTest::addColumn<QString>("soggetto");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("senza pratica e soggetto: prima la pratica")
            << "0" << "0" << "Occorre assegnare una Pratica al SoggettoPratica";
        QTest::newRow("pratica vuota") << "" << "5" << "Occorre assegnare una Pratica al SoggettoPratica";
        QTest::newRow("senza soggetto") << "p" << "0" << "Occorre assegnare un Soggetto al SoggettoPratica";
        QTest::newRow("soggetto vuoto") << "p" << "" << "Occorre assegnare un Soggetto al SoggettoPratica";
    }
    void legameValidazione()
    {
        QFETCH(QString, pratica);
        QFETCH(QString, soggetto);
        // init() only resets the environment in this class; the tests that save must open the
        // database themselves.
        apriDatabase();
        SoggettoPratica l;
        l.setIdPratica(pratica);
        l.setIdSoggetto(soggetto);
        QTEST(messaggioDi([&] { l.salva(); }), "messaggio");
        // The checks run before anything is written, so a refused link leaves no row behind.
        QCOMPARE(conta(QStringLiteral("soggettipratiche")), 0);
    }

    void legameRigaSempreModificato()
    {
        SoggettoPratica l;
        l.getFromRS({{QStringLiteral("id"), QStringLiteral("x")}, {QStringLiteral("soggetto"), QStringLiteral("s")},
                     {QStringLiteral("pratica"), QStringLiteral("p")}, {QStringLiteral("veicolo"), QStringLiteral("v")},
                     {QStringLiteral("difensore"), QStringLiteral("d")}});
        // A link is marked as modified even straight after loading from its row, unlike a phase.
        // Saving a case file with its links loaded therefore writes them again.
        QVERIFY(l.isModificato());
        QCOMPARE(QStringList({l.getIdSoggetto(), l.getIdPratica(), l.getIdVeicolo(), l.getIdDifensore()}),
                 (QStringList{"s", "p", "v", "d"}));
    }

    void legameXML_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("completo") << "<xsp><id>1</id><sog>s</sog><pra>p</pra><vei>v</vei><dif>d&amp;apos;</dif></xsp>"
                                  << QStringList{"s", "p", "v", "d'"};
        // A child element that is absent gives the default "0".
        QTest::newRow("senza difensore") << "<xsp><sog>s</sog><pra>p</pra></xsp>" << QStringList{"s", "p", "0", "0"};
        QTest::newRow("vuoto") << "<xsp/>" << QStringList{"0", "0", "0", "0"};
        // An element that is present but empty gives empty text instead, so <dif/> and no dif at
        // all are different inputs.
        QTest::newRow("figlio vuoto non è il predefinito") << "<xsp><dif/></xsp>" << QStringList{"0", "0", "0", ""};
    }
    void legameXML()
    {
        QFETCH(QString, xml);
        SoggettoPratica l;
        l.getFromXML(documento(xml).documentElement());
        QTEST((QStringList{l.getIdSoggetto(), l.getIdPratica(), l.getIdVeicolo(), l.getIdDifensore()}), "attesi");
        // The element list is the same for each row: ids at their default are still written.
        QCOMPARE(figli(l), (QStringList{"xsp", "id", "ts", "sog", "pra", "vei", "dif"}));
    }
};
ORVAN_TEST(TestFigli)

#include "tst_figli.moc"
