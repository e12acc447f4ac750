// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoControlli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Pratiche.h"
#include "database/ResolverGenerico.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"

#include <QTest>

using namespace SupportoControlli;

// The case-file list: sort orders, the only-open filter and the text filter.
class TestPratiche : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // The one closed case file, kept because perId() needs its id, which is known only once it is
    // stored.
    std::shared_ptr<Pratica> m_chiusa;

    // Stored in an order that none of the sort keys gives.
    const QStringList inserimento{"5/2013", "12/A/2014", "12/2014", "3/B/2014", "12/B/2013", "7/2012"};

private slots:
    // The six records are stored in the order listed in "inserimento". The rows that expect no
    // sorting compare with that list, so the two must be changed together.
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        pratica(5, 2013, QString(), QStringLiteral("beta"));
        m_chiusa = pratica(12, 2014, QStringLiteral("A"), QStringLiteral("Alfa"), Definizioni::STATOCHIUSA);
        // This state and STATOADEMPIMENTI below are neither open nor closed by name, but the
        // only-open filter lets both through: it leaves out just STATOCHIUSA.
        pratica(12, 2014, QString(), QStringLiteral("alfa minuscolo"), Definizioni::STATOPARCELLA);
        pratica(3, 2014, QStringLiteral("B"), QStringLiteral("Zeta"));
        pratica(12, 2013, QStringLiteral("B"), QStringLiteral("Gamma"), Definizioni::STATOADEMPIMENTI);
        pratica(7, 2012, QString(), QStringLiteral("Causa dell'attore"));
    }

    void ordinamenti_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QStringList>("attesi");
        // Latest year first, then highest number, then the one without a series before the one
        // with it: 12/2014 precedes 12/A/2014 although it was stored after it.
        QTest::newRow("Anno/Numero") << Definizioni::ORDINA_ANNONUMERO
                                     << QStringList{"12/2014", "12/A/2014", "3/B/2014", "12/B/2013", "5/2013", "7/2012"};
        // The number is compared as a number, highest first: as text "7" would come before "12".
        // The year settles equal numbers, so 12/B/2013 follows the two of 2014.
        QTest::newRow("Numero") << Definizioni::ORDINA_NUMERO
                                << QStringList{"12/2014", "12/A/2014", "12/B/2013", "7/2012", "5/2013", "3/B/2014"};
        // Plain text order: capitals before small letters.
        QTest::newRow("Oggetto, maiuscole prima") << Definizioni::ORDINA_OGGETTO
                                                  << QStringList{"12/A/2014", "7/2012", "12/B/2013", "3/B/2014", "12/2014", "5/2013"};
        // The three open case files show the order within a state: 2014, 2013, 2012, although
        // their numbers 3, 5 and 7 run the other way.
        QTest::newRow("Stato, poi anno e numero")
            << Definizioni::ORDINA_STATO << QStringList{"12/B/2013", "3/B/2014", "5/2013", "7/2012", "12/A/2014", "12/2014"};
        // From here on the keys are not among the known ones, and the list comes unsorted instead
        // of failing.
        QTest::newRow("chiave vuota: nessun ordine") << QString() << inserimento;
        QTest::newRow("chiave sconosciuta: nessun ordine") << QStringLiteral("Data") << inserimento;
        QTest::newRow("chiave in minuscolo: nessun ordine") << QStringLiteral("oggetto") << inserimento;
        QTest::newRow("chiave con SQL: nessun ordine") << QStringLiteral("oggetto; DROP TABLE pratiche") << inserimento;
        // This text would be a valid sort clause by itself. Getting the stored order shows that
        // the key is matched against known names and not copied into the statement.
        QTest::newRow("chiave con colonna: nessun ordine") << QStringLiteral("id DESC") << inserimento;
    }
    void ordinamenti()
    {
        QFETCH(QString, chiave);
        QFETCH(QStringList, attesi);
        QCOMPARE(testi(Pratiche::getPratiche(QString(), chiave, false)), attesi);
        // Counting the rows again shows that no key or text changed the table while passing
        // through the query.
        QCOMPARE(conta(Definizioni::TABELLAPRATICHE), 6);
    }

    void soloAperte()
    {
        // A row from the desktop program without any state: open, still listed.
        esegui(QStringLiteral("INSERT INTO pratiche (id, ts, numeropratica, annopratica, oggetto, stato, serie) "
                              "VALUES (?, ?, ?, ?, ?, NULL, NULL)"),
               {QStringLiteral("900"), 0, 1, 2011, QStringLiteral("senza stato")});
        QCOMPARE(testi(Pratiche::getPratiche(QString(), Definizioni::ORDINA_ANNONUMERO, true)),
                 (QStringList{"12/2014", "3/B/2014", "12/B/2013", "5/2013", "7/2012", "1/2011"}));
        // The six from init() plus the row just added: without the filter the closed 12/A/2014 is
        // listed again.
        QCOMPARE(Pratiche::getPratiche(QString(), Definizioni::ORDINA_ANNONUMERO, false)->size(), 7);
    }

    void testo_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("soloAperte");
        QTest::addColumn<QStringList>("attesi");
        // The text is looked for in number/year as well as in number/series/year: "12/A/2014" does
        // not contain "12/2014", yet it is expected here.
        QTest::newRow("numero/anno, con e senza serie") << "12/2014" << false << QStringList{"12/2014", "12/A/2014"};
        QTest::newRow("numero/serie/anno") << "12/A/2014" << false << QStringList{"12/A/2014"};
        QTest::newRow("serie in minuscolo") << "12/a/2014" << false << QStringList{"12/A/2014"};
        // The slashes belong to the searched text, so the series can be found alone, without also
        // matching a "b" in the subject.
        QTest::newRow("parte della serie") << "/B/" << false << QStringList{"3/B/2014", "12/B/2013"};
        QTest::newRow("anno") << "2013" << false << QStringList{"12/B/2013", "5/2013"};
        QTest::newRow("oggetto senza badare alle maiuscole") << "ALFA" << false << QStringList{"12/2014", "12/A/2014"};
        QTest::newRow("apostrofo") << "dell'attore" << false << QStringList{"7/2012"};
        // The text matches anywhere, so 7/2012 is found through its year. The closed 12/A/2014
        // matches too, but the second condition removes it: both must hold.
        QTest::newRow("testo e solo aperte insieme") << "12" << true << QStringList{"12/2014", "12/B/2013", "7/2012"};
        QTest::newRow("nessuna corrispondenza") << "Omega" << false << QStringList{};
        // The text goes into a LIKE pattern with its wildcards still active, so "%" matches every
        // case file.
        QTest::newRow("'%' fa da jolly") << "%" << false
                                         << QStringList{"12/2014", "12/A/2014", "3/B/2014", "12/B/2013", "5/2013", "7/2012"};
        QTest::newRow("iniezione con apice") << "' OR '1'='1" << false << QStringList{};
        // A quote and a closing bracket would end a condition pasted into the statement. As a
        // bound value they are ordinary characters that no case file contains.
        QTest::newRow("iniezione con commento") << "x') OR 1=1 --" << false << QStringList{};
        QTest::newRow("iniezione con DROP") << "'; DROP TABLE pratiche; --" << true << QStringList{};
    }
    void testo()
    {
        QFETCH(QString, testo);
        QFETCH(bool, soloAperte);
        QFETCH(QStringList, attesi);
        QCOMPARE(testi(Pratiche::getPratiche(testo, Definizioni::ORDINA_ANNONUMERO, soloAperte)), attesi);
        QCOMPARE(conta(Definizioni::TABELLAPRATICHE), 6);
    }

    // Nothing is kept between calls: the list and its records are new objects each time, with the
    // same ids. An edit on a record from one list does not show in another.
    void listaNuovaAdOgniChiamata()
    {
        const auto prima = Pratiche::getPratiche(QString(), QString(), false);
        const auto dopo = Pratiche::getPratiche(QString(), QString(), false);
        QVERIFY(prima != dopo);
        QVERIFY(prima->at(0) != dopo->at(0));
        QCOMPARE(prima->at(0)->getId(), dopo->at(0)->getId());
    }

    void perId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("trovata");
        // Qt Test builds the rows before init() stores the records, so the real id is not known
        // yet. This marker is replaced by it inside perId().
        QTest::newRow("id salvato") << "<salvata>" << true; // the closed case file's id
        QTest::newRow("\"0\"") << "0" << false;
        QTest::newRow("nessun id") << QString() << false;
        QTest::newRow("testo vuoto") << "" << false;
        QTest::newRow("id senza riga") << "424242" << false;
        QTest::newRow("id con SQL") << "1' OR '1'='1" << false;
    }
    void perId()
    {
        QFETCH(QString, id);
        QFETCH(bool, trovata);
        // Other values pass unchanged, so null and empty texts reach getFromId() as two distinct
        // cases.
        const QString cercato = id == QStringLiteral("<salvata>") ? m_chiusa->getId() : id;
        const auto p = Pratiche::getFromId(cercato);
        QCOMPARE(bool(p), trovata);
        if (p) {
            // The record is read from the database, not handed back from the fixture; number,
            // series, year and state show that the right row was loaded.
            QVERIFY(p != m_chiusa);
            QCOMPARE(p->getNumeroSerieAnno(), QStringLiteral("12/A/2014"));
            QCOMPARE(p->getStatoPratica(), Definizioni::STATOCHIUSA);
        }
    }

    void erroriAlChiamante()
    {
        // Closed after init() opened it, so both calls meet a missing connection. They must pass
        // on the resolver's error: an empty list or a null record would read as "nothing found".
        chiudiDatabase();
        QCOMPARE(messaggioDi([] { Pratiche::getPratiche(QString(), Definizioni::ORDINA_NUMERO, true); }),
                 ResolverGenerico::NON_INIZIALIZZATO);
        QCOMPARE(messaggioDi([] { Pratiche::getFromId(QStringLiteral("1")); }), ResolverGenerico::NON_INIZIALIZZATO);
    }
};
ORVAN_TEST(TestPratiche)

#include "tst_pratiche.moc"
