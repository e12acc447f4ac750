// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SchemaVecchio.h"
#include "SupportoDB.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Definizioni.h"
#include "database/AggiornamentoOrvan.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"
#include "database/SchemaOrvan.h"
#include "objects/Comune.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace SchemaVecchio;

namespace {
// Shorthand for the one shared resolver. Resolver::inizializza() opens the database that the tests
// then read through this instance, so an open connection outlives the statement that made it until
// chiudiDatabase().
ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// The text must bring its own parentheses: crea("informazioni", "(versione BIGINT)") gives "CREATE
// TABLE informazioni (versione BIGINT)". The name goes in unquoted and keeps its case, which
// tabellaMancanteENomiSenzaMaiuscole() relies on.
QString crea(const QString &tabella, const QString &testo)
{
    return QStringLiteral("CREATE TABLE ") + tabella + QLatin1Char(' ') + testo;
}

// The same rows in the current tables.
const QString RIGA_SOGGETTO_ATTUALE = QStringLiteral(
    "INSERT INTO soggetti (id, ts, cognome, nome, codicefiscale, email, datanascita, genere, ruolosoggetto) "
    "VALUES ('S1', 6, 'D''Amico', 'Rita', 'DMCRTI70A41H501X', 'rita@studio.it', -86400000, 1, 'Cliente')");
// These values must stay in step with the old form of the row: aggiornamento() expects
// SP1|7|S1|P1|0|S2 whichever of the two was inserted.
const QString RIGA_SOGGETTO_PRATICA_ATTUALE = QStringLiteral(
    "INSERT INTO soggettipratiche (id, ts, soggetto, pratica, veicolo, difensore) VALUES ('SP1', 7, 'S1', 'P1', '0', 'S2')");

// Adds a row and does not create the table, so in a fixture it has to follow the creation of
// informazioni.
QString versione(int v)
{
    return QStringLiteral("INSERT INTO informazioni (versione) VALUES (%1)").arg(v);
}

// The current tables, but those named.
QStringList correnti(const QStringList &tranne)
{
    // The version table is not among SchemaOrvan::tabelle(), so a fixture that needs it creates it
    // by itself. The names to leave out are compared with case, and must be spelled as tabelle()
    // spells them.
    QStringList istruzioni;
    for (const auto &[tabella, testo] : SchemaOrvan::tabelle())
        if (!tranne.contains(tabella))
            istruzioni << crea(tabella, testo);
    return istruzioni;
}

// Bits, to be tested with &: 1 and 2 name one old table each and 3 is both. They say which form of
// a row conRighe() inserts; they do not create or change a table.
enum Tabelle { SoggettiVecchi = 1, SoggettiPraticheVecchi = 2, TutteVecchie = 3, NessunaVecchia = 0 };

// The flags must agree with the tables already in the list, since the old and the current rows are
// separate statements written for different columns. With vecchie = 2, 2 & 1 is 0 and the contact
// goes in its current form, while 2 & 2 is not 0 and the link row goes in its old one.
QStringList conRighe(QStringList istruzioni, int vecchie = TutteVecchie)
{
    // Appended last, because the inserts need the tables that the earlier statements create.
    istruzioni << RIGA_APPUNTAMENTO << ((vecchie & SoggettiVecchi) ? RIGA_SOGGETTO : RIGA_SOGGETTO_ATTUALE)
               << ((vecchie & SoggettiPraticheVecchi) ? RIGA_SOGGETTO_PRATICA : RIGA_SOGGETTO_PRATICA_ATTUALE);
    return istruzioni;
}

// Writes the database at the very path the resolver will open, with the key made from the default
// password. Call it before Resolver::inizializza(), which then finds an existing database instead
// of making a new one.
void scriviFixture(const QStringList &istruzioni)
{
    SupportoDB::creaDatabase(resolver().getFileDatabase(), GeneratoreChiavi::chiave(Resolver::PASSWORD_DEFAULT), istruzioni);
}

// Gives the values of one column, one entry per row. Tests that check several columns therefore
// join them with '|' in the SQL itself.
QStringList valori(const QString &sql)
{
    return resolver().getValoriCampoQuery(sql);
}
} // namespace

// Checks what opening a database does to its schema and data. Most tests follow one path: write a
// fixture file in an older, newer or damaged state, open it with Resolver::inizializza(), then
// read back the tables, the stored version and the messages. The reference schema is taken once in
// initTestCase(), and init() prepares the data folder anew before each test function and each data
// row.
class TestSchema : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // From table name to its column descriptions, such as "ts BIGINT" or "tabella VARCHAR(50) PK".
    // Filled by initTestCase() and only read afterwards, so upgraded databases can be compared
    // with a new one.
    QMap<QString, QStringList> m_schemaNuovo;

    // Shared by initTestCase() and init(), because QTest calls init() only after initTestCase()
    // has returned, and the reference database needs the same preparation.
    void prepara()
    {
        ambiente.azzera();
        SupportoDB::svuota(ambiente.cartellaDati());
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    }

private slots:
    void initTestCase()
    {
        // The schema of a database made from nothing, in a folder of its own.
        prepara();
        // The folder is deleted when this goes out of scope, so the schema has to be copied and
        // the database closed before the function ends.
        QTemporaryDir altrove;
        // Has to come before the open, so that the reference database is made in the temporary
        // folder.
        Cartelle::setCartellaDati(altrove.path());
        // Must exist before the open, whose messages the static Traccia::contiene() searches
        // below.
        const Traccia trace;
        Resolver::inizializza(QString());
        // A database made from nothing is created at the latest version directly: it is announced
        // as up to date and no update step runs, yet 140406 is stored.
        QVERIFY(Traccia::contiene(QStringLiteral("Il database è già aggiornato")));
        QVERIFY(!Traccia::contiene(QStringLiteral("Aggiornamento 1 di")));
        m_schemaNuovo = SupportoDB::schema(resolver().getConnection());
        QCOMPARE(valori(QStringLiteral("SELECT versione FROM informazioni")), QStringList{QStringLiteral("140406")});
        // Closes the shared resolver's connection while the temporary folder still exists, and
        // leaves it free for the first test.
        resolver().chiudiDatabase();
    }

    void init() { prepara(); }

    void databaseNuovo()
    {
        // Added by hand because tabelle() does not list it.
        QStringList attese{QStringLiteral("informazioni")};
        for (const auto &[tabella, testo] : SchemaOrvan::tabelle())
            attese << tabella;
        // QMap::keys() comes back in ascending order, so the expected names must be sorted too
        // before the lists are compared.
        std::sort(attese.begin(), attese.end());
        QCOMPARE(m_schemaNuovo.keys(), attese);
        QCOMPARE(m_schemaNuovo.value(QStringLiteral("modifiche")),
                 (QStringList{QStringLiteral("tabella VARCHAR(50) PK"), QStringLiteral("ts BIGINT")}));
        QCOMPARE(m_schemaNuovo.value(QStringLiteral("informazioni")), QStringList{QStringLiteral("versione BIGINT")});
    }

    void oggettiComeNelFile_data()
    {
        // What sqlite_master holds, byte for byte: the tables' creation
        // texts as the engine keeps them (after an upgrade, as its statements
        // and ALTER TABLE left them), the automatic and our own indices.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("fixture");
        // The empty list means that no fixture file is written at all, so the open starts from
        // nothing.
        QTest::newRow("database nuovo") << QStringLiteral("nuovo.txt") << QStringList{};
        QTest::newRow("aggiornato da prima della tabella delle versioni")
            << QStringLiteral("aggiornato.txt") << primaDelleVersioni();
    }

    void oggettiComeNelFile()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, fixture);
        if (!fixture.isEmpty())
            scriviFixture(fixture);
        Resolver::inizializza(QString());
        const QString trovati = SupportoDB::oggettiSchema(resolver().getConnection());

        // The macro and the path are adjacent string literals joined at compile time, so
        // ORVAN_TEST_SOURCE_DIR must itself be a string literal.
        QFile atteso(QStringLiteral(ORVAN_TEST_SOURCE_DIR "/database/schema/") + file);
        QVERIFY2(atteso.open(QIODevice::ReadOnly), qPrintable(atteso.fileName()));
        const QString attesi = QString::fromUtf8(atteso.readAll());
        // Done before QCOMPARE, which leaves the function when the texts differ; after it the
        // found text would never be written.
        if (trovati != attesi) {
            // The whole text, to compare with the fixture by eye or by diff.
            QFile scritto(QDir::temp().filePath(QStringLiteral("orvan-schema-") + file));
            if (scritto.open(QIODevice::WriteOnly))
                scritto.write(trovati.toUtf8());
            qWarning().noquote() << "sqlite_master scritto in" << scritto.fileName();
        }
        QCOMPARE(trovati, attesi);
    }

    // The announced number counts single statements, not versions. From 140405 there are 5 left,
    // those of 140406; from 140222 there are 10, with 5 more for 140405; from before the version
    // table there are 12. Adding a statement to an update changes these texts and the "6 di 10"
    // checks further down.
    void aggiornamento_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("annuncio");
        // Only the three old tables exist here. The others, and the version table, have to come
        // from the open itself for the final schema to match.
        QTest::newRow("prima della tabella delle versioni")
            << conRighe({APPUNTAMENTI_VECCHI, SOGGETTI_VECCHI, SOGGETTIPRATICHE_VECCHI}) << QStringLiteral("Sono presenti 12 aggiornamenti");
        // The three tables that are still old are left out of correnti(), or they would be created
        // twice. ALTER TABLE comes right after the table it extends and before the rows.
        QTest::newRow("versione 140222")
            << conRighe(QStringList{crea(QStringLiteral("informazioni"), QStringLiteral("(versione BIGINT)")), versione(140222),
                                    APPUNTAMENTI_VECCHI,
                                    QStringLiteral("ALTER TABLE appuntamenti ADD COLUMN rinviato SMALLINT DEFAULT 0"),
                                    SOGGETTI_VECCHI, SOGGETTIPRATICHE_VECCHI}
                        + correnti({QStringLiteral("appuntamenti"), QStringLiteral("soggetti"), QStringLiteral("soggettipratiche")}))
            << QStringLiteral("Sono presenti 10 aggiornamenti");
        // Contacts are already in their current form at this version and only the link table is
        // old, hence the flag: the contact row must be the current one.
        QTest::newRow("versione 140405")
            << conRighe(QStringList{crea(QStringLiteral("informazioni"), QStringLiteral("(versione BIGINT)")), versione(140405),
                                    SOGGETTIPRATICHE_VECCHI}
                            + correnti({QStringLiteral("soggettipratiche")}),
                        SoggettiPraticheVecchi)
            << QStringLiteral("Sono presenti 5 aggiornamenti");
        // Nothing is pending, so this row shows that an open leaves a current database and its
        // rows as they are.
        QTest::newRow("versione 140406")
            << conRighe(QStringList{crea(QStringLiteral("informazioni"), QStringLiteral("(versione BIGINT)")), versione(140406)}
                            + correnti({}),
                        NessunaVecchia)
            << QStringLiteral("Il database è già aggiornato");
    }

    void aggiornamento()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QString, annuncio);
        scriviFixture(fixture);

        const Traccia trace;
        Resolver::inizializza(QString());
        // The whole trace is passed as the failure message, so a changed count can be read
        // straight from the test output.
        QVERIFY2(Traccia::contiene(annuncio), qPrintable(Traccia::righe().join(QLatin1Char('\n'))));
        QVERIFY(!Traccia::contiene(QStringLiteral("Errore durante")));
        // No update failed, so no question may be left waiting for the interface.
        QVERIFY(!AggiornamentoGenerico::getInstance().isRichiestaGUI());

        QCOMPARE(valori(QStringLiteral("SELECT versione FROM informazioni")), QStringList{QStringLiteral("140406")});
        // Exactly the schema a new database gets: tables, columns, types.
        QCOMPARE(SupportoDB::schema(resolver().getConnection()), m_schemaNuovo);
        // Every row came through, value by value.
        QCOMPARE(valori(QStringLiteral("SELECT id || '|' || ts || '|' || cognome || '|' || nome || '|' || codicefiscale || '|' "
                                       "|| email || '|' || datanascita || '|' || genere || '|' || ruolosoggetto FROM soggetti")),
                 QStringList{QStringLiteral("S1|6|D'Amico|Rita|DMCRTI70A41H501X|rita@studio.it|-86400000|1|Cliente")});
        // In SQLite a NULL operand makes the whole || chain NULL, so a single column lost in the
        // copy is enough to make the comparison fail.
        QCOMPARE(valori(QStringLiteral("SELECT id || '|' || ts || '|' || soggetto || '|' || pratica || '|' || veicolo || '|' || "
                                       "difensore FROM soggettipratiche")),
                 QStringList{QStringLiteral("SP1|7|S1|P1|0|S2")});
        QCOMPARE(valori(QStringLiteral("SELECT id || '|' || descrizione || '|' || datainizio FROM appuntamenti")),
                 QStringList{QStringLiteral("A1|Udienza|1700000000000")});
    }

    // The second column lists the tables that must remain after the failed open: none for a new
    // file, the three original ones for an old database.
    void schemaFallitoAMetaNonLasciaNulla_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("tabelleAttese");
        QTest::newRow("database nuovo") << QStringList{} << QStringList{};
        QTest::newRow("prima della tabella delle versioni")
            << QStringList{APPUNTAMENTI_VECCHI, SOGGETTI_VECCHI, SOGGETTIPRATICHE_VECCHI}
            << QStringList{QStringLiteral("appuntamenti"), QStringLiteral("soggetti"), QStringLiteral("soggettipratiche")};
    }

    void schemaFallitoAMetaNonLasciaNulla()
    {
        // A view in the place of the last table: its creation fails after
        // the version table and the other tables were made.
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, tabelleAttese);
        scriviFixture(fixture << QStringLiteral("CREATE VIEW fasi AS SELECT 1 AS id"));
        // QFAIL returns from the test if the open succeeds. Only EccezioneUtente is accepted as
        // the outcome; another exception type would not be caught here.
        try {
            Resolver::inizializza(QString());
            QFAIL("apertura riuscita");
        } catch (const EccezioneUtente &) {
        }
        QVERIFY(!resolver().isInizializzato());
        // The resolver is not initialised after the failure, so the file is read directly with the
        // same key. The type filter keeps the fixture's own view fasi out of the result.
        QStringList tabelle = SupportoDB::valori(resolver().getFileDatabase(), GeneratoreChiavi::chiave(Resolver::PASSWORD_DEFAULT),
                                                 QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        // The query has no ORDER BY, so the names are sorted to match the alphabetical expected
        // list.
        tabelle.sort();
        QCOMPARE(tabelle, tabelleAttese);
    }

    // A stored version above the latest known one, 150000 against 140406, counts as up to date:
    // nothing runs and the number is not lowered.
    void versioneFutura()
    {
        scriviFixture(QStringList{crea(QStringLiteral("informazioni"), QStringLiteral("(versione BIGINT)")), versione(150000)}
                      + correnti({}));
        const Traccia trace;
        Resolver::inizializza(QString());
        QVERIFY(Traccia::contiene(QStringLiteral("Il database è già aggiornato")));
        QCOMPARE(valori(QStringLiteral("SELECT versione FROM informazioni")), QStringList{QStringLiteral("150000")});
    }

    void erroreAMetaVersioneLasciaIDati()
    {
        // Stored at 140222, with contacts that lack a column the copy needs:
        // the third statement of 140405 fails.
        scriviFixture(conRighe(QStringList{crea(QStringLiteral("informazioni"), QStringLiteral("(versione BIGINT)")), versione(140222),
                                           APPUNTAMENTI_VECCHI,
                                           QStringLiteral("ALTER TABLE appuntamenti ADD COLUMN rinviato SMALLINT DEFAULT 0"),
                                           SOGGETTI_SENZA_PEC, SOGGETTIPRATICHE_VECCHI}
                               + correnti({QStringLiteral("appuntamenti"), QStringLiteral("soggetti"),
                                           QStringLiteral("soggettipratiche")}))
                      << QStringLiteral("INSERT INTO modifiche (tabella, ts) VALUES ('', 1), ('pratiche', 2)"));

        // The second turn shows that a failed update is repeatable: the version is still 140222,
        // so the same 10 statements are pending and must fail in the same place with the data
        // unchanged. Each turn has its own trace, so messages of the first cannot satisfy the
        // second.
        for (int apertura = 1; apertura <= 2; ++apertura) {
            const Traccia trace;
            Resolver::inizializza(QString()); // not an error for the open
            QVERIFY(resolver().isInizializzato());
            QVERIFY(Traccia::contiene(QStringLiteral("Errore durante l'elaborazione dell'istruzione: INSERT INTO soggetti")));
            QVERIFY(Traccia::contiene(QStringLiteral("Errore durante l'aggiornamento, proseguo con il prossimo?")));
            // Statements 1 to 5 belong to 140405 and number 6 is the first of 140406, so its
            // absence shows that the run stopped at the failed version.
            QVERIFY(!Traccia::contiene(QStringLiteral("Aggiornamento 6 di 10")));
            // No listener was set in this test, so the question stays recorded as one for the
            // interface to ask.
            QVERIFY(AggiornamentoGenerico::getInstance().isRichiestaGUI());

            QCOMPARE(valori(QStringLiteral("SELECT versione FROM informazioni")), QStringList{QStringLiteral("140222")});
            // The contacts are where they were, in their old table, whole.
            QVERIFY(!ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("soggetti2")));
            // The titolo column belongs to the old form of the table, so finding it shows that the
            // original is still there and not a rebuilt copy.
            QVERIFY(SupportoDB::schema(resolver().getConnection()).value(QStringLiteral("soggetti")).contains(QStringLiteral("titolo VARCHAR(20)")));
            QCOMPARE(valori(QStringLiteral("SELECT cognome || ' ' || nome || ' ' || titolo FROM soggetti")),
                     QStringList{QStringLiteral("D'Amico Rita Avv.")});
            // 140406 did not run either.
            QVERIFY(SupportoDB::schema(resolver().getConnection()).value(QStringLiteral("soggettipratiche")).contains(QStringLiteral("ruolo VARCHAR(50)")));
            QVERIFY(!resolver().isTransazioneAperta());
            // The change-log clean-up still ran.
            QCOMPARE(valori(QStringLiteral("SELECT tabella FROM modifiche")), QStringList{QStringLiteral("pratiche")});
            // Without closing, the next turn would not start from a closed database as a real
            // second open does.
            resolver().chiudiDatabase();
        }
    }

    void rispostaAllaDomanda_data()
    {
        QTest::addColumn<bool>("prosegui");
        QTest::addColumn<QString>("versioneFinale");
        // The stored version is the last one completed with none failed
        // before it: the failed one is pending again at the next open.
        QTest::newRow("sì: la versione fallita resta indietro, le altre vanno") << true << QStringLiteral("140222");
        QTest::newRow("no: la corsa finisce") << false << QStringLiteral("140222");
    }

    void rispostaAllaDomanda()
    {
        QFETCH(bool, prosegui);
        QFETCH(QString, versioneFinale);
        scriviFixture(conRighe(QStringList{crea(QStringLiteral("informazioni"), QStringLiteral("(versione BIGINT)")), versione(140222),
                                           APPUNTAMENTI_VECCHI,
                                           QStringLiteral("ALTER TABLE appuntamenti ADD COLUMN rinviato SMALLINT DEFAULT 0"),
                                           SOGGETTI_SENZA_PEC, SOGGETTIPRATICHE_VECCHI}
                               + correnti({QStringLiteral("appuntamenti"), QStringLiteral("soggetti"),
                                           QStringLiteral("soggettipratiche")})));
        // This first open fails at 140405 with nobody to answer. The listener is attached only
        // afterwards, and applicaAggiornamenti() then starts the run again with an answer ready.
        Resolver::inizializza(QString());

        ListenerRegistro ascolto;
        ascolto.risposta = prosegui ? ListenerRegistro::Risposta::Si : ListenerRegistro::Risposta::No;
        AggiornamentoGenerico &runner = AggiornamentoGenerico::getInstance();
        // The shared runner keeps this listener through the close and the open below, which is how
        // ascolto also records the second run.
        runner.setListener(&ascolto);
        runner.applicaAggiornamenti();

        QCOMPARE(ascolto.eventi.first(), QStringLiteral("info:Sono presenti 10 aggiornamenti"));
        QCOMPARE(ascolto.conta(QStringLiteral("richiedi:Errore durante l'aggiornamento, proseguo con il prossimo?")), 1);
        QCOMPARE(ascolto.eventi.last(), QStringLiteral("completato"));
        QCOMPARE(ascolto.conta(QStringLiteral("completato")), 1);
        // Number 6 is the first statement of 140406: announced after a yes, never reached after a
        // no.
        QCOMPARE(ascolto.conta(QStringLiteral("info:Aggiornamento 6 di 10")), prosegui ? 1 : 0);
        QCOMPARE(valori(QStringLiteral("SELECT versione FROM informazioni")), QStringList{versioneFinale});
        // The contact must survive both answers, since the failed version is undone as a whole
        // before the run goes on or ends.
        QCOMPARE(valori(QStringLiteral("SELECT cognome FROM soggetti")), QStringList{QStringLiteral("D'Amico")});
        QCOMPARE(valori(QStringLiteral("SELECT soggetto FROM soggettipratiche")), QStringList{QStringLiteral("S1")});
        // 140406 ran when told to go on.
        QCOMPARE(SupportoDB::schema(resolver().getConnection()).value(QStringLiteral("soggettipratiche")).contains(QStringLiteral("ruolo VARCHAR(50)")),
                 !prosegui);
        QVERIFY(!resolver().isTransazioneAperta());

        // The next open tries the failed version again, and asks again.
        resolver().chiudiDatabase();
        // Emptied so that first() and conta() below speak of the new open alone.
        ascolto.eventi.clear();
        Resolver::inizializza(QString());
        // Still 10 even after a yes, when 140406 has already run: what is pending depends on the
        // stored 140222. Its statements therefore run again on a table already converted, and must
        // neither fail, as the single question shows, nor lose the row.
        QCOMPARE(ascolto.eventi.first(), QStringLiteral("info:Sono presenti 10 aggiornamenti"));
        QCOMPARE(ascolto.conta(QStringLiteral("richiedi:Errore durante l'aggiornamento, proseguo con il prossimo?")), 1);
        QCOMPARE(valori(QStringLiteral("SELECT versione FROM informazioni")), QStringList{versioneFinale});
        QCOMPARE(valori(QStringLiteral("SELECT soggetto FROM soggettipratiche")), QStringList{QStringLiteral("S1")});
        QVERIFY(!resolver().isTransazioneAperta());
    }

    // The expected number is the last version before the first failure, whatever happens after it.
    // With 2 failed, 3 still completes but 1 stays stored; with 2 and 3 failed it is 1 as well;
    // with 1 failed the starting 0 remains.
    void versioneSaltataNonSegnata_data()
    {
        QTest::addColumn<QList<int>>("fallite");
        QTest::addColumn<int>("registrata");
        QTest::newRow("nessuna fallita") << QList<int>{} << 3;
        QTest::newRow("fallita la prima") << QList<int>{1} << 0;
        QTest::newRow("fallita quella di mezzo") << QList<int>{2} << 1;
        QTest::newRow("fallita l'ultima") << QList<int>{3} << 2;
        QTest::newRow("fallite due") << QList<int>{2, 3} << 1;
    }

    void versioneSaltataNonSegnata()
    {
        // Versions that record themselves, as the product's do; a failed one
        // is told to go on.
        QFETCH(QList<int>, fallite);
        QFETCH(int, registrata);
        Resolver::inizializza(QString());
        // Gives a known starting value below the three invented versions. It is also the expected
        // result when the very first one fails.
        resolver().eseguiQueryUpdate(QStringLiteral("UPDATE informazioni SET versione = 0"));
        AggiornamentoGenerico::Istruzioni istruzioni;
        for (int v = 1; v <= 3; ++v) {
            // One table per version serves as its mark: t1, t2 and t3 show afterwards which
            // versions were kept.
            istruzioni << AggiornamentoGenerico::Istruzione{v, QStringLiteral("CREATE TABLE t%1 (x)").arg(v)};
            // The broken statement sits between the creation and the version record, so a failed
            // version has real work to undo and does not reach its own UPDATE.
            if (fallite.contains(v))
                istruzioni << AggiornamentoGenerico::Istruzione{v, QStringLiteral("NON SQL")};
            istruzioni << AggiornamentoGenerico::Istruzione{v, QStringLiteral("UPDATE informazioni SET versione = %1").arg(v)};
        }
        ListenerRegistro ascolto;
        ascolto.risposta = ListenerRegistro::Risposta::Si;
        // A runner of its own, apart from the shared instance. It is declared after the listener
        // and so destroyed before it, and the pointer it holds stays valid for its whole life.
        AggiornamentoGenerico runner;
        runner.setListener(&ascolto);
        runner.applicaAggiornamentiForniti(istruzioni);
        QCOMPARE(ascolto.eventi.last(), QStringLiteral("completato"));
        QCOMPARE(valori(QStringLiteral("SELECT versione FROM informazioni")), QStringList{QString::number(registrata)});
        // A version is kept or undone as a whole: the table exists exactly when the version did
        // not fail, even if a version before it did.
        for (int v = 1; v <= 3; ++v)
            QCOMPARE(ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("t%1").arg(v)),
                     !fallite.contains(v));
        QVERIFY(!resolver().isTransazioneAperta());
    }

    void istruzioneFallitaFermaLaCorsa()
    {
        Resolver::inizializza(QString());
        ListenerRegistro ascolto; // never answers
        AggiornamentoGenerico runner;
        runner.setListener(&ascolto);
        // Version 2 has a good statement before the bad one, to tell undoing the whole version
        // from merely skipping the failed statement.
        runner.applicaAggiornamentiForniti({{1, QStringLiteral("CREATE TABLE t1 (x)")},
                                            {2, QStringLiteral("CREATE TABLE t2 (x)")},
                                            {2, QStringLiteral("NON SQL")},
                                            {3, QStringLiteral("CREATE TABLE t3 (x)")}});
        // With no answer the run is suspended, not ended: it waits, and "completato" is not sent.
        QVERIFY(runner.isInAttesa());
        QVERIFY(!ascolto.eventi.contains(QStringLiteral("completato")));
        // Version 1 was complete before the failure, so the undoing of version 2 must not reach
        // it.
        QVERIFY(ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("t1")));
        // Its whole version went back; the later ones never ran.
        QVERIFY(!ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("t2")));
        QVERIFY(!ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("t3")));
        QVERIFY(ascolto.eventi.contains(QStringLiteral("info:Errore durante l'elaborazione dell'istruzione: NON SQL")));
    }

    // The stored version is already the latest, so no update runs. A table missing from such a
    // database must still be created, and one spelled with other capitals must be recognised as
    // present.
    void tabellaMancanteENomiSenzaMaiuscole()
    {
        QStringList fixture{crea(QStringLiteral("informazioni"), QStringLiteral("(versione BIGINT)")), versione(140406)};
        // Both are left out: fasi stays missing, while comuni is created just below as Comuni,
        // with one row in it.
        fixture += correnti({QStringLiteral("fasi"), QStringLiteral("comuni")});
        fixture << crea(QStringLiteral("Comuni"), Comune::getQueryTabella())
                << QStringLiteral("INSERT INTO Comuni (id, ts, citta) VALUES ('1', 0, 'Siena')");
        scriviFixture(fixture);
        ListenerRegistro ascolto;
        // Set on the resolver, not on the update runner as in the tests above, because it is the
        // events of the open that are checked at the end.
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        const auto schema = SupportoDB::schema(resolver().getConnection());
        QCOMPARE(schema.value(QStringLiteral("fasi")), m_schemaNuovo.value(QStringLiteral("fasi")));
        // LIKE ignores the case of ASCII letters in SQLite, so Comuni and comuni would both be
        // counted. Without wildcards it matches the whole name, which leaves out automatic indices
        // with longer names.
        QCOMPARE(valori(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'comuni'")), QStringList{QStringLiteral("1")});
        QVERIFY(ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("COMUNI")));
        // The name exists, but as a table: the index lookup must tell the two kinds of object
        // apart.
        QVERIFY(!ResolverGenerico::isIndiceEsistente(resolver().getConnection(), QStringLiteral("comuni")));
        // The table found under its other spelling has rows: no seed.
        QCOMPARE(ascolto.eventi.last(), QStringLiteral("completato"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included at the end
// of this same source, after the class.
ORVAN_TEST(TestSchema)
#include "tst_schema.moc"
