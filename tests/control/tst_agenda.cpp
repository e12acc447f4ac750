// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/SupportoViste.h"
#include "SupportoControlli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "database/ResolverGenerico.h"
#include "objects/ListaDBObject.h"
#include "properties/Properties.h"

#include <QTest>

using namespace SupportoControlli;

// The month grid's flags: one query over 42 calendar days, hearings apart or not.
class TestGrigliaAgenda : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Qt Test calls init() before each test function and before each of its data rows, so a row
    // starts from a freshly opened database holding just the events it stores itself.
    void init()
    {
        ambiente.azzera();
        apriDatabase();
    }

    // The flagged days are counted on the calendar, not by elapsed hours. The rows sit on the
    // first and last instants of the grid, then on two grids where a day of 25 or 23 hours makes
    // the two ways of counting disagree.
    void indiceDelGiorno_data()
    {
        QTest::addColumn<QDate>("primo");
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<int>("indice"); // -1: not fetched

        const QDate giugno(2014, 5, 26); // the Monday before 1 June 2014
        QTest::newRow("primo giorno alle 00:00") << giugno << data(2014, 5, 26) << 0;
        // 26 May plus 41 days is 6 July, so its last millisecond still belongs to index 41. The
        // next row, one millisecond later, is already outside: the range includes its start and
        // excludes its end.
        QTest::newRow("42° giorno alle 23:59:59.999") << giugno << data(2014, 7, 6, 23, 59, 59, 999) << 41;
        QTest::newRow("43° giorno alle 00:00: fuori") << giugno << data(2014, 7, 7) << -1;
        QTest::newRow("giorno prima del primo: fuori") << giugno << data(2014, 5, 25, 23, 59, 59, 999) << -1;

        const QDate ottobre(2014, 9, 29); // October 2014: the grid spans 26 October (25 hours)
        QTest::newRow("26 ott 2014, ora ripetuta") << ottobre << data(2014, 10, 26, 2, 30) << 27;
        // By elapsed time this is 27 * 24 + 23.5 hours plus the repeated one, 672.5 in all, and
        // 672.5 / 24 would give 28. The calendar day is still the 27th after the first.
        QTest::newRow("26 ott 2014 alle 23:30") << ottobre << data(2014, 10, 26, 23, 30) << 27;
        QTest::newRow("27 ott 2014 alle 00:00") << ottobre << data(2014, 10, 27) << 28;
        // The same extra hour would push this event to 1008.5 hours, beyond 42 * 24 = 1008, and a
        // range measured in hours would lose it.
        QTest::newRow("ottobre: 42° giorno alle 23:30") << ottobre << data(2014, 11, 9, 23, 30) << 41;
        QTest::newRow("ottobre: 43° giorno alle 00:00") << ottobre << data(2014, 11, 10) << -1;

        const QDate marzo(2014, 2, 24); // March 2014: the grid spans 30 March (23 hours)
        QTest::newRow("30 mar 2014 alle 03:00") << marzo << data(2014, 3, 30, 3, 0) << 34;
        // The opposite case: with one hour missing, midnight comes 35 * 24 - 1 = 839 hours after
        // the start, which divided by 24 would still give 34.
        QTest::newRow("31 mar 2014 alle 00:00") << marzo << data(2014, 3, 31) << 35;
        QTest::newRow("marzo: 42° giorno alle 23:59") << marzo << data(2014, 4, 6, 23, 59) << 41;
        // Only 1007.5 hours have elapsed here, less than the 1008 of 42 full days, so a range
        // measured in hours would wrongly take this event in as index 41.
        QTest::newRow("marzo: 43° giorno alle 00:30") << marzo << data(2014, 4, 7, 0, 30) << -1;
    }
    void indiceDelGiorno()
    {
        QFETCH(QDate, primo);
        QFETCH(QDateTime, inizio);
        QFETCH(int, indice);
        evento(QStringLiteral("Evento"), inizio);

        const QList<bool> giorni = Agenda::calcolaArrayGiorni(primo.startOfDay());
        QCOMPARE(giorni.size(), Agenda::GIORNI_GRIGLIA);
        // The whole list of raised indexes is compared, not one flag, so an event that also marked
        // a neighbouring day would fail the row. An index of -1 stands for an empty list.
        QCOMPARE(accesi(giorni), indice < 0 ? QList<int>() : QList<int>{indice});
        // Without a call to inizializza() hearings are not kept apart, yet their array already has
        // its full 42 entries, all false.
        QCOMPARE(Agenda::getArrayUdienze(), QList<bool>(Agenda::GIORNI_GRIGLIA, false));
    }

    // The two arrays are independent: a day can be raised in both, in one or in neither. The last
    // two rows repeat the first two with the preference off, and there the hearing moves into the
    // array of ordinary events.
    void udienzeSeparate_data()
    {
        QTest::addColumn<bool>("preferenza");
        QTest::addColumn<QStringList>("categorie"); // all on the grid's day 3
        QTest::addColumn<bool>("giorno");
        QTest::addColumn<bool>("udienza");

        const QString udienza = Appuntamento::CATEGORIA_UDIENZA;
        const QString appuntamento = Appuntamento::CATEGORIA_APPUNTAMENTO;
        QTest::newRow("separate: udienza e appuntamento") << true << QStringList{udienza, appuntamento} << true << true;
        // With hearings apart, a day that holds just a hearing must stay unmarked among the
        // ordinary events.
        QTest::newRow("separate: sola udienza") << true << QStringList{udienza} << false << true;
        QTest::newRow("separate: solo appuntamento") << true << QStringList{appuntamento} << true << false;
        // The category is compared with its exact capitals, so this text falls among the ordinary
        // events.
        QTest::newRow("separate: 'udienza' minuscolo è un evento") << true << QStringList{QStringLiteral("udienza")} << true
                                                                  << false;
        QTest::newRow("insieme: udienza e appuntamento") << false << QStringList{udienza, appuntamento} << true << false;
        QTest::newRow("insieme: sola udienza") << false << QStringList{udienza} << true << false;
    }
    void udienzeSeparate()
    {
        QFETCH(bool, preferenza);
        QFETCH(QStringList, categorie);
        QFETCH(bool, giorno);
        QFETCH(bool, udienza);
        // The preference has to be written before inizializza(), which is the call that takes it
        // over; in the other order the row would run with the value found earlier.
        Preferenze::setPreferenzaBoolean(Definizioni::VISUALIZZA_UDIENZE_SEPARATE, preferenza);
        Agenda::inizializza();
        // The events start at 9:00, 10:00 and so on, all on 5 June, which is index 3 of a grid
        // that begins on 2 June.
        int ora = 9;
        for (const QString &c : std::as_const(categorie))
            evento(c, data(2014, 6, 5, ora++), c);

        const QList<bool> giorni = Agenda::calcolaArrayGiorni(data(2014, 6, 2));
        // The hearings' array is filled by calcolaArrayGiorni(), so it has to be read after that
        // call and refers to the grid asked for last.
        const QList<bool> udienze = Agenda::getArrayUdienze();
        QCOMPARE(udienze.size(), Agenda::GIORNI_GRIGLIA);
        QCOMPARE(accesi(giorni), giorno ? QList<int>{3} : QList<int>());
        QCOMPARE(accesi(udienze), udienza ? QList<int>{3} : QList<int>());
    }

    // One hearing on 3 June, index 1, is followed through four calculations. Its flag changes
    // array only after an inizializza(), never at the moment the preference is written.
    void preferenzaLettaSoloDaInizializza()
    {
        evento(QStringLiteral("Udienza"), data(2014, 6, 3, 9), Appuntamento::CATEGORIA_UDIENZA);
        // Before the first inizializza hearings count as events.
        QCOMPARE(accesi(Agenda::calcolaArrayGiorni(data(2014, 6, 2))), QList<int>{1});
        Agenda::inizializza(); // the default: apart
        QVERIFY(Agenda::isUdienzeSeparate());
        QCOMPARE(accesi(Agenda::calcolaArrayGiorni(data(2014, 6, 2))), QList<int>());
        QCOMPARE(accesi(Agenda::getArrayUdienze()), QList<int>{1});
        Preferenze::setPreferenzaBoolean(Definizioni::VISUALIZZA_UDIENZE_SEPARATE, false);
        // The stored preference is already false here, but Agenda still works with the value it
        // took at the last inizializza(), so the hearing stays out of the ordinary events.
        QCOMPARE(accesi(Agenda::calcolaArrayGiorni(data(2014, 6, 2))), QList<int>());
        Agenda::inizializza();
        QCOMPARE(accesi(Agenda::calcolaArrayGiorni(data(2014, 6, 2))), QList<int>{1});
    }

    void ogniGiornoDellaGriglia()
    {
        // One event a day at noon, over a grid that spans a change of time.
        const QDate primo(2014, 9, 29);
        // Noon is set as local clock time on each date, so the event of 26 October is at 12:00
        // although 13 hours have passed since that midnight. A day skipped or counted twice would
        // leave a false among the 42 flags.
        for (int i = 0; i < Agenda::GIORNI_GRIGLIA; ++i)
            evento(QStringLiteral("Giorno %1").arg(i), QDateTime(primo.addDays(i), QTime(12, 0)));
        QCOMPARE(Agenda::calcolaArrayGiorni(primo.startOfDay()), QList<bool>(Agenda::GIORNI_GRIGLIA, true));
    }

    void primoGiornoConOrario()
    {
        // The grid counts from the day's 00:00 whatever the time it is given.
        evento(QStringLiteral("Mattina"), data(2014, 6, 2, 8));
        // The event at 8:00 comes before the 17:45 passed in, and is still found on index 0.
        QCOMPARE(accesi(Agenda::calcolaArrayGiorni(data(2014, 6, 2, 17, 45))), QList<int>{0});
    }

    // Errors are thrown to the caller instead of giving back an empty grid or list, which would
    // look like a period without events.
    void erroriAlChiamante()
    {
        // The null dates are tried while the database is open, so the message can only come from
        // the check on the date. The valid dates are tried after closing it, so there the
        // resolver's own error must come through.
        QCOMPARE(messaggioDi([] { Agenda::calcolaArrayGiorni(QDateTime()); }), QStringLiteral("Data nulla"));
        QCOMPARE(messaggioDi([] { Agenda::getAppuntamentiGiorno(QDateTime()); }), QStringLiteral("Data nulla"));
        chiudiDatabase();
        QCOMPARE(messaggioDi([] { Agenda::calcolaArrayGiorni(data(2014, 6, 2)); }),
                 ResolverGenerico::NON_INIZIALIZZATO);
        QCOMPARE(messaggioDi([] { Agenda::getAppuntamentiGiorno(data(2014, 6, 2)); }),
                 ResolverGenerico::NON_INIZIALIZZATO);
    }
};
ORVAN_TEST(TestGrigliaAgenda)

// The events of one day, the new event, the shown month and the state at start.
class TestAgenda : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // The database is not opened here: giorno(), which stores events, opens it by itself.
    void init() { ambiente.azzera(); }

    // Agenda is used through static calls, so what it holds outlives a test object. These starting
    // values are expected right after azzera().
    void statoIniziale()
    {
        QVERIFY(!Agenda::getDataAgenda().isValid());
        QVERIFY(!Agenda::isUdienzeSeparate());
        QCOMPARE(Agenda::getArrayUdienze(), QList<bool>(Agenda::GIORNI_GRIGLIA, false));
        QVERIFY(!Agenda::isClick());
        const QDateTime d = data(2014, 10, 1, 9);
        Agenda::setDataAgenda(d);
        QCOMPARE(Agenda::getDataAgenda(), d);
    }

    // The width 480.9 is cut to 480, not rounded up. A cell takes 480 / 7 = 68.57, cut to 68, and
    // six rows of 68 make the height 408, so the grid's 42 days fit as seven columns by six rows.
    void dimensioniGriglia()
    {
        Properties::setMinResolution(480.9);
        Agenda::inizializza();
        QCOMPARE(Agenda::getLarghezzaGriglia(), 480);
        QCOMPARE(Agenda::getLatoCella(), 68);
        QCOMPARE(Agenda::getAltezzaGriglia(), 408);
    }

    void giorno_data()
    {
        QTest::addColumn<QDateTime>("giorno");
        QTest::addColumn<QStringList>("attesi");
        // The hour passed in does not limit the list: midnight and noon come before 15:00 and are
        // still expected.
        QTest::newRow("giorno qualunque, alle 15") << data(2014, 6, 5, 15) << QStringList{"mezzanotte", "mezzogiorno", "ultimo"};
        QTest::newRow("26 ott 2014, 25 ore") << data(2014, 10, 26) << QStringList{"ora ripetuta", "sera"};
        QTest::newRow("30 mar 2014, 23 ore") << data(2014, 3, 30, 12) << QStringList{"dopo il salto", "tardi"};
    }
    // Events of all three tested days and of their neighbours are stored for each row, so a limit
    // placed too early or too late shows up as a missing or an extra description.
    void giorno()
    {
        QFETCH(QDateTime, giorno);
        QFETCH(QStringList, attesi);
        apriDatabase();
        // Stored out of order: the list comes by start.
        evento(QStringLiteral("ultimo"), data(2014, 6, 5, 23, 59, 59, 999));
        evento(QStringLiteral("mezzogiorno"), data(2014, 6, 5, 12));
        evento(QStringLiteral("mezzanotte"), data(2014, 6, 5));
        evento(QStringLiteral("giorno dopo"), data(2014, 6, 6));
        evento(QStringLiteral("giorno prima"), data(2014, 6, 4, 23, 59, 59, 999));
        // On the 25-hour day 23:30 is 24.5 hours after midnight. A day taken as its start plus 24
        // hours would end at 23:00 and drop this event.
        evento(QStringLiteral("sera"), data(2014, 10, 26, 23, 30));
        evento(QStringLiteral("ora ripetuta"), data(2014, 10, 26, 2, 30));
        evento(QStringLiteral("27 ottobre"), data(2014, 10, 27));
        evento(QStringLiteral("tardi"), data(2014, 3, 30, 23, 59));
        evento(QStringLiteral("dopo il salto"), data(2014, 3, 30, 3, 0));
        // On the 23-hour day this midnight is just 23 hours after the previous one. Start plus 24
        // hours would reach 01:00 of 31 March and list this event too.
        evento(QStringLiteral("31 marzo"), data(2014, 3, 31, 0, 0));
        QCOMPARE(testi(Agenda::getAppuntamentiGiorno(giorno)), attesi);
    }

    void nuovoAppuntamento_data()
    {
        QTest::addColumn<QDateTime>("adesso");
        QTest::addColumn<QDateTime>("inizio");
        QTest::newRow("10:20 dà le 11") << data(2014, 3, 5, 10, 20) << data(2014, 3, 5, 11);
        // Only the minutes decide whether to move to the next hour: 42 seconds and 5 milliseconds
        // past 10:00 are dropped and the start stays at 10:00.
        QTest::newRow("10:00 e secondi dà le 10") << data(2014, 3, 5, 10, 0, 42, 5) << data(2014, 3, 5, 10);
        // Rounding up from 23:20 must carry into the date as well, giving 00:00 of 6 March and not
        // of 5 March.
        QTest::newRow("23:20 dà la mezzanotte") << data(2014, 3, 5, 23, 20) << data(2014, 3, 6);
    }
    void nuovoAppuntamento()
    {
        QFETCH(QDateTime, adesso);
        QFETCH(QDateTime, inizio);
        // The clock is fixed before the event is made, since its start is derived from the current
        // time; with the real clock the expected hour would change from run to run.
        Orologio::fissa(adesso.toMSecsSinceEpoch());
        const auto a = Agenda::getNuovoAppuntamento();
        QVERIFY(a);
        QVERIFY(!a->isSalvato());
        QCOMPARE(a->getDataInizio(), inizio);
        // The end is a full instant one hour after the start, so for the 23:20 row it is 01:00 of
        // 6 March.
        QCOMPARE(a->getOraFine(), inizio.addSecs(60 * 60));
        QCOMPARE(a->getDataPreavviso(), inizio);
        QCOMPARE(a->getGiorniPreavviso(), 0);
        QVERIFY(!a->isCompletato());
        QCOMPARE(a->getCategoria(), Appuntamento::CATEGORIA_APPUNTAMENTO);
        QCOMPARE(a->getDescrizione(), QString());
        // The text "0" is the id of a link that points to nothing, so a new event has neither a
        // place nor a case file.
        QCOMPARE(a->getIdLuogo(), QStringLiteral("0"));
        QCOMPARE(a->getIdPratica(), QStringLiteral("0"));
        // Each call is a new record.
        QVERIFY(Agenda::getNuovoAppuntamento() != a);
    }
};
ORVAN_TEST(TestAgenda)

#include "tst_agenda.moc"
