// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoControlli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Segugio.h"
#include "database/ResolverGenerico.h"
#include "objects/Comune.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"

#include <QTest>

using namespace SupportoControlli;

// The global search over a small office: which records each text finds,
// kind by kind, and the lists the search leaves behind.
class TestSegugio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // QTest runs this before each test function and again before each data row, so every row of
    // cerca searches a freshly filled database and no row sees what another left.
    void init()
    {
        ambiente.azzera();
        apriDatabase();
        const auto roma = comune(QStringLiteral("Roma"));
        const auto milano = comune(QStringLiteral("Milano"));
        const auto aquila = comune(QStringLiteral("L'Aquila"));
        // Matched by "Rossi" through its description and by "Roma" through the city of its place;
        // the two routes are tested by separate rows.
        evento(QStringLiteral("Udienza Rossi"), data(2014, 6, 5, 9), Appuntamento::CATEGORIA_UDIENZA, roma.get());
        evento(QStringLiteral("Riunione"), data(2014, 6, 6, 9), Appuntamento::CATEGORIA_APPUNTAMENTO, milano.get());
        // No place at all, unlike the next-but-one event, whose place id points to no row. The two
        // cases can break separately in a query that joins the cities.
        evento(QStringLiteral("Telefonata"), data(2014, 6, 7, 9));
        evento(QStringLiteral("Convegno"), data(2014, 6, 9, 9), Appuntamento::CATEGORIA_EVENTOESTERNO, aquila.get());
        // Its place is not here (yet): found by its description only.
        esegui(QStringLiteral("INSERT INTO appuntamenti (id, ts, descrizione, datainizio, luogo, categoria, pratica) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("800"), 0, QStringLiteral("Visita"), data(2014, 6, 8).toMSecsSinceEpoch(),
                QStringLiteral("424242"), Appuntamento::CATEGORIA_APPUNTAMENTO, QStringLiteral("0")});
        // Three phases before the same city make the join give three rows for one case file; a
        // search for "Roma" must still list 12/A/2014 once.
        const auto sinistro = pratica(12, 2014, QStringLiteral("A"), QStringLiteral("Sinistro stradale"));
        for (int i = 0; i < 3; ++i)
            fase(*sinistro, roma.get());
        // A null series leaves the middle part out, so this one reads 5/2013 and not 5//2013. One
        // of its phases has no authority, which must not hide the city of the other.
        const auto crediti = pratica(5, 2013, QString(), QStringLiteral("Recupero crediti Rossi"));
        fase(*crediti, milano.get());
        fase(*crediti, nullptr);
        soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario"));
        soggetto(QStringLiteral("Bianchi"), QStringLiteral("Anna"));
        // The apostrophe checks quoting, and the "An" after it makes this contact one of the two
        // that "AN" finds.
        soggetto(QStringLiteral("D'Angelo"), QStringLiteral("Luca"));
        // From the desktop program without a first name.
        esegui(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome, ruolosoggetto) VALUES (?, ?, ?, NULL, ?)"),
               {QStringLiteral("801"), 0, QStringLiteral("Verdi"), Definizioni::RUOLOSOGGETTOCLIENTE});
    }

    void cerca_data()
    {
        // The column names must equal the names cerca fetches. The three lists hold the expected
        // texts in the order the search must return them.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("eventi");
        QTest::addColumn<QStringList>("pratiche");
        QTest::addColumn<QStringList>("soggetti");
        // The column is declared int and QTest checks the type of each value streamed into a row,
        // so the kinds are passed as int here and in the rows below.
        const int tutto = Segugio::RICERCA_TUTTO;
        QTest::newRow("tre tipi insieme") << "Rossi" << tutto << QStringList{"Udienza Rossi"} << QStringList{"5/2013"}
                                          << QStringList{"Rossi Mario"};
        QTest::newRow("solo contatti") << "Rossi" << int(Segugio::RICERCA_SOGGETTI) << QStringList{} << QStringList{}
                                       << QStringList{"Rossi Mario"};
        QTest::newRow("solo eventi") << "Rossi" << int(Segugio::RICERCA_APPUNTAMENTI) << QStringList{"Udienza Rossi"}
                                     << QStringList{} << QStringList{};
        QTest::newRow("solo pratiche") << "Rossi" << int(Segugio::RICERCA_PRATICHE) << QStringList{} << QStringList{"5/2013"}
                                       << QStringList{};
        // A kind that selects nothing gives four empty lists, not an error and not a search of
        // everything.
        QTest::newRow("tipo sconosciuto") << "Rossi" << 7 << QStringList{} << QStringList{} << QStringList{};
        // Two different routes to the same city: the event through its place, the case file
        // through the authority of its phases.
        QTest::newRow("città del luogo e dell'autorità, pratica una volta")
            << "Roma" << tutto << QStringList{"Udienza Rossi"} << QStringList{"12/A/2014"} << QStringList{};
        // "mil" is inside "Milano", the city of both Riunione and a phase of 5/2013, so a part of
        // the name in another case is enough.
        QTest::newRow("parte della città, minuscole") << "mil" << tutto << QStringList{"Riunione"} << QStringList{"5/2013"}
                                                      << QStringList{};
        // An inner join on the cities would drop this event, because place 424242 has no row; the
        // description must match without it.
        QTest::newRow("luogo senza riga") << "Visita" << tutto << QStringList{"Visita"} << QStringList{} << QStringList{};
        QTest::newRow("evento senza luogo") << "telefonata" << tutto << QStringList{"Telefonata"} << QStringList{}
                                            << QStringList{};
        // The case file has series A, yet it is found with and without it: both 12/2014 and
        // 12/A/2014 must match.
        QTest::newRow("numero/anno") << "12/2014" << tutto << QStringList{} << QStringList{"12/A/2014"} << QStringList{};
        QTest::newRow("numero/serie/anno") << "12/A/2014" << tutto << QStringList{} << QStringList{"12/A/2014"}
                                           << QStringList{};
        QTest::newRow("oggetto") << "stradale" << tutto << QStringList{} << QStringList{"12/A/2014"} << QStringList{};
        // Contacts are matched on surname, space and first name as one text. "rossi mario" is part
        // of "Rossi Mario", while the reverse order in the next row is not.
        QTest::newRow("cognome e nome") << "rossi mario" << tutto << QStringList{} << QStringList{}
                                        << QStringList{"Rossi Mario"};
        QTest::newRow("nome e cognome: niente") << "Mario Rossi" << tutto << QStringList{} << QStringList{}
                                                << QStringList{};
        // In SQL, joining text with a NULL gives NULL, which matches no pattern. The missing first
        // name has to count as empty for this contact to be found, and its text must be just the
        // surname.
        QTest::newRow("contatto senza nome") << "Verdi" << tutto << QStringList{} << QStringList{} << QStringList{"Verdi"};
        // "an" is in Milano, which brings in Riunione and 5/2013 though neither text contains it,
        // and in both Bianchi Anna and D'Angelo Luca. The contacts must come sorted by surname.
        QTest::newRow("contatti in ordine, senza maiuscole") << "AN" << tutto << QStringList{"Riunione"}
                                                             << QStringList{"5/2013"}
                                                             << QStringList{"Bianchi Anna", "D'Angelo Luca"};
        QTest::newRow("apostrofo") << "D'Angelo" << tutto << QStringList{} << QStringList{} << QStringList{"D'Angelo Luca"};
        QTest::newRow("apostrofo nella città") << "L'Aquila" << tutto << QStringList{"Convegno"} << QStringList{}
                                               << QStringList{};
        // The leading space is part of the text. "Udienza Rossi" and "Recupero crediti Rossi" have
        // a space before the name, but "Rossi Mario" begins with it, so the contact is not found.
        QTest::newRow("spazi non tolti") << " Rossi" << tutto << QStringList{"Udienza Rossi"} << QStringList{"5/2013"}
                                         << QStringList{};
        // Taken as plain text, this is in no record and finds nothing. Were it joined into the
        // SQL, the quote would end the literal and the condition would hold for every row.
        QTest::newRow("iniezione con apice") << "' OR '1'='1" << tutto << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("iniezione con DROP") << "x'); DROP TABLE soggetti; --" << tutto << QStringList{} << QStringList{}
                                            << QStringList{};
        QTest::newRow("iniezione con UNION") << "' UNION SELECT * FROM soggetti --" << tutto << QStringList{}
                                             << QStringList{} << QStringList{};
    }
    void cerca()
    {
        QFETCH(QString, testo);
        QFETCH(int, tipo);
        QFETCH(QStringList, eventi);
        QFETCH(QStringList, pratiche);
        QFETCH(QStringList, soggetti);
        // The search returns nothing itself; its results are read afterwards through the static
        // getters.
        Segugio::cerca(testo, tipo);
        QCOMPARE(testi(Segugio::getAppuntamenti()), eventi);
        QCOMPARE(testi(Segugio::getPratiche()), pratiche);
        QCOMPARE(testi(Segugio::getSoggetti()), soggetti);
        // The combined list keeps a fixed order: events, then case files, then contacts. For
        // "Rossi" that is Udienza Rossi, 5/2013, Rossi Mario.
        QCOMPARE(testi(Segugio::getTutto()), eventi + pratiche + soggetti);
        // Three contacts from the helper plus row 801. Counting them after every row shows that no
        // search text changed the table.
        QCOMPARE(conta(Definizioni::TABELLASOGGETTI), 4);
    }

    void testoVuotoDopoUnaRicerca()
    {
        Segugio::cerca(QStringLiteral("Rossi"));
        const auto prima = Segugio::getTutto();
        // One event, one case file and one contact, so each of the three lists had something to
        // lose before the empty search.
        QCOMPARE(prima->size(), 3);
        // An empty text is part of every text, so a plain pattern search would return all records;
        // here it must return none.
        Segugio::cerca(QString());
        for (const auto &l : {Segugio::getAppuntamenti(), Segugio::getPratiche(), Segugio::getSoggetti(), Segugio::getTutto()})
            QVERIFY(l && l->isEmpty());
        // New lists: what a screen still holds from the last search stays as it was.
        QVERIFY(Segugio::getTutto() != prima);
        QCOMPARE(prima->size(), 3);
        // The first empty text was a null QString, this one is empty but not null, and it asks for
        // a single kind. Both must count as empty.
        Segugio::cerca(QStringLiteral(""), Segugio::RICERCA_SOGGETTI);
        QVERIFY(Segugio::getSoggetti()->isEmpty());
    }

    // The getters return what the last search found and do not query again: a matching event added
    // later shows up only after the next search.
    void risultatiFinoAllaRicercaDopo()
    {
        Segugio::cerca(QStringLiteral("Rossi"));
        evento(QStringLiteral("Rossi bis"), data(2014, 7, 1, 9));
        QCOMPARE(testi(Segugio::getAppuntamenti()), QStringList{"Udienza Rossi"});
        Segugio::cerca(QStringLiteral("Rossi"));
        QCOMPARE(Segugio::getAppuntamenti()->size(), 2);
    }

    void erroreLasciaListeVuote()
    {
        // The lists must be filled first; otherwise finding them empty after the failed search
        // would prove nothing.
        Segugio::cerca(QStringLiteral("Rossi"));
        chiudiDatabase();
        QCOMPARE(messaggioDi([] { Segugio::cerca(QStringLiteral("Rossi")); }), ResolverGenerico::NON_INIZIALIZZATO);
        // The failed search must not leave the earlier results in place, where they would pass for
        // the answer to the new text.
        QVERIFY(Segugio::getTutto()->isEmpty());
        QVERIFY(Segugio::getAppuntamenti()->isEmpty());
    }
};
ORVAN_TEST(TestSegugio)

// The limits: 100 events and 100 case files at most, contacts without limit.
class TestLimitiSegugio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        // Only the schema and no sample office, so the counts below come from the loop alone.
        ambiente.azzera();
        apriDatabase();
    }

    void centocinquanta()
    {
        auto &r = ResolverGenerico::getInstance();
        // One transaction for all 450 inserts; without it each would be committed, and written to
        // disk, by itself.
        QVERIFY(r.beginTransaction());
        for (int i = 0; i < 150; ++i) {
            // The same ids, 1000 to 1149, serve all three tables, since an id only has to be
            // unique within its own.
            const QString id = QString::number(1000 + i);
            esegui(QStringLiteral("INSERT INTO appuntamenti (id, ts, descrizione, datainizio) VALUES (?, ?, ?, ?)"),
                   {id, 0, QStringLiteral("Scadenza %1").arg(i), data(2014, 6, 5, 9).toMSecsSinceEpoch()});
            esegui(QStringLiteral("INSERT INTO pratiche (id, ts, numeropratica, annopratica, oggetto, stato, serie) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {id, 0, i + 1, 2014, QStringLiteral("Contratto %1").arg(i), Definizioni::STATOAPERTA, QString()});
            // Three digits with leading zeros make text order equal to number order. Without them
            // N10 would sort before N2 and the first and last checks below would not hold.
            esegui(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome) VALUES (?, ?, ?, ?)"),
                   {id, 0, QStringLiteral("Ferri"), QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'))});
        }
        r.commitTransazione();

        Segugio::cerca(QStringLiteral("Scadenza"));
        QCOMPARE(Segugio::getAppuntamenti()->size(), Segugio::MASSIMO_RISULTATI);
        Segugio::cerca(QStringLiteral("Contratto"));
        QCOMPARE(Segugio::getPratiche()->size(), Segugio::MASSIMO_RISULTATI);
        Segugio::cerca(QStringLiteral("Ferri"));
        QCOMPARE(Segugio::getSoggetti()->size(), 150);
        QCOMPARE(testi(Segugio::getSoggetti()).first(), QStringLiteral("Ferri N000"));
        QCOMPARE(testi(Segugio::getSoggetti()).last(), QStringLiteral("Ferri N149"));
        // "2014" is in every case file's number/year: still 100.
        Segugio::cerca(QStringLiteral("2014"));
        QCOMPARE(Segugio::getPratiche()->size(), Segugio::MASSIMO_RISULTATI);
        // No event description or contact name contains "2014", so the combined list holds the 100
        // case files and nothing else.
        QCOMPARE(Segugio::getTutto()->size(), Segugio::MASSIMO_RISULTATI);
    }
};
ORVAN_TEST(TestLimitiSegugio)

#include "tst_segugio.moc"
