// SPDX-License-Identifier: LicenseRef-Proprietary
// A simulation exchanges the very messages of a real run and changes nothing.
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "CopioneDesktop.h"
#include "SupportoSync.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "database/ResolverGenerico.h"

#include <QTest>

using namespace SupportoSync;

namespace {
// Loads one script into a desktop, so that the simulated and the real run get identical replies
// and any difference between them comes from the client.
void copione(CopioneDesktop &desktop)
{
    // The two eli entries cover both cases: soggetti 7 is inserted by popola, while pratiche
    // "assente" matches nothing it inserts.
    desktop.quando(QStringLiteral("orvansync1"),
                   QByteArray("<orvansync1><ses>S1</ses><eli><tab>soggetti</tab><id>7</id></eli>"
                              "<eli><tab>pratiche</tab><id>assente</id></eli>"
                              "<ric><tab>comuni</tab><ts>0</ts><tst>900</tst></ric>"
                              "<ric><tab>annotazioni</tab><ts>0</ts><tst>0</tst></ric></orvansync1>"));
    // The incompleto mark makes the client ask again, and that second request is answered under
    // the key "orvansync2+continua".
    desktop.quando(QStringLiteral("orvansync2"), "<orvansync2 incompleto=\"1\">" + fixture(QStringLiteral("comuni.xml"))
                                                     + fixture(QStringLiteral("soggetti.xml")) + "</orvansync2>");
    desktop.quando(QStringLiteral("orvansync2+continua"),
                   "<orvansync2>" + fixture(QStringLiteral("pratiche.xml")) + fixture(QStringLiteral("fasi.xml"))
                       + fixture(QStringLiteral("soggettipratiche.xml")) + "</orvansync2>");
    // The local event names a case file that only the last answer brings.
    desktop.quando(QStringLiteral("orvansync3"),
                   "<orvansync3><ses>1700000000000</ses><xp><id>P9</id><ts>3</ts><num>9</num><ann>2012</ann></xp></orvansync3>");
}

// Local data for both directions of the exchange: soggetti 7 is named by the first reply,
// annotazioni n1 must go out in the second message, and appuntamenti a1 points to the case P9,
// which is not stored here and so has to be asked for.
void popola()
{
    auto &r = ResolverGenerico::getInstance();
    r.eseguiQueryUpdate(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, ruolosoggetto, comune, luogonascita) "
                                       "VALUES ('7', 5, 'Neri', 'Cliente', '0', '0')"));
    r.eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta, cap, provincia, codicefiscale) VALUES ('c1', 5, 'Asti', '', 'AT', '')"));
    r.eseguiQueryUpdate(QStringLiteral("INSERT INTO annotazioni (id, ts, titolo, testo) VALUES ('n1', 5, 'Titolo', 'Testo')"));
    r.eseguiQueryUpdate(QStringLiteral("INSERT INTO appuntamenti (id, ts, descrizione, datainizio, datafine, luogo, pratica) "
                                       "VALUES ('a1', 5, 'Evento', 1400000000000, 1400003600000, 'c1', 'P9')"));
    r.eseguiQueryUpdate(QStringLiteral("INSERT INTO modifiche (tabella, ts) VALUES ('fasi', 33)"));
}
} // namespace

// Runs the same script twice over one database, first simulated and then real, and compares the
// database state, the listener events and the message bodies.
class TestSimulazione : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        // A fixed clock gives both runs the same time; otherwise times written in the messages
        // could differ and the byte comparison would fail.
        Orologio::fissa(1600000000000);
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 1234);
        popola();
    }

    void stessiMessaggiNienteCambiato()
    {
        // Taken after popola, as the state that the simulation must leave untouched.
        const QStringList prima = istantanea();
        CopioneDesktop simulato;
        copione(simulato);
        ListenerSync ls;
        Opzioni o;
        o.simulazione = true;
        o.verbose = true;
        // The simulation has to come first: it changes nothing, so the real run starts from the
        // same data. The other way round, the two would exchange different records.
        QVERIFY(esegui(simulato.indirizzo(), ls, o));
        QCOMPARE(ls.esiti(), QStringList{QStringLiteral("completato")});
        QCOMPARE(istantanea(), prima);
        // The date set in init is not zero, so a reset would show up as clearly as an update.
        QCOMPARE(Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE), 1234.0);

        CopioneDesktop reale;
        copione(reale);
        ListenerSync lr;
        o.simulazione = false;
        QVERIFY(esegui(reale.indirizzo(), lr, o));
        QCOMPARE(lr.esiti(), QStringList{QStringLiteral("completato")});
        QVERIFY(istantanea() != prima); // the real run did change it

        // Holds because verbose stays on for both runs; only simulazione is switched between them.
        QCOMPARE(ls.eventi, lr.eventi);
        QCOMPARE(simulato.chiavi(), reale.chiavi());
        // One message each for orvansync1, orvansync2, its continuation and orvansync3.
        QCOMPARE(simulato.numero(), 4);
        for (int i = 0; i < simulato.numero(); ++i) {
            QByteArray atteso = reale.corpo(i);
            // The flag is the one difference allowed: with it rewritten in the real body, the two
            // must match byte for byte.
            atteso.replace("<sim>0</sim>", "<sim>1</sim>");
            QCOMPARE(simulato.corpo(i), atteso);
        }
        // The replacement does nothing when the tag is missing, so this confirms that the flag is
        // really sent.
        QVERIFY(simulato.corpo(0).contains("<sim>1</sim>"));
        QVERIFY(simulato.corpo(1).contains("<ann><id>n1</id>")); // local records go out in a simulation too
        // Event a1 names P9, so the last message asks for it, in the simulation as well.
        QVERIFY(simulato.corpo(3).contains("<ric><tip>3</tip><id>P9</id></ric>"));
    }
};

ORVAN_TEST(TestSimulazione)
#include "tst_simulazione.moc"
