// SPDX-License-Identifier: LicenseRef-Proprietary
// Step 1 as the app carries it out: deletion orders, table requests and the
// batches of records it sends.
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "CopioneDesktop.h"
#include "SupportoSync.h"

#include "common/HelperXML.h"
#include "common/Orologio.h"
#include "database/ResolverGenerico.h"

#include <QTest>

using namespace SupportoSync;

namespace {
// FINE is the reply that ends a run: a root with neither session nor error. CONTINUA answers a
// partial batch and asks for the rest; it repeats session S1, so the next batch must still carry
// S1.
const QByteArray FINE = "<orvansync/>";
const QByteArray CONTINUA = "<orvansync2 continua=\"1\"><ses>S1</ses></orvansync2>";

// Ids are the prefix plus 0 to n-1, inserted in that order and with one shared ts. The order the
// tests expect can therefore not come from ts, nor from the ids as text, where c10 would come
// before c2. The single transaction makes the thousands of rows of the larger cases one commit.
void inserisciComuni(int n, qint64 ts = 1000, const QString &prefisso = QStringLiteral("c"))
{
    auto &r = ResolverGenerico::getInstance();
    r.beginTransaction();
    for (int i = 0; i < n; ++i)
        r.eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta, cap, provincia, codicefiscale) VALUES (?, ?, ?, '', 'RM', '')"),
                            {prefisso + QString::number(i), ts, QStringLiteral("Citta %1").arg(i)});
    r.commitTransazione();
}

// Only id and ts vary. Tests tell contacts apart by id, so the fixed surname and name never matter
// to a comparison.
void inserisciSoggetto(const QString &id, qint64 ts = 1000)
{
    ResolverGenerico::getInstance().eseguiQueryUpdate(
        QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome, ruolosoggetto, comune, luogonascita) "
                       "VALUES (?, ?, 'Neri', 'Ugo', 'Cliente', '0', '0')"),
        {id, ts});
}

// Builds one table request. The parts are joined as they are, so an argument must already be valid
// XML text. With both times left at "0", a row with a positive ts counts as changed; a test about
// times passes its own ts.
QByteArray richiesta(const QByteArray &tabella, const QByteArray &ts = "0", const QByteArray &tst = "0")
{
    return "<ric><tab>" + tabella + "</tab><ts>" + ts + "</ts><tst>" + tst + "</tst></ric>";
}

// Wraps orders and requests in a step-1 reply. The session is fixed to S1, the value the batch
// tests look for in the messages sent afterwards.
QByteArray passo1(const QByteArray &figli)
{
    return "<orvansync1><ses>S1</ses>" + figli + "</orvansync1>";
}

// One deletion order. Like richiesta(), it does no escaping: quotes may be passed because they are
// plain characters in element text, but a "<" or "&" would break the reply.
QByteArray eli(const QByteArray &tabella, const QByteArray &id)
{
    return "<eli><tab>" + tabella + "</tab><id>" + id + "</id></eli>";
}

// The ids of the record elements of a batch, in order.
QStringList ids(const QDomElement &batch)
{
    // Each entry is the element name, a colon and the id, such as "xc:c1". The ses element is
    // skipped because it is part of the envelope. A record without an id child gives an empty id,
    // which is why a change-log entry reads "mod:".
    QStringList r;
    for (QDomElement e = batch.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() != QLatin1String("ses"))
            r << e.tagName() + QLatin1Char(':') + e.firstChildElement(QStringLiteral("id")).text();
    return r;
}

// Goes through ids(), so the session element is not counted and a batch holding ses alone counts
// 0.
int numeroRecord(const QDomElement &batch)
{
    return int(ids(batch).size());
}
} // namespace

// Plays whole runs against a scripted desktop and looks at the batches that arrive. A test stores
// rows, registers a reply for each kind of message, runs the sync with esegui() and then reads
// back the messages by index: 0 is the opening message and the batches start at 1.
class TestBatch : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Qt Test calls init() before each test function and also before each data row. The rows
    // depend on it: the expected counts take in whatever is stored, so the 1000 records of one
    // case must be gone before the 1001 of the next.
    void init()
    {
        ambiente.azzera();
        apriDatabase();
    }

    // The columns are the rows stored, the record count of each message expected, and the log
    // lines. The cases sit around the limit of 1000 records a message: 1000 still fit in one,
    // while 1001 spill a single record into a second. "Ne mancano" gives what is left after a
    // batch: of 2500, first 1500 and then 500.
    void batch_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QList<int>>("batch");
        QTest::addColumn<QStringList>("righe");
        QTest::newRow("nothing to send: ses alone")
            << 0 << QList<int>{0} << QStringList{"Tabelle richieste dal server: 1", "Inviati 0 oggetti"};
        QTest::newRow("exactly 1000: one batch, not partial")
            << 1000 << QList<int>{1000}
            << QStringList{"Tabelle richieste dal server: 1", "Invio 1000 elementi dalla tabella comuni", "Inviati 1000 oggetti"};
        QTest::newRow("1001: a full partial batch and one of one")
            << 1001 << QList<int>{1000, 1}
            << QStringList{"Tabelle richieste dal server: 1", "Invio 1001 elementi dalla tabella comuni",
                           "Inviati 1000 oggetti", "Ne mancano 1", "Inviati 1 oggetti"};
        QTest::newRow("2500: 1000, 1000 and 500")
            << 2500 << QList<int>{1000, 1000, 500}
            << QStringList{"Tabelle richieste dal server: 1", "Invio 2500 elementi dalla tabella comuni",
                           "Inviati 1000 oggetti", "Ne mancano 1500", "Inviati 1000 oggetti", "Ne mancano 500",
                           "Inviati 500 oggetti"};
    }
    // Runs one case and checks log, outcome, number of messages and the envelope of each batch,
    // then the record counts together at the end.
    void batch()
    {
        QFETCH(int, record);
        QFETCH(QList<int>, batch);
        QFETCH(QStringList, righe);
        inserisciComuni(record);
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(richiesta("comuni")));
        // One continuation reply is registered for each batch except the last. For 2500 records
        // the list has three sizes, so the loop adds two; the last batch carries no incompleto and
        // gets FINE.
        for (int i = 1; i < batch.size(); ++i)
            desktop.quando(QStringLiteral("orvansync2+incompleto"), CONTINUA);
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l, {}, 60000));

        // The first info line is left out of the comparison; the expected lines start with the
        // number of tables the server asked for.
        QCOMPARE(l.info().mid(1), righe);
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
        // The opening message plus one message for each batch. With nothing to send the list is
        // {0}, which has size 1, so an empty batch is still expected and the total is 2.
        QCOMPARE(desktop.numero(), 1 + batch.size());
        QList<int> ricevuti;
        for (int i = 1; i < desktop.numero(); ++i) {
            const QDomElement m = desktop.messaggio(i);
            ricevuti << numeroRecord(m);
            // Only the last batch may lack the incompleto mark. For a missing attribute
            // attribute() returns an empty string, which is what the last batch is compared with;
            // the earlier ones must say "1".
            const bool ultimo = i == desktop.numero() - 1;
            QCOMPARE(m.tagName(), QStringLiteral("orvansync2"));
            QCOMPARE(m.attribute(QStringLiteral("incompleto")), ultimo ? QString() : QStringLiteral("1"));
            // The continua attribute belongs to the replies, so a message sent by the app must not
            // carry it.
            QVERIFY(!m.hasAttribute(QStringLiteral("continua")));
            // The session has to be the first child of the batch, ahead of the records.
            QCOMPARE(m.firstChildElement().tagName(), QStringLiteral("ses"));
            QCOMPARE(m.firstChildElement().text(), QStringLiteral("S1"));
        }
        QCOMPARE(ricevuti, batch);
        // With no records the message is short enough to compare byte for byte, which also shows
        // that no incompleto attribute and no extra whitespace is written.
        if (record == 0)
            QCOMPARE(desktop.corpo(1), QByteArray("<orvansync2><ses>S1</ses></orvansync2>"));
    }

    // Joins the ids of the three messages and expects one unbroken countdown: c2499 to c1500 in
    // the first, c1499 to c500 in the second, c499 to c0 in the third. A record sent twice, lost
    // at a batch border or out of order would break the comparison.
    void ilPrimoBatchPrendeDallaFineAlContrario()
    {
        inserisciComuni(2500);
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(richiesta("comuni")));
        desktop.quando(QStringLiteral("orvansync2+incompleto"), CONTINUA);
        desktop.quando(QStringLiteral("orvansync2+incompleto"), CONTINUA);
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l, {}, 60000));
        QStringList tutti;
        for (int i = 1; i < desktop.numero(); ++i)
            tutti << ids(desktop.messaggio(i));
        QStringList attesi;
        for (int i = 2499; i >= 0; --i)
            attesi << QStringLiteral("xc:c%1").arg(i);
        QCOMPARE(tutti, attesi);
    }

    // Tables are logged in the order requested, soggetti and then comuni, but the records leave in
    // the opposite order, both between tables and inside each one. It fits a single list s0, s1,
    // c0, c1 that is emptied from its end.
    void laPrimaRichiestaPartePerUltima()
    {
        inserisciComuni(2);
        inserisciSoggetto(QStringLiteral("s0"));
        inserisciSoggetto(QStringLiteral("s1"));
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(richiesta("soggetti") + richiesta("comuni")));
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(ids(desktop.messaggio(1)), (QStringList{"xc:c1", "xc:c0", "xs:s1", "xs:s0"}));
        QCOMPARE(l.info().mid(1),
                 (QStringList{"Tabelle richieste dal server: 2", "Invio 2 elementi dalla tabella soggetti",
                              "Invio 2 elementi dalla tabella comuni", "Inviati 4 oggetti"}));
    }

    // The request asks for changes after 150. The three rows with ts 100 stay at home and the two
    // with ts 200 go out, the later inserted first. The prefixes keep the two groups recognisable
    // in the ids.
    void soloIRecordCambiatiDopoIlTempoRichiesto()
    {
        inserisciComuni(3, 100, QStringLiteral("vecchio"));
        inserisciComuni(2, 200, QStringLiteral("nuovo"));
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(richiesta("comuni", "150")));
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(ids(desktop.messaggio(1)), (QStringList{"xc:nuovo1", "xc:nuovo0"}));
    }

    // The table name comes from the server as free text. The change log has no id in its elements,
    // hence "mod:" with nothing after the colon. A name that matches no table exactly, letter case
    // included, gives an empty list and not an error.
    void tabelleRichiesteQualsiasi_data()
    {
        QTest::addColumn<QByteArray>("tabella");
        QTest::addColumn<QStringList>("inviati");
        QTest::newRow("notes go out as ann") << QByteArray("annotazioni") << QStringList{"ann:n1"};
        QTest::newRow("the change log goes out as mod") << QByteArray("modifiche") << QStringList{"mod:"};
        QTest::newRow("a table we do not know sends nothing") << QByteArray("sconosciuta") << QStringList{};
        QTest::newRow("a name in capitals is not ours") << QByteArray("COMUNI") << QStringList{};
        QTest::newRow("SQL in the name is only an unknown name") << QByteArray("comuni; DROP TABLE pratiche")
                                                                << QStringList{};
    }
    // An unknown table must not stop the run: the outcome is still "completato" and a batch is
    // still posted, with no records in it.
    void tabelleRichiesteQualsiasi()
    {
        QFETCH(QByteArray, tabella);
        QFETCH(QStringList, inviati);
        // A stored municipality gives the rows with "COMUNI" and "comuni; DROP TABLE pratiche"
        // something that would show up in the batch if those names were taken for comuni.
        inserisciComuni(1);
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO annotazioni (id, ts, titolo, testo) VALUES ('n1', 5, 'Titolo', 'Testo')"));
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO modifiche (tabella, ts) VALUES ('comuni', 77)"));
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(richiesta(tabella)));
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(l.esiti(), QStringList{QStringLiteral("completato")});
        QCOMPARE(ids(desktop.messaggio(1)), inviati);
        // Without an id, "mod:" says only that one entry was sent. These checks tie it to the
        // stored row through its table and its ts of 77.
        if (tabella == "modifiche") {
            const QDomElement m = desktop.messaggio(1).firstChildElement(QStringLiteral("mod"));
            QCOMPARE(m.firstChildElement(QStringLiteral("tab")).text(), QStringLiteral("comuni"));
            QCOMPARE(m.firstChildElement(QStringLiteral("ts")).text(), QStringLiteral("77"));
        }
        QCOMPARE(conta(QStringLiteral("pratiche")), 0); // the table is still there
    }

    // With verbose on, the line repeats the names as the server sent them, so the unknown table is
    // listed too. contains() leaves the position of the line among the others open.
    void verboseNominaLeTabelleRichieste()
    {
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(richiesta("comuni") + richiesta("sconosciuta")));
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        Opzioni o;
        o.verbose = true;
        QVERIFY(esegui(desktop.indirizzo(), l, o));
        QVERIFY2(l.info().contains(QStringLiteral("Tabelle richieste: comuni, sconosciuta")), qPrintable(l.info().join('|')));
    }

    // This run goes through all the steps instead of ending with FINE. No reply before the one to
    // step 3 carries a session, so both later messages must hold an empty ses element: it is
    // neither left out nor shortened to <ses/>. The number in the orvansync3 reply arrives after
    // the last message and appears in none.
    void sessioneMancanteDiventaVuota()
    {
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), QByteArray("<orvansync1/>"));
        desktop.quando(QStringLiteral("orvansync2"), QByteArray("<orvansync2/>"));
        desktop.quando(QStringLiteral("orvansync3"), QByteArray("<orvansync3><ses>1700000000000</ses></orvansync3>"));
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(desktop.corpo(1), QByteArray("<orvansync2><ses></ses></orvansync2>"));
        QCOMPARE(desktop.corpo(2), QByteArray("<orvansync3><ses></ses></orvansync3>"));
    }

    // A continuation reply can bring a new session, deletions and further requests. Of 1001
    // records the first batch takes c1000 to c1 and leaves c0. The reply then orders s7 deleted
    // and asks for soggetti. The deletion has to come before the request is read: otherwise xs:s7
    // would join c0 in the second batch, which must also carry S2 in place of S1.
    void laRispostaDiContinuazioneRinnovaSessioneEOrdini()
    {
        inserisciComuni(1001);
        inserisciSoggetto(QStringLiteral("s7"));
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(richiesta("comuni")));
        desktop.quando(QStringLiteral("orvansync2+incompleto"),
                       QByteArray("<orvansync2 continua=\"1\"><ses>S2</ses>") + eli("soggetti", "s7")
                           + richiesta("soggetti") + "</orvansync2>");
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l, {}, 30000));
        QCOMPARE(conta(QStringLiteral("soggetti")), 0);
        const QDomElement secondo = desktop.messaggio(2);
        QCOMPARE(secondo.firstChildElement(QStringLiteral("ses")).text(), QStringLiteral("S2"));
        QCOMPARE(ids(secondo), QStringList{QStringLiteral("xc:c0")}); // the deleted contact is not sent
    }
};

// Lets the server order deletions in its step-1 reply and then compares what is left in four
// tables. The records come from init(), and the expected leftovers in the data rows are written
// against exactly that set.
class TestEliminazioni : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Link L1 joins contact 7 to a case, while contact 8 has no link. Deleting 7 must therefore
    // take L1 along, and deleting 8 must leave it. The note and the municipality show whether a
    // deletion touched other tables.
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        inserisciSoggetto(QStringLiteral("7"));
        inserisciSoggetto(QStringLiteral("8"));
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO soggettipratiche (id, ts, soggetto, pratica, veicolo, difensore) VALUES ('L1', 5, '7', 'P1', '0', '0')"));
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO annotazioni (id, ts, titolo, testo) VALUES ('n1', 5, 'Titolo', 'Testo')"));
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO comuni (id, ts, citta, cap, provincia, codicefiscale) VALUES ('c0', 0, 'Roma', '00100', 'RM', 'H501')"));
    }

    // "restano" names what must still be stored, as table:id, over the four tables that init()
    // fills. An "esito" starting with "errore:" marks a run that stopped at an order; in the other
    // rows it ends as "completato".
    void eliminazioni_data()
    {
        QTest::addColumn<QByteArray>("ordini");
        QTest::addColumn<bool>("simulazione");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QString>("esito");
        QTest::addColumn<QStringList>("restano");

        const QString ok = QStringLiteral("completato");
        QTest::newRow("a stored contact goes with its party links")
            << eli("soggetti", "7") << false << QStringList{"Eliminazioni imposte da server: 1"} << ok
            << QStringList{"soggetti:8", "annotazioni:n1", "comuni:c0"};
        QTest::newRow("a note can be deleted")
            << eli("annotazioni", "n1") << false << QStringList{"Eliminazioni imposte da server: 1"} << ok
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "comuni:c0"};
        // The missing 99 comes first on purpose: contact 8 can only disappear if the run went on
        // past it. L1 stays because it belongs to 7.
        QTest::newRow("an id not stored: its line, and the run goes on")
            << eli("soggetti", "99") + eli("soggetti", "8") << false
            << QStringList{"Eliminazioni imposte da server: 2", "ID 99 non trovato in soggetti"} << ok
            << QStringList{"soggetti:7", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
        QTest::newRow("an order without id names the id 0")
            << QByteArray("<eli><tab>fasi</tab></eli>") << false
            << QStringList{"Eliminazioni imposte da server: 1", "ID 0 non trovato in fasi"} << ok
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
        // Covers both a missing and an empty tab element. The two orders are still counted in the
        // log line, but contacts 7 and 8, whose ids they give, stay.
        QTest::newRow("an order without table is ignored")
            << QByteArray("<eli><id>7</id></eli><eli><tab></tab><id>8</id></eli>") << false
            << QStringList{"Eliminazioni imposte da server: 2"} << ok
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
        QTest::newRow("quotes in the id are only an id")
            << eli("soggetti", "7' OR '1'='1") << false
            << QStringList{"Eliminazioni imposte da server: 1", "ID 7' OR '1'='1 non trovato in soggetti"} << ok
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
        // Orders are carried out one by one, without undoing earlier ones: 7 and its link are
        // gone, the unknown table stops the run, and 8 is not reached.
        QTest::newRow("an unknown table ends the run; earlier deletions stay")
            << eli("soggetti", "7") + eli("sconosciuta", "1") + eli("soggetti", "8") << false
            << QStringList{"Eliminazioni imposte da server: 3"}
            << QStringLiteral("errore:Errore di eliminazione dalla tabella sconosciuta")
            << QStringList{"soggetti:8", "annotazioni:n1", "comuni:c0"};
        QTest::newRow("a table name in another case is unknown")
            << eli("Soggetti", "7") << false << QStringList{"Eliminazioni imposte da server: 1"}
            << QStringLiteral("errore:Errore di eliminazione dalla tabella Soggetti")
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
        QTest::newRow("SQL as table name is an unknown table")
            << eli("soggetti WHERE 1=1; --", "7") << false << QStringList{"Eliminazioni imposte da server: 1"}
            << QStringLiteral("errore:Errore di eliminazione dalla tabella soggetti WHERE 1=1; --")
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
        // Here table and record both exist, yet the error text has the same form as for an unknown
        // table and names the table, not the id.
        QTest::newRow("a record that refuses deletion ends the run")
            << eli("comuni", "c0") << false << QStringList{"Eliminazioni imposte da server: 1"}
            << QStringLiteral("errore:Errore di eliminazione dalla tabella comuni")
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
        // A simulation still looks the records up, so the missing 99 gets its line, but 7 and its
        // link L1 remain stored.
        QTest::newRow("simulation: found, counted, kept")
            << eli("soggetti", "7") + eli("soggetti", "99") << true
            << QStringList{"Eliminazioni imposte da server: 2", "ID 99 non trovato in soggetti"} << ok
            << QStringList{"soggetti:7", "soggetti:8", "soggettipratiche:L1", "annotazioni:n1", "comuni:c0"};
    }
    // Runs the orders of one row and checks log, outcome, number of messages and remaining
    // records. FINE is registered for every row, though a run that stops at a deletion never asks
    // for it.
    void eliminazioni()
    {
        QFETCH(QByteArray, ordini);
        QFETCH(bool, simulazione);
        QFETCH(QStringList, righe);
        QFETCH(QString, esito);
        QFETCH(QStringList, restano);

        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(ordini));
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        Opzioni o;
        o.simulazione = simulazione;
        QVERIFY(esegui(desktop.indirizzo(), l, o));

        // Compares just as many lines as the row lists, after the first one. Later lines, such as
        // the count of objects sent, are outside this check.
        QCOMPARE(l.info().mid(1, righe.size()), righe);
        QCOMPARE(l.esiti(), QStringList{esito});
        // A failed deletion posts nothing more.
        QCOMPARE(desktop.numero(), esito == QLatin1String("completato") ? 2 : 1);
        QStringList presenti;
        for (const QString &t : {QStringLiteral("soggetti"), QStringLiteral("soggettipratiche"),
                                 QStringLiteral("annotazioni"), QStringLiteral("comuni")})
            for (const QString &id : valori(QStringLiteral("SELECT id FROM ") + t + QStringLiteral(" ORDER BY id")))
                presenti << t + QLatin1Char(':') + id;
        // The rows list the tables in another order than the loop reads them, so both lists are
        // sorted and the comparison is about content alone.
        restano.sort();
        presenti.sort();
        QCOMPARE(presenti, restano);
    }

    // Deletes a contact that also has a party link, then expects the change log to read exactly as
    // before. The log is taken before the run, so entries already present do no harm.
    void eliminareNonScriveIlRegistro()
    {
        const QStringList prima = registroModifiche();
        CopioneDesktop desktop;
        desktop.quando(QStringLiteral("orvansync1"), passo1(eli("soggetti", "7")));
        desktop.quando(QStringLiteral("orvansync2"), FINE);
        ListenerSync l;
        QVERIFY(esegui(desktop.indirizzo(), l));
        QCOMPARE(registroModifiche(), prima);
    }
};

// The .moc include below is needed because the Q_OBJECT classes are defined in this source file
// and not in a header.
ORVAN_TEST(TestBatch)
ORVAN_TEST(TestEliminazioni)
#include "tst_invio.moc"
