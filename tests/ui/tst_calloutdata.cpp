// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "M.h"
#include "common/Orologio.h"
#include "views/common/CalloutControl.h"
#include "views/common/CalloutData.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QDateTime locale(int a, int m, int g, int ora, int minuto)
{
    return QDateTime(QDate(a, m, g), QTime(ora, minuto));
}
} // namespace

// The Italian date and time picker; TZ is Europe/Rome, so 30 March 2014
// has no 02:00-03:00 and 26 October 2014 has it twice.
class TestCalloutData : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        CalloutControl::resetPerTest();
    }

    void nomiItaliani()
    {
        QCOMPARE(CalloutData::getNomiMesi(),
                 (QStringList{M::GENNAIO, M::FEBBRAIO, M::MARZO, M::APRILE, M::MAGGIO, M::GIUGNO, M::LUGLIO,
                              M::AGOSTO, M::SETTEMBRE, M::OTTOBRE, M::NOVEMBRE, M::DICEMBRE}));
        CalloutData p;
        p.setDataSelezionata(locale(2014, 3, 2, 9, 0));
        p.open(nullptr, true);
        QCOMPARE(p.getNomeGiorno(), M::DOMENICA);
        QCOMPARE(p.getTestoValore(), QStringLiteral("Domenica 2 Marzo 2014"));
        p.setGiorno(3);
        QCOMPARE(p.getNomeGiorno(), M::LUNEDI);
        p.setDisplayMode(CalloutData::MODO_ORA);
        QCOMPARE(p.getTestoValore(), QStringLiteral("09:00"));
    }

    void modo_data()
    {
        QTest::addColumn<QString>("dato");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("time mode") << CalloutData::MODO_ORA << CalloutData::MODO_ORA;
        QTest::newRow("date mode") << CalloutData::MODO_DATA << CalloutData::MODO_DATA;
        QTest::newRow("unknown text") << QStringLiteral("datetime") << CalloutData::MODO_DATA;
    }
    void modo()
    {
        QFETCH(QString, dato);
        QFETCH(QString, atteso);
        CalloutData p;
        QCOMPARE(p.getDisplayMode(), CalloutData::MODO_DATA);
        p.setDisplayMode(dato);
        QCOMPARE(p.getDisplayMode(), atteso);
    }

    void senzaDataParteDaAdesso_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("date mode") << CalloutData::MODO_DATA;
        QTest::newRow("time mode") << CalloutData::MODO_ORA;
    }
    void senzaDataParteDaAdesso()
    {
        QFETCH(QString, modo);
        const QDateTime adesso = locale(2014, 4, 23, 17, 42).addSecs(13).addMSecs(250);
        Orologio::fissa(adesso.toMSecsSinceEpoch());
        CalloutData p;
        p.setDisplayMode(modo);
        QSignalSpy chiuso(&p, &CalloutModal::chiuso);
        p.open(nullptr, true);
        QCOMPARE(p.getGiorno(), 23);
        QCOMPARE(p.getOra(), 17);
        p.conferma();
        QCOMPARE(p.getDataSelezionata(), adesso);
        QCOMPARE(chiuso.count(), 1);
        QCOMPARE(chiuso.first().at(0).toBool(), true);
        QCOMPARE(chiuso.first().at(1).toDateTime(), adesso);
    }

    void modoOra_data()
    {
        QTest::addColumn<QDateTime>("preimpostata");
        QTest::addColumn<int>("ora");
        QTest::addColumn<int>("minuto");
        QTest::addColumn<QDateTime>("attesa");
        QTest::newRow("ordinary day") << locale(2014, 5, 10, 8, 0) << 14 << 45 << locale(2014, 5, 10, 14, 45);
        QTest::newRow("spring day, before the jump") << locale(2014, 3, 30, 10, 15) << 1 << 30
                                                     << locale(2014, 3, 30, 1, 30);
        QTest::newRow("spring day, after the jump") << locale(2014, 3, 30, 10, 15) << 3 << 0
                                                    << locale(2014, 3, 30, 3, 0);
        // 02:30 does not exist that night: the clocks show 03:30 an hour after 01:30.
        QTest::newRow("spring day, skipped hour") << locale(2014, 3, 30, 10, 15) << 2 << 30
                                                  << QDateTime::fromMSecsSinceEpoch(
                                                         locale(2014, 3, 30, 1, 30).toMSecsSinceEpoch() + 3600000);
        QTest::newRow("autumn day, late evening") << locale(2014, 10, 26, 0, 5) << 23 << 59
                                                  << locale(2014, 10, 26, 23, 59);
    }
    void modoOra()
    {
        QFETCH(QDateTime, preimpostata);
        QFETCH(int, ora);
        QFETCH(int, minuto);
        QFETCH(QDateTime, attesa);
        CalloutData p;
        p.setDataSelezionata(preimpostata);
        p.setDisplayMode(CalloutData::MODO_ORA);
        p.open(nullptr, true);
        p.setOra(ora);
        p.setMinuto(minuto);
        p.conferma();
        const QDateTime r = p.getDataSelezionata();
        QVERIFY(r.isValid());
        QCOMPARE(r, attesa);
        QCOMPARE(r.date(), preimpostata.date());
    }

    void orarioDoppioDAutunno()
    {
        // 02:30 happens twice on 26 October: the result is a valid 02:30 of that day.
        CalloutData p;
        p.setDataSelezionata(locale(2014, 10, 26, 12, 0));
        p.setDisplayMode(CalloutData::MODO_ORA);
        p.open(nullptr, true);
        p.setOra(2);
        p.setMinuto(30);
        p.conferma();
        QCOMPARE(p.getDataSelezionata().date(), QDate(2014, 10, 26));
        QCOMPARE(p.getDataSelezionata().time(), QTime(2, 30));
    }

    void modoDataTieneLOrario_data()
    {
        QTest::addColumn<QDateTime>("preimpostata");
        QTest::addColumn<int>("giorno");
        QTest::addColumn<qint64>("oreDopo");
        QTest::newRow("into the spring day") << locale(2014, 3, 29, 23, 30) << 30 << qint64(23);
        QTest::newRow("into the autumn day") << locale(2014, 10, 25, 12, 0) << 26 << qint64(25);
        QTest::newRow("ordinary days") << locale(2014, 5, 9, 9, 0) << 10 << qint64(24);
    }
    void modoDataTieneLOrario()
    {
        QFETCH(QDateTime, preimpostata);
        QFETCH(int, giorno);
        QFETCH(qint64, oreDopo);
        CalloutData p;
        p.setDataSelezionata(preimpostata);
        p.open(nullptr, true);
        p.setGiorno(giorno);
        p.conferma();
        const QDateTime r = p.getDataSelezionata();
        QCOMPARE(r.date().day(), giorno);
        QCOMPARE(r.time(), preimpostata.time());
        // A calendar day, not 24 hours of milliseconds.
        QCOMPARE((r.toMSecsSinceEpoch() - preimpostata.toMSecsSinceEpoch()) / 3600000, oreDopo);
    }

    void giornoDentroIlMese_data()
    {
        QTest::addColumn<QDate>("inizio");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<QDate>("atteso");
        QTest::newRow("31 January to February") << QDate(2014, 1, 31) << 2014 << 2 << QDate(2014, 2, 28);
        QTest::newRow("31 January to February of a leap year") << QDate(2016, 1, 31) << 2016 << 2 << QDate(2016, 2, 29);
        QTest::newRow("29 February to a common year") << QDate(2016, 2, 29) << 2015 << 2 << QDate(2015, 2, 28);
        QTest::newRow("31 May to June") << QDate(2014, 5, 31) << 2014 << 6 << QDate(2014, 6, 30);
        QTest::newRow("15 March to April") << QDate(2014, 3, 15) << 2014 << 4 << QDate(2014, 4, 15);
        QTest::newRow("30 March to April") << QDate(2014, 3, 30) << 2014 << 4 << QDate(2014, 4, 30);
        QTest::newRow("31 March to April") << QDate(2014, 3, 31) << 2014 << 4 << QDate(2014, 4, 30);
        QTest::newRow("28 February to March") << QDate(2014, 2, 28) << 2014 << 3 << QDate(2014, 3, 28);
        QTest::newRow("31 January 2016 to February 2015") << QDate(2016, 1, 31) << 2015 << 2 << QDate(2015, 2, 28);
        QTest::newRow("31 December to November of the year before") << QDate(2014, 12, 31) << 2013 << 11
                                                                   << QDate(2013, 11, 30);
        QTest::newRow("year past the last") << QDate(2014, 3, 15) << 9999 << 3 << QDate(CalloutData::ANNO_MASSIMO, 3, 15);
    }
    void giornoDentroIlMese()
    {
        QFETCH(QDate, inizio);
        QFETCH(int, anno);
        QFETCH(int, mese);
        QFETCH(QDate, atteso);
        CalloutData p;
        p.setDataSelezionata(QDateTime(inizio, QTime(10, 0)));
        p.open(nullptr, true);
        QSignalSpy lunghezza(&p, &CalloutData::giorniNelMeseCambiati);
        p.setAnno(anno);
        p.setMese(mese);
        QCOMPARE(QDate(p.getAnno(), p.getMese(), p.getGiorno()), atteso);
        QCOMPARE(p.getGiorniNelMese(), atteso.daysInMonth());
        // The day wheel is rebuilt only when the length changes.
        QCOMPARE(lunghezza.count() > 0, atteso.daysInMonth() != inizio.daysInMonth());
        p.setGiorno(40);
        QCOMPARE(p.getGiorno(), atteso.daysInMonth());
        p.close();
    }

    void annullaLasciaLaData()
    {
        const QDateTime preimpostata = locale(2014, 3, 3, 9, 0);
        CalloutData p;
        p.setDataSelezionata(preimpostata);
        QSignalSpy chiuso(&p, &CalloutModal::chiuso);
        p.open(nullptr, true);
        p.setGiorno(20);
        p.annulla();
        QCOMPARE(p.getDataSelezionata(), preimpostata);
        QCOMPARE(chiuso.count(), 1);
        QCOMPARE(chiuso.first().at(0).toBool(), false);
        QVERIFY(!chiuso.first().at(1).isValid());
    }

    void riapertoRiparteDallaData()
    {
        CalloutData p;
        p.setDataSelezionata(locale(2014, 3, 3, 9, 0));
        p.open(nullptr, true);
        p.setGiorno(20);
        p.annulla();
        p.open(nullptr, true);
        QCOMPARE(p.getGiorno(), 3);
        p.close();
    }
};

ORVAN_TEST(TestCalloutData)
#include "tst_calloutdata.moc"
