// SPDX-License-Identifier: LicenseRef-Proprietary
// How a run fails, and how it lives and ends.
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "CopioneDesktop.h"
#include "SupportoSync.h"

#include "common/Definizioni.h"
#include "common/HelperURL.h"
#include "common/HelperXML.h"
#include "common/Preferenze.h"
#include "database/ErroriDatabase.h"
#include "database/ResolverGenerico.h"
#include "sync/GestoreSync.h"
#include "sync/TestiSync.h"

#include <QPointer>
#include <QTest>

using namespace SupportoSync;

namespace {
// What ListenerSync.esiti() holds after a transport failure. A refused or dropped connection gives
// this entry alone; an HTTP error status gives it as a second entry, after the one naming the
// status.
const QString FIREWALL = QStringLiteral("errore:") + TestiSync::SERVER_IRRAGGIUNGIBILE;
// The ses value is the time a completed run stores as ULTIMA_SINCRONIZZAZIONE: a run that gets
// this far leaves 1700000000000 there, a failed one the value from before.
const QByteArray PASSO3 = "<orvansync3><ses>1700000000000</ses></orvansync3>";

// Asks for the deletion of the soggetti row with id 7, the one TestFallimenti::init inserts, so
// the row count tells whether step 1 was carried out.
QByteArray passo1ConEliminazione()
{
    return "<orvansync1><ses>S1</ses><eli><tab>soggetti</tab><id>7</id></eli></orvansync1>";
}

// Wraps the comuni records of the fixture in the given root. radice may carry attributes:
// "orvansync2 xmlns=..." opens with the whole text and closes with its first word, </orvansync2>.
// altro goes after the fixture's records, so a bad record placed there follows good ones.
QByteArray conComuni(const QByteArray &radice, const QByteArray &altro = QByteArray())
{
    return "<" + radice + ">" + fixture(QStringLiteral("comuni.xml")) + altro + "</" + radice.split(' ').first() + ">";
}

// Exact comparison with == is fine for these values: whole numbers such as 1700000000000 lie far
// below 2^53, so a double holds them without rounding.
double ultimaSync()
{
    return Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE);
}
} // namespace

// Each case starts from a known last sync time and one stored subject, makes one exchange go
// wrong, and then looks at three things: what the listener was told, whether the time moved, and
// which rows changed.
class TestFallimenti : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        // A value that is neither 0 nor the time in PASSO3, so both a reset and an early update
        // would show.
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 1234);
        // Row 7 is the target of the deletions scripted below. It must survive a refused step 1
        // answer and be gone once a valid one has been handled.
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO soggetti (id, ts, cognome, ruolosoggetto, comune, luogonascita) "
                           "VALUES ('7', 5, 'Neri', 'Cliente', '0', '0')"));
    }

    void fallimento_data()
    {
        // The step, counted from 1, whose good reply is replaced by risposta; the other two steps
        // keep their good replies.
        QTest::addColumn<int>("passo");
        QTest::addColumn<RispostaHttp>("risposta");
        QTest::addColumn<QStringList>("esiti"); // a trailing "*" compares the start only

        const QString server500 = QStringLiteral("errore:Errore server: 500");
        QTest::newRow("status 500 at step 1: its status, then the transport failure")
            << 1 << RispostaHttp::testo(500, "guasto") << QStringList{server500, FIREWALL};
        QTest::newRow("status 404 at step 2") << 2 << RispostaHttp::testo(404, "non trovato")
                                              << QStringList{"errore:Errore server: 404", FIREWALL};
        QTest::newRow("connection closed without an answer")
            << 1 << RispostaHttp::inModo(RispostaHttp::Modo::Chiusura) << QStringList{FIREWALL};
        // The status is 200, so this counts as a bad answer and not as a transport failure: one
        // entry, without FIREWALL.
        QTest::newRow("empty answer") << 2 << RispostaHttp::xml(QByteArray())
                                      << QStringList{"errore:Risposta vuota da parte del server" + TestiSync::RISPOSTA_ESTRANEA};
        // The <br> left open makes the text malformed XML. The rest of the message holds the
        // parser's details, hence the comparison of the start only.
        QTest::newRow("HTML error page") << 3 << RispostaHttp::testo(200, "<html><body>Errore<br></body>")
                                         << QStringList{"errore:Errore di parse XML (dettagli tecnici: *"};
        QTest::newRow("unknown root") << 1 << RispostaHttp::xml("<orvansync4><ses>1</ses></orvansync4>")
                                      << QStringList{"errore:Risposta non supportata"};
        // Apart from the xmlns this is the good step 2 answer, with records that could be stored,
        // so the refusal rests on the namespace alone and the comuni count must stay 0.
        QTest::newRow("our root under a default namespace")
            << 2 << RispostaHttp::xml(conComuni("orvansync2 xmlns=\"urn:desktop\""))
            << QStringList{"errore:Risposta non supportata"};
        QTest::newRow("our root with a prefix")
            << 3 << RispostaHttp::xml("<p:orvansync3 xmlns:p=\"urn:desktop\"><p:ses>1700000000000</p:ses></p:orvansync3>")
            << QStringList{"errore:Risposta non supportata"};
        // The entity is declared but not used: the declaration by itself is enough for a refusal.
        QTest::newRow("document type declaration")
            << 2 << RispostaHttp::xml("<!DOCTYPE orvansync2 [<!ENTITY e \"x\">]>" + conComuni("orvansync2"))
            << QStringList{"errore:Errore di parse XML (dettagli tecnici: dichiarazione del tipo di documento non ammessa)"
                           + TestiSync::RISPOSTA_ESTRANEA};
        // NODI_MASSIMI empty elements plus the root and the fixture's records pass the limit
        // whatever its value, so the row still holds if the constant changes.
        QTest::newRow("more nodes than a reply may hold")
            << 2 << RispostaHttp::xml(conComuni("orvansync2", QByteArray("<xc/>").repeated(HelperXML::NODI_MASSIMI)))
            << QStringList{"errore:Errore di parse XML (dettagli tecnici: " + HelperXML::ERRORE_NODI.arg(HelperXML::NODI_MASSIMI) + ")"
                           + TestiSync::RISPOSTA_ESTRANEA};
        // The fixture's valid comuni come before the bad xp. That none of them is stored shows the
        // times are checked before the first record is written.
        QTest::newRow("a record time that is not a number")
            << 2 << RispostaHttp::xml(conComuni("orvansync2", "<xp><id>P1</id><ts>domani</ts><num>1</num><ann>2013</ann></xp>"))
            << QStringList{"errore:Risposta del server non valida: il tempo \"domani\" di <xp/ts> non è un numero valido"};
        QTest::newRow("a final time that is not a number")
            << 3 << RispostaHttp::xml(conComuni("orvansync3", "<ses>1,7e12</ses>"))
            << QStringList{"errore:Risposta del server non valida: *"};
        // 1e999 is too large for a double. The deletion stands before the bad request in the
        // answer, and row 7 must still be there afterwards: the times are checked before deletions
        // are carried out.
        QTest::newRow("a request time that is not a number: no deletion either")
            << 1
            << RispostaHttp::xml("<orvansync1><ses>S1</ses><eli><tab>soggetti</tab><id>7</id></eli>"
                                 "<ric><tab>comuni</tab><ts>1e999</ts></ric></orvansync1>")
            << QStringList{"errore:Risposta del server non valida: *"};
    }
    // Scripts a complete run of three steps, puts the faulty reply at step passo, and checks the
    // outcome and what is left in the database.
    void fallimento()
    {
        QFETCH(int, passo);
        QFETCH(RispostaHttp, risposta);
        QFETCH(QStringList, esiti);

        CopioneDesktop desktop;
        const QStringList chiavi{"orvansync1", "orvansync2", "orvansync3"};
        // One good reply for each step, in the order of chiavi. The faulty step gets its reply
        // three times: for passo 2 the queues hold 1, 3 and 1 replies. With a single copy, a
        // repeated request would find its queue empty and the run would end with the script's own
        // error instead of the expected one.
        const QList<QByteArray> buone{"<orvansync1><ses>S1</ses></orvansync1>", conComuni("orvansync2"), PASSO3};
        // The HTTP client sends a request again when the connection drops before any answer.
        for (int i = 0; i < 3; ++i)
            for (int volte = 0; volte < (i + 1 == passo ? 3 : 1); ++volte)
                desktop.quando(chiavi.at(i), i + 1 == passo ? risposta : RispostaHttp::xml(buone.at(i)));
        ListenerSync l;
        // True here does not mean success: failing runs give it too, so the outcome has to be read
        // from the listener.
        QVERIFY(esegui(desktop.indirizzo(), l));

        const QStringList avuti = l.esiti();
        // Must come before the loop, which indexes avuti by the length of esiti; a failed QCOMPARE
        // leaves the test at once.
        QCOMPARE(avuti.size(), esiti.size());
        for (int i = 0; i < esiti.size(); ++i) {
            // "errore:Risposta del server non valida: *" is cut to the text before the star and
            // compared as a prefix.
            if (esiti.at(i).endsWith(QLatin1Char('*')))
                QVERIFY2(avuti.at(i).startsWith(esiti.at(i).chopped(1)), qPrintable(avuti.at(i)));
            else
                QCOMPARE(avuti.at(i), esiti.at(i));
        }
        QCOMPARE(desktop.chiavi().last(), chiavi.at(passo - 1)); // nothing posted after the failure
        // Even a failure at step 3, after records were stored, must leave the time from init.
        QCOMPARE(ultimaSync(), 1234.0);
        // Nothing of a refused answer is stored; records of an earlier answer stay.
        QCOMPARE(conta(QStringLiteral("comuni")), passo == 3 ? 2 : 0);
        // Shows that the records kept from step 2 carry the server's time, not one made up when
        // they were stored.
        if (passo == 3)
            QCOMPARE(valore(QStringLiteral("SELECT ts FROM comuni WHERE id = 'C100'")), QStringLiteral("1400000000100"));
        // The good replies hold no xp; the row with the time "domani" does, and P1 must not have
        // been stored.
        QCOMPARE(conta(QStringLiteral("pratiche")), 0);
        QCOMPARE(conta(QStringLiteral("soggetti")), 1);
    }

    // What the sync screen shows of a failure is Italian and says what to
    // do; the resolver's, the engine's, Qt's and the parser's words reach the trace.
    void testiInItaliano_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("dettaglio");
        QTest::newRow("database chiuso") << 0 << "errore:" + ErroriDatabase::DATABASE_CHIUSO << "orvan.sync"
                                         << ResolverGenerico::NON_INIZIALIZZATO;
        // 29 is the column where </body>, met while <br> is still open, ends: 6 characters for
        // <html>, 6 for <body>, 6 for Errore, 4 for <br> and 7 for </body>.
        QTest::newRow("pagina html al posto della risposta")
            << 1
            << "errore:Errore di parse XML (dettagli tecnici: " + HelperXML::ERRORE_SINTASSI.arg(1).arg(29) + ")"
                   + TestiSync::RISPOSTA_ESTRANEA
            << "orvan.xml" << "Opening and ending tag mismatch";
        QTest::newRow("errore del motore del database") << 2 << "errore:" + ErroriDatabase::ERRORE_DATABASE
                                                        << "orvan.sync" << "no such table: fasi";
        QTest::newRow("server fermo") << 3 << FIREWALL << "orvan.rete" << "Connection refused";
    }
    void testiInItaliano()
    {
        // caso picks the set-up in the switch. atteso is the whole list of outcomes, while
        // categoria and dettaglio name a trace line that must hold the original wording.
        QFETCH(int, caso);
        QFETCH(QString, atteso);
        QFETCH(QString, categoria);
        QFETCH(QString, dettaglio);
        CopioneDesktop desktop;
        QString indirizzo = desktop.indirizzo();
        switch (caso) {
        case 0:
            // No reply is scripted here: if the run posted a message in spite of the closed
            // database, the script's own error would appear instead of DATABASE_CHIUSO.
            ResolverGenerico::getInstance().chiudiDatabase();
            break;
        case 1:
            desktop.quando(QStringLiteral("orvansync1"), RispostaHttp::testo(200, "<html><body>Errore<br></body></html>"));
            break;
        case 2:
            // The table goes before the run starts, and F1 in the step 2 answer is a record that
            // has to be written to it.
            ResolverGenerico::getInstance().eseguiQueryUpdate(QStringLiteral("DROP TABLE fasi"));
            desktop.quando(QStringLiteral("orvansync1"), QByteArray("<orvansync1><ses>S1</ses></orvansync1>"));
            desktop.quando(QStringLiteral("orvansync2"),
                           QByteArray("<orvansync2><xf><id>F1</id><ts>1</ts><tip>1</tip><pra>P1</pra></xf></orvansync2>"));
            break;
        case 3:
            indirizzo = QStringLiteral("http://127.0.0.1:%1/").arg(ServerHttpProva::portaChiusa());
            break;
        }
        const Traccia traccia;
        ListenerSync l;
        QVERIFY(esegui(indirizzo, l));
        QCOMPARE(l.esiti(), QStringList{atteso});
        QVERIFY2(Traccia::contiene(categoria, dettaglio), qPrintable(Traccia::righe().join(u'|')));
    }
    void rispostaTroppoGrande()
    {
        // Each record takes 47 or 48 bytes, so the hundred make 4790 and the root adds 25: 4815,
        // just over the limit of 4096. The step 1 answer stays well below it and passes.
        HelperURL::setLimiteRisposta(4096);
        QByteArray molti;
        for (int i = 0; i < 100; ++i)
            molti += "<xc><id>G" + QByteArray::number(i) + "</id><ts>1</ts><cit>Grande</cit></xc>";
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), QByteArray("<orvansync1><ses>S1</ses></orvansync1>"));
        desktop.quando(QStringLiteral("orvansync2"), "<orvansync2>" + molti + "</orvansync2>");
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        // The message gives the limit in units of 1024 * 1024 bytes: 4096 becomes 0.00390625.
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("errore:") + HelperURL::ERRORE_RISPOSTA_TROPPO_GRANDE.arg(4096 / (1024.0 * 1024.0))});
        QCOMPARE(conta(QStringLiteral("comuni")), 0);
        QCOMPARE(ultimaSync(), 1234.0);
    }

    void serverFermo()
    {
        ListenerSync l;
        QVERIFY(esegui(QStringLiteral("http://127.0.0.1:%1/").arg(ServerHttpProva::portaChiusa()), l));
        QCOMPARE(l.esiti(), QStringList{FIREWALL});
        QCOMPARE(ultimaSync(), 1234.0);
    }

    // Step 1 is answered with a deletion and step 2 is left hanging; closing the server then
    // breaks the pending request. The run must report the failure without undoing the deletion.
    void serverChiusoAMetaCorsa()
    {
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1ConEliminazione());
        desktop.quando(QStringLiteral("orvansync2"), RispostaHttp::inModo(RispostaHttp::Modo::Silenzio));
        QObject::connect(&desktop.server(), &ServerHttpProva::richiestaRicevuta, &desktop.server(), [&](int i) {
            // The index counts from 0, so 1 is the step 2 request. The queued call closes the
            // server after its signal has returned, not from inside the handling of that request.
            if (i == 1)
                QMetaObject::invokeMethod(&desktop.server(), [&] { desktop.server().chiudi(); }, Qt::QueuedConnection);
        });
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(conta(QStringLiteral("soggetti")), 0); // the deletion was done before the server went
        QCOMPARE(l.esiti(), QStringList{FIREWALL});
    }
};

// Who ends a GestoreSync: a started run deletes itself when it is over, which the tests see as a
// QPointer turning null. Until then the owner may delete it, and one that was not started must be
// deleted by whoever made it.
class TestVitaSync : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        apriDatabase();
    }

    void ilListenerDistruttoNonFermaLaSincronizzazione()
    {
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), QByteArray("<orvansync1><ses>S1</ses></orvansync1>"));
        desktop.quando(QStringLiteral("orvansync2"), conComuni("orvansync2"));
        desktop.quando(QStringLiteral("orvansync3"), PASSO3);
        // On the heap so that the lambda below can destroy it in the middle of the run. Setting
        // the pointer to null there lets the later check prove that the deletion took place.
        auto *schermata = new ListenerSync();
        QObject::connect(&desktop.server(), &ServerHttpProva::richiestaRicevuta, &desktop.server(), [&](int i) {
            if (i == 1) {
                delete schermata;
                schermata = nullptr;
            }
        });
        QPointer<GestoreSync> sync = new GestoreSync();
        sync->setListener(schermata);
        sync->setUrl(desktop.indirizzo());
        sync->iniziaSync(QStringLiteral("orvs"));
        QVERIFY(QTest::qWaitFor([&] { return sync.isNull(); }, 20000));
        QVERIFY(!schermata);
        // All three steps were posted although the listener went away at the second; the stored
        // records and the new time show that the run also did its work.
        QCOMPARE(desktop.numero(), 3);
        QCOMPARE(conta(QStringLiteral("comuni")), 2);
        QCOMPARE(ultimaSync(), 1700000000000.0);
    }

    void senzaRispostaResta()
    {
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), RispostaHttp::inModo(RispostaHttp::Modo::Silenzio));
        ListenerSync l;
        QPointer<GestoreSync> sync = new GestoreSync();
        sync->setListener(&l);
        sync->setUrl(desktop.indirizzo());
        sync->iniziaSync(QStringLiteral("orvs"));
        QVERIFY(desktop.server().attendiRichieste(1));
        // Time for a run that gives up early to show itself before the checks below.
        QTest::qWait(200);
        QVERIFY(!sync.isNull()); // waiting as long as the exchange waits
        QVERIFY(!sync->isTerminato());
        delete sync.data(); // its owner may still cancel it: no report follows
        // Lets pending events run, so that a report sent late would still reach the listener.
        QTest::qWait(100);
        QCOMPARE(l.esiti(), QStringList{});
    }

    // GestoreSync also serves as the listener of its own exchanges. It passes info and popupOk on,
    // keeps an exchange's completato to itself, since one finished exchange is not a finished run,
    // and answers a question at once with no.
    void comeListenerDegliScambi()
    {
        ListenerSync l;
        auto *sync = new GestoreSync();
        sync->setListener(&l);
        sync->info(QStringLiteral("riga"));
        sync->popupOk(QStringLiteral("avviso"));
        sync->percentuale(50);
        sync->completato();
        int risposte = 0;
        // Starts as true, the opposite of the expected answer, so that a callback that did not run
        // cannot pass for a no.
        bool risposta = true;
        sync->richiedi(QStringLiteral("Procedo?"), [&](bool r) {
            ++risposte;
            risposta = r;
        });
        QCOMPARE(l.eventi, (QStringList{"info:riga", "popupOk:avviso"}));
        QCOMPARE(risposte, 1);
        QVERIFY(!risposta);
        QVERIFY(!sync->isTerminato());
        delete sync;
    }

    void dueEsecuzioniInsieme()
    {
        CopioneDesktop primo;
        CopioneDesktop secondo;
        // Both desktops get the same script with one reply for each key. A message sent to the
        // wrong one would find its queue empty and end that run with an error.
        for (CopioneDesktop *d : {&primo, &secondo}) {
            d->quando(QStringLiteral("orvansync1"), QByteArray("<orvansync1><ses>S1</ses></orvansync1>"));
            // A records answer without records is valid and the run goes on to step 3.
            d->quando(QStringLiteral("orvansync2"), QByteArray("<orvansync2/>"));
            d->quando(QStringLiteral("orvansync3"), PASSO3);
        }
        ListenerSync l1;
        ListenerSync l2;
        QPointer<GestoreSync> a = new GestoreSync();
        QPointer<GestoreSync> b = new GestoreSync();
        a->setListener(&l1);
        b->setListener(&l2);
        a->setUrl(primo.indirizzo());
        b->setUrl(secondo.indirizzo());
        a->iniziaSync(QStringLiteral("orvs"));
        b->iniziaSync(QStringLiteral("orvs"));
        QVERIFY(QTest::qWaitFor([&] { return a.isNull() && b.isNull(); }, 20000));
        QCOMPARE(l1.esiti(), QStringList{QStringLiteral("completato")});
        QCOMPARE(l2.esiti(), QStringList{QStringLiteral("completato")});
    }
};

// The moc include below is needed because the Q_OBJECT classes are defined in this .cpp and not in
// a header.
ORVAN_TEST(TestFallimenti)
ORVAN_TEST(TestVitaSync)
#include "tst_errori.moc"
