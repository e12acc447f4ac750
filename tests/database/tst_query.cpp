// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoDB.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Definizioni.h"
#include "database/ErroreDB.h"
#include "database/Resolver.h"
#include "database/Transazione.h"
#include "objects/DBObject.h"

#include <QTest>
#include <sqlite3.h>

namespace {
// Looked up again on every call, not kept in a variable, because altriVincoliNonRiprovano replaces
// the instance through setInstance. A reference stored before that would still name the old
// object.
ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// Gives the message of an EccezioneUtente, or a fixed marker when f returns normally. Comparing
// with != against that marker therefore means "it did throw". An exception of an unrelated type is
// not caught here and goes on to the test runner.
QString messaggioDi(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    }
    return QStringLiteral("<nessun errore>");
}

// The text is read in the local time zone of the process, so the result follows daylight saving:
// in Italy, midnight of 2024-03-31 and midnight of the next day come out 23 hours apart, not 24.
// The text must have all three millisecond digits to match the format.
qint64 ms(const QString &locale)
{
    return QDateTime::fromString(locale, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toMSecsSinceEpoch();
}

// Collects one text member from each object, in list order. The cast is unchecked and null entries
// are not tolerated, so pass only fully loaded lists in which each object really is a T.
template<typename T>
QStringList campo(const ListaOggetti &lista, QString T::*membro)
{
    QStringList v;
    for (const auto &o : lista)
        v << static_cast<T *>(o.get())->*membro;
    return v;
}

// A null entry shows up as "-" in the comparison, so an unexpected hole in a list gives a readable
// mismatch and not a crash.
QStringList ids(const ListaOggetti &lista)
{
    QStringList v;
    for (const auto &o : lista)
        v << (o ? o->getId() : QStringLiteral("-"));
    return v;
}

// Called from the init slot of each class, which QTest runs before every test function and every
// data row. Tests count on starting with an empty comuni table and an open database. The types are
// registered before inizializza, which comes last.
void apri(Ambiente &ambiente)
{
    ambiente.azzera();
    SupportoDB::svuota(ambiente.cartellaDati());
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    registraOggettiProva();
    Resolver::inizializza(QString());
}

// Ids are the texts "1", "2", "3" and so on in list order, and tests refer to rows by them.
// Numbering restarts at each call, so a second call on the same database would collide on id "1".
void inserisciComuni(const QStringList &citta)
{
    int id = 1;
    for (const QString &c : citta)
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES (?, 0, ?)"),
                                     {QString::number(id++), c});
}
} // namespace

// Statements, counts, records and the lists built from rows.
class TestQuery : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { apri(ambiente); }

    // Each number is an index into the operazioni array of databaseChiuso. The two lists must keep
    // the same order and length, or a row would run an operation other than the one it names.
    void databaseChiuso_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("eseguiQueryUpdate") << 0;
        QTest::newRow("getValoriCampoQuery") << 1;
        QTest::newRow("getNumeroOggetti") << 2;
        QTest::newRow("getOggetto") << 3;
        QTest::newRow("getListaCompletaSync") << 4;
        QTest::newRow("getListaRicerca") << 5;
        QTest::newRow("beginTransaction") << 6;
        QTest::newRow("salvaSottolista") << 7;
    }

    // Each public operation must report a closed database with the same message, whether it reads,
    // writes or opens a transaction. One operation runs per data row, so one that fails to throw
    // does not hide the others.
    void databaseChiuso()
    {
        QFETCH(int, caso);
        resolver().chiudiDatabase();
        const GenitoreProva genitore(QStringLiteral("1"));
        const ListaOggetti vuota;
        // The last entry captures genitore and vuota by reference, so both are declared before the
        // array and outlive the call. The others fetch the resolver themselves and capture
        // nothing.
        const std::function<void()> operazioni[] = {
            [] { resolver().eseguiQueryUpdate(QStringLiteral("DELETE FROM comuni")); },
            [] { resolver().getValoriCampoQuery(QStringLiteral("SELECT id FROM comuni")); },
            [] { resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI); },
            [] { resolver().getOggetto(QStringLiteral("1"), Definizioni::COMUNE); },
            [] { resolver().getListaCompletaSync(Definizioni::COMUNE); },
            [] { resolver().getListaRicerca(Definizioni::COMUNE, QStringLiteral("a"), true); },
            [] { resolver().beginTransaction(); },
            [&] { resolver().salvaSottolista(genitore, &vuota, Definizioni::TABELLAFASI, Definizioni::FASE); },
        };
        QCOMPARE(messaggioDi(operazioni[caso]), ResolverGenerico::NON_INIZIALIZZATO);
        // Matters above all for the beginTransaction row: a begin that throws must not leave the
        // transaction marked as open.
        QVERIFY(!resolver().isTransazioneAperta());
    }

    void istruzioniEConteggi()
    {
        inserisciComuni({QStringLiteral("Roma"), QStringLiteral("Rieti"), QStringLiteral("Terni")});
        // R% matches Roma and Rieti but not Terni, so two rows change. The return value is the
        // number of rows touched by the statement.
        QCOMPARE(resolver().eseguiQueryUpdate(QStringLiteral("UPDATE comuni SET cap = ? WHERE citta LIKE ?"),
                                              {QStringLiteral("00100"), QStringLiteral("R%")}),
                 2u);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 3u);
        // Terni gets an empty text while Roma and Rieti were never given a provincia, so the next
        // query meets both kinds of missing value.
        resolver().eseguiQueryUpdate(QStringLiteral("UPDATE comuni SET provincia = '' WHERE id = '3'"));
        // NULL and empty values are left out.
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT provincia FROM comuni")), QStringList());
        // Leaving out id 2 leaves Roma with its cap and Terni, whose cap was never set. Only
        // Roma's value comes back, so the result can be shorter than the number of matching rows.
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT cap FROM comuni WHERE id <> ?"), {QStringLiteral("2")}),
                 QStringList{QStringLiteral("00100")});
        // A second statement in one text is refused, not silently dropped.
        QVERIFY(messaggioDi([] { resolver().eseguiQueryUpdate(QStringLiteral("DELETE FROM comuni; DROP TABLE comuni")); })
                    .contains(QStringLiteral("più di un'istruzione")));
        // Still three rows: the refusal comes before anything runs, so the DELETE ahead of the
        // semicolon had no effect either.
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 3u);
        // A table name cannot be bound as a parameter and has to become part of the SQL text, so
        // getNumeroOggetti checks its form first.
        QVERIFY(messaggioDi([] { resolver().getNumeroOggetti(QStringLiteral("comuni; DELETE FROM comuni")); })
                    .startsWith(QStringLiteral("Nome di tabella o colonna non valido")));
        // Engine failures come through with their code.
        try {
            resolver().eseguiQueryUpdate(QStringLiteral("SELECT * FROM nessuna"));
            QFAIL("nessun errore");
        } catch (const ErroreDB &e) {
            // The primary code is compared here, which stays the same whatever extended code the
            // engine adds. altriVincoliNonRiprovano needs the extended one, through getCodice.
            QCOMPARE(e.getCodicePrimario(), SQLITE_ERROR);
            QVERIFY(e.getMessage().contains(QStringLiteral("nessuna")));
        }
    }

    // Covers statements kept by their text and used again: new values on each run, more texts than
    // are kept, a statement still in use, and a schema change in between.
    void istruzioniRiusate()
    {
        ConnessioneDB &c = resolver().getConnection();
        const QString inserisci = QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES (?, 0, ?)");
        // The same text runs 30 times with ids "0" to "29". If values from an earlier run stayed
        // bound, the second insert would already collide on the id.
        for (int i = 0; i < 30; ++i)
            QCOMPARE(resolver().eseguiQueryUpdate(inserisci, {QString::number(i), QStringLiteral("C%1").arg(i)}), 1u);
        // More texts than are kept: each still runs with its own values.
        for (int i = 0; i < 40; ++i)
            QCOMPARE(resolver().eseguiQueryUpdate(QStringLiteral("UPDATE comuni SET cap = ? WHERE id = '%1'").arg(i % 30),
                                                  {QString::number(i)}),
                     1u);
        // Id 0 is updated twice, at i = 0 and at i = 30 (30 % 30 = 0), so the later cap, "30",
        // must be the one stored.
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT cap FROM comuni WHERE id = '0'")), QStringList{QStringLiteral("30")});

        // A kept statement still being read is not handed out twice.
        const QString leggi = QStringLiteral("SELECT id FROM comuni ORDER BY id");
        // prima stays in the middle of its rows while seconda is requested with the same text.
        // Sharing one handle would reset or advance the other reader.
        IstruzioneDB prima = c.preparaRiusabile(leggi);
        QVERIFY(prima.passo());
        IstruzioneDB seconda = c.preparaRiusabile(leggi);
        QVERIFY(prima.handle() != seconda.handle());
        QVERIFY(seconda.passo());
        QCOMPARE(seconda.valore(0).toString(), QStringLiteral("0"));
        // prima goes on from where it was, unaffected by seconda's step. Ids are text, so the
        // order is "0", "1", "10", and the second row is "1".
        QVERIFY(prima.passo());
        QCOMPARE(prima.valore(0).toString(), QStringLiteral("1"));

        // The schema may change under a kept statement.
        resolver().eseguiQueryUpdate(QStringLiteral("ALTER TABLE comuni ADD COLUMN nota VARCHAR(10)"));
        // inserisci was first prepared before the column was added, and must still run against the
        // changed table. The id "x" cannot collide with the numeric ones.
        QCOMPARE(resolver().eseguiQueryUpdate(inserisci, {QStringLiteral("x"), QStringLiteral("Dopo")}), 1u);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 31u);
    }

    // Each row gives a query, the column to read and the values expected, one per result row in
    // order. righe also compares the type of each value, so qlonglong(3) and 3.0 are not
    // interchangeable here.
    void righe_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("colonna");
        QTest::addColumn<QVariantList>("attesi");
        // Must stay identical to the text that righe binds to parameter 1, since the query of the
        // long text row returns that parameter.
        const QString lungo = QStringLiteral("àèìòù àèìòù àèìòù àèìòù àèìòù");
        QTest::newRow("nome ripetuto: vale l'ultimo") << QStringLiteral("SELECT 1 AS a, 2 AS a") << QStringLiteral("a")
                                                     << QVariantList{qlonglong(2)};
        // Asking for a column the result does not have gives a null value, not an error. righe
        // tells it from a column that holds NULL by calling contains.
        QTest::newRow("colonna assente") << QStringLiteral("SELECT 1 AS a") << QStringLiteral("b") << QVariantList{QVariant()};
        // RM comes back after other texts, after an empty one too, so reusing a recent text must
        // compare its content. The empty text must stay a text and not become NULL, and è must not
        // be taken for e.
        QTest::newRow("testi corti che tornano")
            << QStringLiteral("SELECT 'RM' AS x UNION ALL SELECT 'MI' UNION ALL SELECT 'RM' UNION ALL SELECT '' "
                              "UNION ALL SELECT 'RM' UNION ALL SELECT 'è' UNION ALL SELECT 'e'")
            << QStringLiteral("x")
            << QVariantList{QStringLiteral("RM"), QStringLiteral("MI"), QStringLiteral("RM"), QStringLiteral(""),
                            QStringLiteral("RM"), QStringLiteral("è"), QStringLiteral("e")};
        // Past the first few, a column whose texts never came back is no
        // longer looked up among the recent ones: later values stay right.
        QVariantList unici;
        // c1 to c30 are all different, then RM comes ten times. The query below builds the same 40
        // values, so the limits 30 and 40 must change in both places.
        for (int i = 1; i <= 40; ++i)
            unici << (i <= 30 ? QStringLiteral("c%1").arg(i) : QStringLiteral("RM"));
        QTest::newRow("testi che non tornano, poi uno che torna")
            << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                              "SELECT CASE WHEN i <= 30 THEN 'c' || i ELSE 'RM' END AS x FROM n ORDER BY i")
            << QStringLiteral("x") << unici;
        // ?1 appears twice but is a single parameter, so binding it once fills both halves of the
        // union.
        QTest::newRow("testi lunghi uguali") << QStringLiteral("SELECT ?1 AS x UNION ALL SELECT ?1") << QStringLiteral("x")
                                             << QVariantList{lungo, lungo};
        // One column changes type from row to row, so the type has to be taken from each value and
        // not from the column. The blob is given its length of 2 because it begins with a zero
        // byte, which would end a plain C string.
        QTest::newRow("NULL, numeri e testo")
            << QStringLiteral("SELECT NULL AS x UNION ALL SELECT 3 UNION ALL SELECT 2.5 UNION ALL SELECT 't' UNION ALL SELECT X'00ff'")
            << QStringLiteral("x")
            << QVariantList{QVariant(), qlonglong(3), 2.5, QStringLiteral("t"), QByteArray("\x00\xff", 2)};
        // Text that looks like a number stays text, with its spaces, and 1.0 stays a real.
        // 4294967297 is 2^32 + 1, so a read cut to 32 bits would give 1. The last value checks
        // that a fraction survives beside a large whole part.
        QTest::newRow("numeri scritti come testo, uno reale")
            << QStringLiteral("SELECT '42' AS x UNION ALL SELECT ' 7 ' UNION ALL SELECT '1' UNION ALL SELECT 1.0 "
                              "UNION ALL SELECT 4294967297 UNION ALL SELECT 1700000000000.4")
            << QStringLiteral("x")
            << QVariantList{QStringLiteral("42"), QStringLiteral(" 7 "), QStringLiteral("1"), 1.0, qlonglong(4294967297LL),
                            1700000000000.4};
    }

    // A row read value by value from the statement gives what a copy of it
    // holds, and the copy keeps it after the statement has moved on; the
    // typed reads records use give what the conversions of the value give.
    // Read from a fresh statement, then twice from a kept one, whose second
    // run starts from the texts the first one met.
    void righe()
    {
        QFETCH(QString, sql);
        QFETCH(QString, colonna);
        QFETCH(QVariantList, attesi);
        // Compares each typed read from the row with the same conversion applied to the expected
        // value, so the two routes cannot drift apart. QCOMPARE inside a lambda leaves only the
        // lambda, which is why callers check currentTestFailed afterwards.
        const auto tipizzati = [&colonna](const Riga &riga, const QVariant &atteso) {
            QCOMPARE(DBObject::getStringa(riga, colonna), DBObject::getStringa(atteso));
            QCOMPARE(DBObject::getTestoId(riga, colonna), DBObject::getTestoId(atteso));
            QCOMPARE(DBObject::getMillisecondi(riga, colonna), DBObject::getMillisecondi(atteso));
            QCOMPARE(DBObject::getIntero(riga, colonna), DBObject::getIntero(atteso));
            QCOMPARE(DBObject::getReale(riga, colonna), DBObject::getReale(atteso));
            QCOMPARE(DBObject::getBoolean(riga, colonna), DBObject::getBoolean(atteso));
            // A typed read that leaves the value to the conversions leaves it in place.
            QCOMPARE(riga.value(colonna), atteso);
        };
        ConnessioneDB &connessione = resolver().getConnection();
        for (int giro = 0; giro < 3; ++giro) {
            // Round 0 uses a fresh statement, rounds 1 and 2 one prepared for reuse. It is
            // declared inside the loop so that it is released at the end of each round and can be
            // handed out again in the next.
            IstruzioneDB istruzione = giro == 0 ? connessione.prepara(sql) : connessione.preparaRiusabile(sql);
            // Only the row with long texts has a parameter; the other queries have none, so there
            // is nothing to bind.
            if (istruzione.numeroParametri() > 0)
                istruzione.lega(1, QStringLiteral("àèìòù àèìòù àèìòù àèìòù àèìòù"));
            QList<Riga> copie;
            QList<Riga> intere;
            int n = 0;
            while (istruzione.passo()) {
                // Stops before attesi.at(n) would go out of range if the query gave more rows than
                // expected. The comparison after the loop catches the opposite case, too few rows.
                QVERIFY(n < attesi.size());
                const Riga corrente = istruzione.rigaCorrente();
                const QVariant letto = corrente.value(colonna);
                // Types are compared first because QVariant equality converts between numbers: an
                // integer 1 and a real 1.0 would compare equal below.
                QCOMPARE(letto.typeId(), attesi.at(n).typeId());
                QCOMPARE(letto, attesi.at(n));
                tipizzati(corrente, attesi.at(n));
                if (QTest::currentTestFailed())
                    return;
                // Two ways of keeping a row are followed side by side: a copy of the row read from
                // the statement, and the row returned by riga(). Both are checked once the
                // statement has passed its last row.
                copie.append(corrente);
                intere.append(istruzione.riga());
                ++n;
            }
            QCOMPARE(n, attesi.size());
            for (int i = 0; i < n; ++i) {
                QCOMPARE(copie.at(i).value(colonna), attesi.at(i));
                QCOMPARE(intere.at(i).value(colonna), attesi.at(i));
                // Column "b" is asked for only by the row about an absent column. In the others
                // the column exists even where its value is NULL, and contains must say so.
                QCOMPARE(copie.at(i).contains(colonna), colonna != QStringLiteral("b"));
                tipizzati(copie.at(i), attesi.at(i));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // Ids are random, so the form is checked over 200 draws: decimal text from 0 to 4294967294,
    // which is 2^32 - 2.
    void generaID()
    {
        for (int i = 0; i < 200; ++i) {
            const QString id = resolver().generaID();
            bool ok = false;
            const qulonglong n = id.toULongLong(&ok);
            QVERIFY(ok);
            QVERIFY(n <= 4294967294ull);
            // Turning the number back into text catches spellings that parse but are not
            // canonical: "007" would give 7, which differs from the id.
            QCOMPARE(QString::number(n), id); // no sign, no leading zeros
        }
    }

    void oggettoPerId()
    {
        inserisciComuni({QStringLiteral("Udine")});
        auto c = resolver().getOggetto(QStringLiteral("1"), Definizioni::COMUNE);
        QVERIFY(c);
        QCOMPARE(c->getId(), QStringLiteral("1"));
        QCOMPARE(static_cast<ComuneProva *>(c.get())->citta, QStringLiteral("Udine"));
        // An unknown id gives a null object and not an exception, so callers have to check the
        // result.
        QVERIFY(!resolver().getOggetto(QStringLiteral("2"), Definizioni::COMUNE));
        // The id is treated as a value. Put into the SQL text as it stands, this one would match
        // every row and return Udine.
        QVERIFY(!resolver().getOggetto(QStringLiteral("1' OR '1'='1"), Definizioni::COMUNE));

        // "0" and a null id give none without touching the (closed) database.
        resolver().chiudiDatabase();
        // With the database closed, an ordinary id such as "1" throws, as databaseChiuso shows. A
        // null result here therefore means these ids are answered before the database is reached.
        QVERIFY(!resolver().getOggetto(QStringLiteral("0"), Definizioni::COMUNE));
        QVERIFY(!resolver().getOggetto(QString(), Definizioni::COMUNE));
    }

    // A TIPOFASE object comes from the function given to setFonteTipoFase. The database is closed
    // first, so an attempt to query it would throw and fail the test.
    void tipoFaseSenzaQuery()
    {
        Resolver::setFonteTipoFase([](const QString &id) {
            auto t = std::make_shared<GenitoreProva>(id);
            return t;
        });
        resolver().chiudiDatabase();
        auto t = resolver().getOggetto(QStringLiteral("12345"), Definizioni::TIPOFASE);
        QVERIFY(t);
        QCOMPARE(t->getId(), QStringLiteral("12345"));
    }

    // Lists all the descriptors, sorted by cognome and then nome without regard to case. A
    // case-sensitive order would put both capitalised surnames ahead of "bianchi".
    void listaCompletaDescrittori()
    {
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome, email) VALUES "
                                                    "('1', 0, 'rossi', 'Mario', 'm@x.it'), ('2', 0, 'Bianchi', 'anna', ''),"
                                                    "('3', 0, 'Rossi', 'Aldo', ''), ('4', 0, 'bianchi', 'Bruno', '')"));
        const ListaOggetti lista = resolver().getListaCompletaSync(Definizioni::SOGGETTODESCRIPTOR);
        // Bianchi anna, bianchi Bruno, Rossi Aldo, rossi Mario: the surnames tie when case is
        // ignored, so nome decides within each pair.
        QCOMPARE(ids(lista), (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1")}));
        auto *primo = static_cast<SoggettoProva *>(lista.first().get());
        // A descriptor loads only the columns it needs. The table also has email and ts, and
        // neither may appear among the columns read.
        QCOMPARE(primo->colonne, (QStringList{QStringLiteral("cognome"), QStringLiteral("id"), QStringLiteral("nome")}));
    }

    // The limit is exclusive. A ts of 0 is not after 0, so row 1 is left out of the first list,
    // and row 2, whose ts equals the second limit, is left out of the second.
    void modificatiDopo()
    {
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Seme'), "
                                                    "('2', 1700000000000, 'Vecchio'), ('3', 1700000000001, 'Nuovo')"));
        QCOMPARE(ids(resolver().getListaModificatiDopo(Definizioni::COMUNE, 0)),
                 (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
        QCOMPARE(ids(resolver().getListaModificatiDopo(Definizioni::COMUNE, 1700000000000.0)), QStringList{QStringLiteral("3")});
    }

    // Expected names are in the order ricerca inserts them. With contiene true the text may occur
    // anywhere in the name; with false the name must begin with it.
    void ricerca_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("contiene");
        QTest::addColumn<QStringList>("trovati");
        const int comune = Definizioni::COMUNE;
        QTest::newRow("apostrofo") << comune << QStringLiteral("Sant'") << true
                                   << QStringList{QStringLiteral("Sant'Agata"), QStringLiteral("Ponte Sant'Angelo")};
        QTest::newRow("virgolette") << comune << QStringLiteral("\"Il\"") << true << QStringList{QStringLiteral("Borgo \"Il\" Colle")};
        // The quotes stay part of the text searched for. If they ended the SQL string, the
        // condition would hold for every row and all four names would come back.
        QTest::newRow("testo che sembra SQL") << comune << QStringLiteral("' OR '1'='1") << true << QStringList();
        QTest::newRow("maiuscole ignorate") << comune << QStringLiteral("AGATA") << true << QStringList{QStringLiteral("Sant'Agata")};
        // % in the typed text works as a wildcard: "Sant'Agata" and "Ponte Sant'Angelo" both have
        // an S followed later by t'A.
        QTest::newRow("percentuale come jolly") << comune << QStringLiteral("S%t'A") << true
                                                << QStringList{QStringLiteral("Sant'Agata"), QStringLiteral("Ponte Sant'Angelo")};
        // The % is a wildcard here as well, but it also matches a real percent sign, so a name
        // containing "50%" is still found by typing it.
        QTest::newRow("percentuale letterale trovata") << comune << QStringLiteral("50%") << true
                                                       << QStringList{QStringLiteral("Quota 50% Monte")};
        // _ stands for exactly one character, here the o of Borgo.
        QTest::newRow("trattino basso come jolly") << comune << QStringLiteral("B_rgo") << true
                                                   << QStringList{QStringLiteral("Borgo \"Il\" Colle")};
        QTest::newRow("solo inizio") << comune << QStringLiteral("Ponte") << false << QStringList{QStringLiteral("Ponte Sant'Angelo")};
        // "Ponte Sant'Angelo" contains the text but does not begin with it, so it drops out,
        // unlike in the first row.
        QTest::newRow("solo inizio non a metà") << comune << QStringLiteral("Sant'") << false << QStringList{QStringLiteral("Sant'Agata")};
        QTest::newRow("testo vuoto, tutti in ordine di scrittura")
            << comune << QString() << true
            << QStringList{QStringLiteral("Sant'Agata"), QStringLiteral("Ponte Sant'Angelo"), QStringLiteral("Borgo \"Il\" Colle"),
                           QStringLiteral("Quota 50% Monte")};
    }

    void ricerca()
    {
        QFETCH(int, tipo);
        QFETCH(QString, testo);
        QFETCH(bool, contiene);
        QFETCH(QStringList, trovati);
        inserisciComuni({QStringLiteral("Sant'Agata"), QStringLiteral("Ponte Sant'Angelo"), QStringLiteral("Borgo \"Il\" Colle"),
                         QStringLiteral("Quota 50% Monte")});
        const ListaOggetti lista = resolver().getListaRicerca(tipo, testo, contiene);
        QCOMPARE(campo<ComuneProva>(lista, &ComuneProva::citta), trovati);
        // The search must leave the table as it was, even when the text looks like SQL.
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 4u);
    }

    void ricercaConQueryPropria()
    {
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome) VALUES "
                                                    "('1', 0, 'D''Amico', 'Rita'), ('2', 0, 'Damico', 'Ugo')"));
        // The text runs across surname and name, "D'Amico" followed by "Rita", so the search
        // covers both together. Damico has no apostrophe and does not match.
        QCOMPARE(ids(resolver().getListaRicerca(Definizioni::SOGGETTO, QStringLiteral("d'amico r"), true)),
                 QStringList{QStringLiteral("1")});
        // A caller may supply its own query, which receives the search text through the @ricerca
        // parameter. This one looks at nome alone, and its LIKE lets "ugo" find Ugo.
        const ListaOggetti propria = resolver().getListaRicerca(
            Definizioni::SOGGETTO, QStringLiteral("ugo"), true,
            QStringLiteral("SELECT * FROM soggetti WHERE nome LIKE @ricerca LIMIT 10"));
        QCOMPARE(ids(propria), QStringList{QStringLiteral("2")});
        // FASE has no text search of its own and no query is given, so the call is refused. The 11
        // in the message is the number of that type and changes with it.
        QCOMPARE(messaggioDi([] { resolver().getListaRicerca(Definizioni::FASE, QStringLiteral("x"), true); }),
                 QStringLiteral("Ricerca testuale non supportata per il tipo 11"));
    }

    // The search works on whole days: the time of day in da and a does not narrow it. The first
    // row shows this with an end time, 08:00, earlier than the start time, 15:00, on the same
    // date.
    void giorniEOraLegale_data()
    {
        QTest::addColumn<QString>("da");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QStringList>("trovati");
        // Each day has an event at its first and its last millisecond, and
        // one just outside either side.
        QTest::newRow("giorno normale") << QStringLiteral("2024-03-20 15:00:00.000") << QStringLiteral("2024-03-20 08:00:00.000")
                                        << QStringList{QStringLiteral("20-inizio"), QStringLiteral("20-fine")};
        // Clocks go forward on this day, so it lasts 23 hours. Taking its end as midnight plus 24
        // hours would reach 01:00 of 1 April and wrongly include 01-inizio.
        QTest::newRow("giorno di 23 ore") << QStringLiteral("2024-03-31 12:00:00.000") << QStringLiteral("2024-03-31 12:00:00.000")
                                          << QStringList{QStringLiteral("31-inizio"), QStringLiteral("31-fine")};
        // Clocks go back on this day, so it lasts 25 hours. Midnight plus 24 hours would be 23:00
        // of the same day and would lose 27-fine.
        QTest::newRow("giorno di 25 ore") << QStringLiteral("2024-10-27 01:30:00.000") << QStringLiteral("2024-10-27 23:00:00.000")
                                          << QStringList{QStringLiteral("27-inizio"), QStringLiteral("27-fine")};
        // The range starts at the last millisecond of 30 March and ends at the first of 1 April,
        // yet both days count in full. Each of those two days has a single event in the table.
        QTest::newRow("da prima a dopo il cambio d'ora")
            << QStringLiteral("2024-03-30 23:59:59.999") << QStringLiteral("2024-04-01 00:00:00.000")
            << QStringList{QStringLiteral("30-fine"), QStringLiteral("31-inizio"), QStringLiteral("31-fine"),
                           QStringLiteral("01-inizio")};
    }

    void giorniEOraLegale()
    {
        QFETCH(QString, da);
        QFETCH(QString, a);
        QFETCH(QStringList, trovati);
        // Labels are day number and edge of the day, and the expected lists refer to them. The
        // pairs are in time order, which is the order the answer must have.
        const QList<std::pair<QString, QString>> eventi{
            {QStringLiteral("19-fine"), QStringLiteral("2024-03-19 23:59:59.999")},
            {QStringLiteral("20-inizio"), QStringLiteral("2024-03-20 00:00:00.000")},
            {QStringLiteral("20-fine"), QStringLiteral("2024-03-20 23:59:59.999")},
            {QStringLiteral("21-inizio"), QStringLiteral("2024-03-21 00:00:00.000")},
            {QStringLiteral("30-fine"), QStringLiteral("2024-03-30 23:59:59.999")},
            {QStringLiteral("31-inizio"), QStringLiteral("2024-03-31 00:00:00.000")},
            {QStringLiteral("31-fine"), QStringLiteral("2024-03-31 23:59:59.999")},
            {QStringLiteral("01-inizio"), QStringLiteral("2024-04-01 00:00:00.000")},
            {QStringLiteral("26-fine"), QStringLiteral("2024-10-26 23:59:59.999")},
            {QStringLiteral("27-inizio"), QStringLiteral("2024-10-27 00:00:00.000")},
            {QStringLiteral("27-fine"), QStringLiteral("2024-10-27 23:59:59.999")},
            {QStringLiteral("28-inizio"), QStringLiteral("2024-10-28 00:00:00.000")},
        };
        int id = 1;
        // Written in reverse, so the order of the answer is the query's own.
        for (auto it = eventi.crbegin(); it != eventi.crend(); ++it)
            resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO appuntamenti (id, ts, descrizione, datainizio) VALUES (?, 1, ?, ?)"),
                                         {QString::number(id++), it->first, ms(it->second)});
        const ListaOggetti lista = resolver().getListaDate(Definizioni::APPUNTAMENTO, QDateTime::fromMSecsSinceEpoch(ms(da)),
                                                           QDateTime::fromMSecsSinceEpoch(ms(a)));
        QCOMPARE(campo<AppuntamentoProva>(lista, &AppuntamentoProva::descrizione), trovati);
    }

    // Two refusals that come before any search: a type without a date to search by, and a null
    // date at either end, tried here with the start.
    void giorniNonSupportati()
    {
        const QDateTime oggi = QDateTime::currentDateTime();
        QCOMPARE(messaggioDi([&] { resolver().getListaDate(Definizioni::COMUNE, oggi, oggi); }),
                 QStringLiteral("Ricerca fra date non supportata per il tipo 2"));
        QCOMPARE(messaggioDi([&] { resolver().getListaDate(Definizioni::APPUNTAMENTO, QDateTime(), oggi); }),
                 QStringLiteral("Data nulla"));
    }

    // The list has its full size from the start, but its entries stay null until their page is
    // loaded. differitaPing reports the position reached and loads the next page when fewer than 5
    // loaded rows lie ahead.
    void listaDifferita()
    {
        QStringList citta;
        // Two digits with a leading zero make text order equal to number order: C02 comes before
        // C10, so position i holds the city numbered i.
        for (int i = 0; i < 25; ++i)
            citta << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        inserisciComuni(citta);
        auto lista = resolver().getListaDifferita(QStringLiteral("SELECT * FROM comuni ORDER BY citta"), Definizioni::COMUNE, 10);
        QCOMPARE(lista->size(), 25);
        QVERIFY(lista->at(9) && !lista->at(10));
        resolver().differitaPing(3); // 10 - 3 >= 5: enough ahead
        QVERIFY(!lista->at(10));
        resolver().differitaPing(6); // 10 - 6 < 5: next page
        QVERIFY(lista->at(19) && !lista->at(20));
        // 20 - 18 = 2 is less than 5, so the last page is loaded. It holds just the 5 rows left,
        // 20 to 24.
        resolver().differitaPing(18);
        QVERIFY(lista->at(24));
        QCOMPARE(static_cast<ComuneProva *>(lista->at(24).get())->citta, QStringLiteral("C24"));
        resolver().differitaPing(24); // all loaded: nothing more
    }

    void idDuplicato_data()
    {
        QTest::addColumn<QString>("proposto");
        QTest::addColumn<bool>("nuovoId");
        QTest::newRow("id libero") << QStringLiteral("900") << false;
        QTest::newRow("id già presente") << QStringLiteral("1") << true;
    }

    // The insert tries the proposed id first and draws a new one only if it is taken. The id
    // returned is the one actually stored, so the caller must use it in place of the one proposed.
    void idDuplicato()
    {
        QFETCH(QString, proposto);
        QFETCH(bool, nuovoId);
        inserisciComuni({QStringLiteral("Asti")});
        int valoriChiesti = 0;
        // The id goes to the first placeholder, and the callback supplies the values for the rest,
        // here ts and citta. It is called once per attempt, which valoriChiesti counts.
        const QString id = resolver().inserisciConIdNuovo(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES (?, ?, ?)"),
                                                          proposto, [&] {
                                                              ++valoriChiesti;
                                                              return QVariantList{7, QStringLiteral("Biella")};
                                                          });
        QCOMPARE(id != proposto, nuovoId);
        QCOMPARE(valoriChiesti, nuovoId ? 2 : 1); // values bound anew for the retry
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT citta FROM comuni WHERE id = ?"), {id}),
                 QStringList{QStringLiteral("Biella")});
    }

    // A retry makes sense only when the primary key is the cause. Other constraints would fail
    // again with a new id, and even for the key the number of attempts is limited.
    void altriVincoliNonRiprovano()
    {
        // An id maker that repeats "1" forever and counts its calls, so the test can tell how many
        // new ids were asked for.
        struct Contatore : Resolver
        {
            int chiamate = 0;
            QString generaID() override
            {
                ++chiamate;
                return QStringLiteral("1");
            }
        };
        auto proprio = std::make_unique<Contatore>();
        // Ownership moves to ResolverGenerico on the next line, so this plain pointer is what
        // still gives access to the counter. It is valid only while that instance stays installed.
        Contatore *c = proprio.get();
        ResolverGenerico::setInstance(std::move(proprio));
        Resolver::inizializza(QString());
        resolver().eseguiQueryUpdate(QStringLiteral("CREATE TABLE unici (id VARCHAR(50) PRIMARY KEY, codice UNIQUE)"));
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO unici VALUES ('1', 'A')"));

        // A unique column other than the key: thrown at once, no new id drawn.
        try {
            // Id 2 is free but codice A is taken, so the failure comes from the UNIQUE column
            // alone.
            resolver().inserisciConIdNuovo(QStringLiteral("INSERT INTO unici VALUES (?, ?)"), QStringLiteral("2"),
                                           [] { return QVariantList{QStringLiteral("A")}; });
            QFAIL("nessun errore");
        } catch (const ErroreDB &e) {
            // The extended code is needed here: it tells a UNIQUE column from a primary key, while
            // the primary code is the same SQLITE_CONSTRAINT for both.
            QCOMPARE(e.getCodice(), SQLITE_CONSTRAINT_UNIQUE);
        }
        QCOMPARE(c->chiamate, 0);

        // An id maker that only gives taken ids: bounded, then the key's error.
        try {
            // The reverse case: codice B is free, and id 1 is taken both as proposed and as drawn
            // each time.
            resolver().inserisciConIdNuovo(QStringLiteral("INSERT INTO unici VALUES (?, ?)"), QStringLiteral("1"),
                                           [] { return QVariantList{QStringLiteral("B")}; });
            QFAIL("nessun errore");
        } catch (const ErroreDB &e) {
            QCOMPARE(e.getCodice(), SQLITE_CONSTRAINT_PRIMARYKEY);
        }
        // The first attempt uses the proposed id and draws nothing, so the draws are one fewer
        // than the attempts. The count was still 0 before this part, as checked above.
        QCOMPARE(c->chiamate, ResolverGenerico::TENTATIVI_ID_DUPLICATO - 1);
    }
};

// A parent's children stored through salvaSottolista.
class TestSottolista : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // Flattens each row to "id:pratica:tipofase" for easy comparison. In SQL, joining with NULL
    // gives NULL, and getValoriCampoQuery leaves NULL out, so a row lacking one of these fields
    // would vanish from the list.
    static QStringList fasi()
    {
        return resolver().getValoriCampoQuery(
            QStringLiteral("SELECT id || ':' || pratica || ':' || tipofase FROM fasi ORDER BY id"));
    }

    // The cast is unchecked, which holds because the type asked for is FASE. An id that is not
    // stored gives a null pointer, so use it only with the rows inserted by init.
    static std::shared_ptr<FaseProva> carica(const QString &id)
    {
        return std::static_pointer_cast<FaseProva>(resolver().getOggetto(id, Definizioni::FASE));
    }

private slots:
    // Three children of P1 and one of P2, which shows whether saving one parent's list touches
    // another's rows. The ids begin with F so that salvaSottolista can tell them from generated
    // ones, which are plain numbers.
    void init()
    {
        apri(ambiente);
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO fasi (id, ts, tipofase, pratica) VALUES "
                                                    "('F1', 1, 1, 'P1'), ('F2', 1, 2, 'P1'), ('F3', 1, 3, 'P1'), "
                                                    "('F9', 1, 9, 'P2')"));
    }

    // The list given replaces the parent's children: those listed are stored, those missing from
    // it are deleted. Case 0 changes F1, adds a child and so loses F2 and F3.
    void salvaSottolista_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("attese"); // "id:parent:type"; "N" marks a new id
        QTest::newRow("aggiornata, nuova e tolta") << 0
                                                   << QStringList{QStringLiteral("F1:P1:11"), QStringLiteral("F9:P2:9"),
                                                                  QStringLiteral("N:P1:5")};
        // An empty list is a real list with no children, so all three rows of P1 go and the row of
        // P2 stays.
        QTest::newRow("lista vuota") << 1 << QStringList{QStringLiteral("F9:P2:9")};
        // A null list, unlike an empty one, means the children are not to be touched at all.
        QTest::newRow("nessuna lista") << 2
                                       << QStringList{QStringLiteral("F1:P1:1"), QStringLiteral("F2:P1:2"), QStringLiteral("F3:P1:3"),
                                                      QStringLiteral("F9:P2:9")};
        // F9 moves from P2 to P1, keeping its id and type, while F1, F2 and F3 are deleted because
        // they are not in the list.
        QTest::newRow("figlio preso da un altro genitore") << 3 << QStringList{QStringLiteral("F9:P1:9")};
        // The children are passed as F3, F1, F2 without changes: the order of the list must not
        // matter, and nothing may be deleted.
        QTest::newRow("tutte ancora in lista") << 4
                                               << QStringList{QStringLiteral("F1:P1:1"), QStringLiteral("F2:P1:2"),
                                                              QStringLiteral("F3:P1:3"), QStringLiteral("F9:P2:9")};
    }

    void salvaSottolista()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, attese);
        const GenitoreProva pratica(QStringLiteral("P1"));
        ListaOggetti lista;
        // Points at lista itself, so what the switch puts in later is seen by the call. Case 1
        // changes nothing and passes the empty list; case 2 passes null.
        const ListaOggetti *passata = &lista;
        switch (caso) {
        case 0: {
            auto f1 = carica(QStringLiteral("F1"));
            f1->tipofase = 11;
            auto nuova = std::make_shared<FaseProva>();
            nuova->tipofase = 5;
            lista = {f1, nuova};
            break;
        }
        case 2:
            passata = nullptr;
            break;
        case 3:
            lista = {carica(QStringLiteral("F9"))};
            break;
        case 4:
            lista = {carica(QStringLiteral("F3")), carica(QStringLiteral("F1")), carica(QStringLiteral("F2"))};
            break;
        default:
            break;
        }
        resolver().salvaSottolista(pratica, passata, Definizioni::TABELLAFASI, Definizioni::FASE);

        // A new child has a generated id that cannot be known in advance, so an id not beginning
        // with F is replaced by "N": "123:P1:5" becomes "N:P1:5".
        QStringList ottenute = fasi();
        for (QString &r : ottenute)
            if (!r.startsWith(QLatin1Char('F')))
                r = QStringLiteral("N") + r.mid(r.indexOf(QLatin1Char(':')));
        // Both sides are sorted because the query ordered the rows by their real ids, before the
        // replacement by "N" changed the text.
        std::sort(ottenute.begin(), ottenute.end());
        std::sort(attese.begin(), attese.end());
        QCOMPARE(ottenute, attese);
        if (caso == 0)
            QVERIFY(lista.at(1)->isSalvato()); // the new child now has its id
    }

    // A type that cannot be a child is refused even with an empty list, where there is no object
    // to store. The stored phases stay as they were.
    void tipoSenzaGenitore()
    {
        const GenitoreProva pratica(QStringLiteral("P1"));
        const ListaOggetti lista;
        QCOMPARE(messaggioDi([&] { resolver().salvaSottolista(pratica, &lista, Definizioni::TABELLACOMUNI, Definizioni::COMUNE); }),
                 QStringLiteral("Oggetto non supportato in Resolver.getNuovoDBObject"));
        QCOMPARE(fasi().size(), 4);
    }
};

// The one transaction of the connection.
class TestTransazioni : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { apri(ambiente); }

    // Only the caller that really opens the transaction gets true. Begins are not counted: after
    // two of them a single commit ends the transaction, so whoever got false should leave the
    // closing to the opener.
    void annidate()
    {
        QVERIFY(resolver().beginTransaction());
        QVERIFY(!resolver().beginTransaction()); // inside the first caller's transaction
        inserisciComuni({QStringLiteral("Enna")});
        resolver().commitTransazione();
        QVERIFY(!resolver().isTransazioneAperta());
        resolver().commitTransazione(); // nothing left to commit
        // With nothing open, commit and rollback both do nothing, and the row already committed
        // stays.
        resolver().rollbackTransazione();
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 1u);

        QVERIFY(resolver().beginTransaction());
        resolver().eseguiQueryUpdate(QStringLiteral("DELETE FROM comuni"));
        resolver().rollbackTransazione();
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 1u);
        // A rollback also clears the open state, so the next begin gets a transaction of its own.
        QVERIFY(resolver().beginTransaction());
        resolver().commitTransazione();
    }

    void commitFallitoPoiRollback()
    {
        // A deferred foreign key makes the commit fail with the transaction still open.
        resolver().eseguiQueryUpdate(QStringLiteral("PRAGMA foreign_keys = ON"));
        resolver().eseguiQueryUpdate(QStringLiteral("CREATE TABLE padri (id VARCHAR(50) PRIMARY KEY)"));
        resolver().eseguiQueryUpdate(QStringLiteral(
            "CREATE TABLE figli (id VARCHAR(50) PRIMARY KEY, padre REFERENCES padri(id) DEFERRABLE INITIALLY DEFERRED)"));
        QVERIFY(resolver().beginTransaction());
        // Accepted for now even though padri has no row "manca", because the deferred key is
        // checked only at commit.
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO figli VALUES ('1', 'manca')"));
        QVERIFY(messaggioDi([] { resolver().commitTransazione(); }) != QStringLiteral("<nessun errore>"));
        // The failed commit leaves the transaction open in the engine and the resolver must agree.
        // Until someone rolls back, a new begin gives false.
        QVERIFY(resolver().isTransazioneAperta());
        QVERIFY(!resolver().beginTransaction());
        resolver().rollbackTransazione();
        QVERIFY(resolver().beginTransaction());
        resolver().commitTransazione();
        QCOMPARE(resolver().getNumeroOggetti(QStringLiteral("figli")), 0u);
    }

    void transazioneFinitaDalMotore()
    {
        inserisciComuni({QStringLiteral("Nuoro")});
        QVERIFY(resolver().beginTransaction());
        // The engine itself rolls back on this conflict: the flag must not
        // keep every later caller out of a transaction.
        QVERIFY(messaggioDi([] {
                    // Id 1 already belongs to Nuoro, and OR ROLLBACK makes the engine end the
                    // whole transaction and not just this statement.
                    resolver().eseguiQueryUpdate(QStringLiteral("INSERT OR ROLLBACK INTO comuni (id, ts) VALUES ('1', 0)"));
                }) != QStringLiteral("<nessun errore>"));
        QVERIFY(!resolver().isTransazioneAperta());
        QVERIFY(resolver().beginTransaction());
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('2', 0, 'Olbia')"));
        resolver().commitTransazione();
        // Nuoro was stored before the transaction began, so the engine's rollback did not remove
        // it. With Olbia that makes two.
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 2u);
    }

    // A scope's transaction, begun alone or inside another caller's one
    // (which has already stored Olbia), confirmed or left.
    void ambito_data()
    {
        // altrui, chiusura and conferma set up the case; propria, apertaDopo and comuniDopo are
        // what must result. altrui means a transaction is already open when the scope begins.
        QTest::addColumn<bool>("altrui");
        QTest::addColumn<Transazione::Chiusura>("chiusura");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<bool>("propria");
        QTest::addColumn<bool>("apertaDopo");
        QTest::addColumn<QStringList>("comuniDopo");
        const QStringList entrambi{QStringLiteral("Olbia"), QStringLiteral("Enna")};
        QTest::newRow("sola, confermata") << false << Transazione::SoloPropria << true << true << false
                                          << QStringList{QStringLiteral("Enna")};
        // Leaving the scope without conferma undoes the work, so an early return cancels by
        // default.
        QTest::newRow("sola, lasciata: annullata") << false << Transazione::SoloPropria << false << true << false
                                                   << QStringList();
        QTest::newRow("dentro un'altra, confermata: resta a chi l'ha aperta")
            << true << Transazione::SoloPropria << true << false << true << entrambi;
        // With SoloPropria, a scope that did not open the transaction does not cancel it either.
        // Enna stays pending beside Olbia for the opener to decide.
        QTest::newRow("dentro un'altra, lasciata: resta a chi l'ha aperta")
            << true << Transazione::SoloPropria << false << false << true << entrambi;
        QTest::newRow("qualsiasi aperta, confermata: chiude anche l'altra")
            << true << Transazione::QualsiasiAperta << true << false << false << entrambi;
        // With QualsiasiAperta the scope acts on the transaction even though it did not open it,
        // so Olbia, stored by the outer caller, is lost as well.
        QTest::newRow("qualsiasi aperta, lasciata: annulla anche l'altra")
            << true << Transazione::QualsiasiAperta << false << false << false << QStringList();
    }
    void ambito()
    {
        QFETCH(bool, altrui);
        QFETCH(Transazione::Chiusura, chiusura);
        QFETCH(bool, conferma);
        QFETCH(bool, propria);
        QFETCH(bool, apertaDopo);
        QFETCH(QStringList, comuniDopo);
        // Ids are stored as text, so they are cast to sort by number and put Olbia (1) before Enna
        // (2).
        const QString citta = QStringLiteral("SELECT citta FROM comuni ORDER BY CAST(id AS INTEGER)");
        if (altrui) {
            QVERIFY(resolver().beginTransaction());
            resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Olbia')"));
        }
        {
            // The inner block ends the life of t before the checks: its destructor is what
            // cancels, or leaves alone, a transaction that was not confirmed.
            Transazione t(resolver(), chiusura);
            QCOMPARE(t.isPropria(), propria);
            resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('2', 0, 'Enna')"));
            if (conferma)
                t.conferma();
        }
        QCOMPARE(resolver().isTransazioneAperta(), apertaDopo);
        QCOMPARE(resolver().getValoriCampoQuery(citta), comuniDopo);
        // What is still open was left to its opener, who can still end it.
        resolver().commitTransazione();
        // Where the scope left the transaction open, this commit makes both rows permanent. Where
        // nothing is open it does nothing, so the list must match in all cases.
        QCOMPARE(resolver().getValoriCampoQuery(citta), comuniDopo);
    }

    // The exception destroys t on its way out, which rolls back Enna. That rollback must not
    // replace or swallow the original message.
    void erroreNelloScopoAnnulla()
    {
        // The error that leaves the scope is the one the caller gets.
        QCOMPARE(messaggioDi([] {
                     Transazione t(resolver());
                     inserisciComuni({QStringLiteral("Enna")});
                     throw EccezioneUtente(QStringLiteral("disco pieno"));
                 }),
                 QStringLiteral("disco pieno"));
        QVERIFY(!resolver().isTransazioneAperta());
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);
    }

    // The same failing commit as in commitFallitoPoiRollback, but with no rollback by the caller:
    // a conferma that throws must leave the scope still responsible, so its destructor cancels.
    void confermaFallitaAnnullataAllaFine()
    {
        // A deferred foreign key makes the commit fail with the transaction still open.
        resolver().eseguiQueryUpdate(QStringLiteral("PRAGMA foreign_keys = ON"));
        resolver().eseguiQueryUpdate(QStringLiteral("CREATE TABLE padri (id VARCHAR(50) PRIMARY KEY)"));
        resolver().eseguiQueryUpdate(QStringLiteral(
            "CREATE TABLE figli (id VARCHAR(50) PRIMARY KEY, padre REFERENCES padri(id) DEFERRABLE INITIALLY DEFERRED)"));
        QVERIFY(messaggioDi([] {
                    Transazione t(resolver());
                    inserisciComuni({QStringLiteral("Enna")});
                    resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO figli VALUES ('1', 'manca')"));
                    t.conferma();
                }) != QStringLiteral("<nessun errore>"));
        QVERIFY(!resolver().isTransazioneAperta());
        // Both inserts belonged to the one transaction, so Enna goes too, although only the row in
        // figli broke the constraint.
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);
        QCOMPARE(resolver().getNumeroOggetti(QStringLiteral("figli")), 0u);
    }

    // If the begin throws, the constructor does not complete and no destructor will run, so
    // nothing may be left marked as open. Once the database is initialised again, a new scope gets
    // its own transaction.
    void inizioFallitoNonApreNulla()
    {
        resolver().chiudiDatabase();
        QCOMPARE(messaggioDi([] { Transazione t(resolver()); }), ResolverGenerico::NON_INIZIALIZZATO);
        QVERIFY(!resolver().isTransazioneAperta());
        Resolver::inizializza(QString());
        Transazione t(resolver());
        QVERIFY(t.isPropria());
    }

    // Closing the database with a transaction open must also forget that transaction. Otherwise,
    // after reopening, each begin would answer false and the work would have no opener.
    void chiusuraAzzeraLaTransazione()
    {
        QVERIFY(resolver().beginTransaction());
        resolver().chiudiDatabase();
        QVERIFY(!resolver().isTransazioneAperta());
        QCOMPARE(messaggioDi([] { resolver().beginTransaction(); }), ResolverGenerico::NON_INIZIALIZZATO);
        // On a closed database commit and rollback return quietly, unlike begin, so cleanup code
        // can call them without checking first.
        resolver().commitTransazione();
        resolver().rollbackTransazione();
        Resolver::inizializza(QString());
        QVERIFY(resolver().beginTransaction());
        resolver().commitTransazione();
    }
};

// The moc include that ends these lines is required because the Q_OBJECT classes are declared in a
// .cpp file: their generated code must be compiled here, after the full class definitions.
ORVAN_TEST(TestQuery)
ORVAN_TEST(TestSottolista)
ORVAN_TEST(TestTransazioni)
#include "tst_query.moc"
