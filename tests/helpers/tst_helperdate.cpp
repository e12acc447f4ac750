// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/HelperDate.h"
#include "common/Orologio.h"
#include "eccezioni/EccezioneUtente.h"

#include <QTest>

namespace {
QDateTime locale(int a, int m, int g, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min, s, ms), Qt::LocalTime);
}
} // namespace

class TestHelperDate : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void fusoOrarioDiRoma()
    {
        // Everything below reads local fields: make sure the zone is the one pinned.
        QCOMPARE(locale(2014, 1, 15).offsetFromUtc(), 3600);
        QCOMPARE(locale(2014, 7, 15).offsetFromUtc(), 7200);
    }

    void testi_data()
    {
        QTest::addColumn<QDateTime>("data");
        QTest::addColumn<QString>("dmy");
        QTest::addColumn<QString>("numerico");
        QTest::addColumn<QString>("hm");
        QTest::addColumn<QString>("ymd");

        QTest::newRow("giorno qualunque") << locale(2014, 3, 17, 9, 5) << "17 Marzo 2014" << "17/3/2014" << "09:05" << "2014-03-17";
        QTest::newRow("primo dell'anno") << locale(2015, 1, 1) << "1 Gennaio 2015" << "1/1/2015" << "00:00" << "2015-01-01";
        QTest::newRow("ultimo minuto") << locale(2014, 12, 31, 23, 59, 59, 999) << "31 Dicembre 2014" << "31/12/2014" << "23:59" << "2014-12-31";
        QTest::newRow("ora legale, dopo il salto") << locale(2014, 3, 30, 3, 0) << "30 Marzo 2014" << "30/3/2014" << "03:00" << "2014-03-30";
        QTest::newRow("ora solare, ora ripetuta") << QDateTime::fromMSecsSinceEpoch(locale(2014, 10, 26, 1, 30).toMSecsSinceEpoch() + 2 * 3600000) << "26 Ottobre 2014" << "26/10/2014" << "02:30" << "2014-10-26";
        QTest::newRow("data in UTC letta in ora locale") << QDateTime(QDate(2014, 6, 30), QTime(22, 30), Qt::UTC) << "1 Luglio 2014" << "1/7/2014" << "00:30" << "2014-07-01";
        QTest::newRow("29 febbraio") << locale(2016, 2, 29, 12, 0) << "29 Febbraio 2016" << "29/2/2016" << "12:00" << "2016-02-29";
    }

    void testi()
    {
        QFETCH(QDateTime, data);
        QFETCH(QString, dmy);
        QFETCH(QString, numerico);
        QFETCH(QString, hm);
        QFETCH(QString, ymd);
        QCOMPARE(HelperDate::getDMY(data), dmy);
        QCOMPARE(HelperDate::dateToString(data), dmy);
        QCOMPARE(HelperDate::getDMYnumerico(data), numerico);
        QCOMPARE(HelperDate::getHM(data), hm);
        QCOMPARE(HelperDate::getDMYHM(data), dmy + QLatin1Char(' ') + hm);
        QCOMPARE(HelperDate::getDMYHMnumerico(data), numerico + QLatin1Char(' ') + hm);
        QCOMPARE(HelperDate::getYMDm(data), ymd);
    }

    void dataMancante_data()
    {
        QTest::addColumn<QDateTime>("data");
        QTest::newRow("nessuna data") << QDateTime();
        QTest::newRow("tempo 0") << QDateTime::fromMSecsSinceEpoch(0);
    }

    void dataMancante()
    {
        QFETCH(QDateTime, data);
        QVERIFY(!HelperDate::isInitialized(data));
        QCOMPARE(HelperDate::getDMY(data), QString());
        QCOMPARE(HelperDate::dateToString(data), QString());
        QCOMPARE(HelperDate::getDMYnumerico(data), QString());
        QCOMPARE(HelperDate::getHM(data), QString());
        QCOMPARE(HelperDate::getDMYHM(data), QStringLiteral("Data nulla"));
        QCOMPARE(HelperDate::getDMYHMnumerico(data), QStringLiteral("Data nulla"));
    }

    void richiedonoUnaData()
    {
        QVERIFY_THROWS_EXCEPTION(EccezioneUtente, HelperDate::getYMDm(QDateTime()));
        QVERIFY_THROWS_EXCEPTION(EccezioneUtente, HelperDate::getDataMinOrario(QDateTime()));
        QVERIFY_THROWS_EXCEPTION(EccezioneUtente, HelperDate::getDataMaxOrario(QDateTime()));
        QVERIFY_THROWS_EXCEPTION(EccezioneUtente, HelperDate::getDifferenzaGiorni(QDateTime(), locale(2014, 1, 1)));
    }

    void nomi()
    {
        const QStringList mesi{"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(HelperDate::getMese(i), mesi[i]);
        const QStringList giorni{"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(HelperDate::getGiornoSettimana(i), giorni[i]);
        for (int fuori : {-1, 12, INT_MIN, INT_MAX})
            QCOMPARE(HelperDate::getMese(fuori), QString());
        for (int fuori : {-1, 7, INT_MIN, INT_MAX})
            QCOMPARE(HelperDate::getGiornoSettimana(fuori), QString());
    }

    void numGiorni_data()
    {
        QTest::addColumn<QString>("mese");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("giorni");
        QTest::newRow("febbraio 1900, secolo non bisestile") << "Febbraio" << 1900 << 28;
        QTest::newRow("febbraio 2000, divisibile per 400") << "Febbraio" << 2000 << 29;
        QTest::newRow("febbraio 2016") << "Febbraio" << 2016 << 29;
        QTest::newRow("febbraio 2014") << "Febbraio" << 2014 << 28;
        QTest::newRow("aprile") << "Aprile" << 2014 << 30;
        QTest::newRow("giugno") << "Giugno" << 2014 << 30;
        QTest::newRow("settembre") << "Settembre" << 2014 << 30;
        QTest::newRow("novembre") << "Novembre" << 2014 << 30;
        QTest::newRow("gennaio") << "Gennaio" << 2014 << 31;
        QTest::newRow("testo qualsiasi") << "febbraio" << 2016 << 31;
    }

    void numGiorni()
    {
        QFETCH(QString, mese);
        QFETCH(int, anno);
        QFETCH(int, giorni);
        QCOMPARE(HelperDate::getNumGiorni(mese, anno), giorni);
    }

    void offsetGiorni()
    {
        QCOMPARE(HelperDate::getOffsetGiorni(0), 6);
        QCOMPARE(HelperDate::getOffsetGiorni(1), 0);
        QCOMPARE(HelperDate::getOffsetGiorni(6), 5);
        QCOMPARE(HelperDate::getOffsetGiorni(INT_MAX), int((qint64(INT_MAX) + 6) % 7));
        QVERIFY(HelperDate::getOffsetGiorni(-3) >= 0);
    }

    void differenzaGiorni_data()
    {
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b");
        QTest::addColumn<qint64>("giorni");
        QTest::newRow("a cavallo della mezzanotte") << locale(2014, 5, 5, 23, 59) << locale(2014, 5, 6, 0, 1) << qint64(1);
        QTest::newRow("stesso giorno") << locale(2014, 5, 5, 0, 1) << locale(2014, 5, 5, 23, 59) << qint64(0);
        QTest::newRow("giorno di 23 ore") << locale(2014, 3, 30, 0, 0) << locale(2014, 3, 31, 0, 0) << qint64(1);
        QTest::newRow("giorno di 25 ore") << locale(2014, 10, 26, 0, 0) << locale(2014, 10, 27, 0, 0) << qint64(1);
        QTest::newRow("un mese sopra il salto di primavera") << locale(2014, 3, 15, 10, 0) << locale(2014, 4, 15, 9, 0) << qint64(31);
        QTest::newRow("un anno intero") << locale(2014, 1, 1, 8, 0) << locale(2015, 1, 1, 20, 0) << qint64(365);
        QTest::newRow("i secondi restano") << locale(2014, 5, 5, 0, 0, 0) << locale(2014, 5, 6, 0, 0, 59) << qint64(1);
        const QDateTime primo = locale(1, 1, 1, 12, 0);
        const QDateTime ultimo = locale(9999, 12, 31, 12, 0);
        QTest::newRow("estremi del calendario") << primo << ultimo << primo.date().daysTo(ultimo.date());
    }

    void differenzaGiorni()
    {
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(qint64, giorni);
        QCOMPARE(HelperDate::getDifferenzaGiorni(a, b), giorni);
        QCOMPARE(HelperDate::getDifferenzaGiorni(b, a), giorni);
    }

    void inizioEFineGiorno_data()
    {
        QTest::addColumn<QDateTime>("data");
        QTest::addColumn<QDate>("giorno");
        QTest::newRow("giorno qualunque") << locale(2014, 5, 5, 13, 7, 9, 5) << QDate(2014, 5, 5);
        QTest::newRow("salto di primavera") << locale(2014, 3, 30, 12, 0) << QDate(2014, 3, 30);
        QTest::newRow("ora ripetuta d'autunno") << locale(2014, 10, 26, 12, 0) << QDate(2014, 10, 26);
        QTest::newRow("mese di 30 giorni") << locale(2014, 4, 30, 10, 0) << QDate(2014, 4, 30);
    }

    void inizioEFineGiorno()
    {
        QFETCH(QDateTime, data);
        QFETCH(QDate, giorno);
        const QDateTime min = HelperDate::getDataMinOrario(data);
        const QDateTime max = HelperDate::getDataMaxOrario(data);
        QCOMPARE(min.toLocalTime().date(), giorno);
        QCOMPARE(min.toLocalTime().time(), QTime(0, 0, 0, 0));
        QCOMPARE(max.toLocalTime().date(), giorno);
        QCOMPARE(max.toLocalTime().time(), QTime(23, 59, 59, 999));
    }

    void inizioGiornoIlTrentunoDelMese()
    {
        // Today's date must not leak into the result (the 31st against a 30-day month).
        Orologio::fissa(locale(2014, 5, 31, 10, 0).toMSecsSinceEpoch());
        QCOMPARE(HelperDate::getDataMinOrario(locale(2014, 6, 30, 15, 0)), locale(2014, 6, 30));
    }

    void prossimaOraIntera_data()
    {
        QTest::addColumn<QDateTime>("adesso");
        QTest::addColumn<QDateTime>("attesa");
        QTest::newRow("ora intera con secondi") << locale(2014, 5, 5, 10, 0, 42, 7) << locale(2014, 5, 5, 10, 0);
        QTest::newRow("un minuto dopo") << locale(2014, 5, 5, 10, 1) << locale(2014, 5, 5, 11, 0);
        QTest::newRow("dopo le 23") << locale(2014, 5, 5, 23, 30) << locale(2014, 5, 6, 0, 0);
        QTest::newRow("fine anno") << locale(2014, 12, 31, 23, 30) << locale(2015, 1, 1, 0, 0);
        QTest::newRow("salto di primavera") << locale(2014, 3, 30, 1, 30) << locale(2014, 3, 30, 3, 0);
        const qint64 primaDelleDue = locale(2014, 10, 26, 1, 30).toMSecsSinceEpoch();
        QTest::newRow("ora ripetuta, prima volta") << QDateTime::fromMSecsSinceEpoch(primaDelleDue + 3600000)
                                                   << QDateTime::fromMSecsSinceEpoch(primaDelleDue + 5400000);
        QTest::newRow("ora ripetuta, seconda volta") << QDateTime::fromMSecsSinceEpoch(primaDelleDue + 2 * 3600000)
                                                     << locale(2014, 10, 26, 3, 0);
    }

    void prossimaOraIntera()
    {
        QFETCH(QDateTime, adesso);
        QFETCH(QDateTime, attesa);
        Orologio::fissa(adesso.toMSecsSinceEpoch());
        const QDateTime r = HelperDate::getProssimaOraIntera();
        QCOMPARE(r.toMSecsSinceEpoch(), attesa.toMSecsSinceEpoch());
        QVERIFY(r.toMSecsSinceEpoch() >= adesso.toMSecsSinceEpoch() - 59999);
    }

    void copieEConvenzioni()
    {
        QCOMPARE(HelperDate::copiaDate(QDateTime()).toMSecsSinceEpoch(), qint64(0));
        QVERIFY(HelperDate::copiaDate(QDateTime()).isValid());
        const QDateTime d = locale(2014, 5, 5, 10, 0);
        QDateTime copia = HelperDate::copiaDate(d);
        copia = copia.addDays(1);
        QCOMPARE(d, locale(2014, 5, 5, 10, 0));
        QCOMPARE(HelperDate::getDate(1400000000000LL).toMSecsSinceEpoch(), 1400000000000LL);
        QVERIFY(HelperDate::isInitialized(HelperDate::getDate(1)));
        QVERIFY(HelperDate::isSameDay(locale(2014, 5, 5, 0, 0), locale(2014, 5, 5, 23, 59)));
        QVERIFY(!HelperDate::isSameDay(locale(2014, 5, 5, 23, 59), locale(2014, 5, 6, 0, 0)));
        QVERIFY(HelperDate::isBefore(locale(2014, 5, 5), locale(2014, 5, 6)));
        QVERIFY(!HelperDate::isBefore(locale(2014, 5, 5), locale(2014, 5, 5)));
        QVERIFY(HelperDate::isAfter(locale(2014, 5, 6), locale(2014, 5, 5)));
    }
};

ORVAN_TEST(TestHelperDate)
#include "tst_helperdate.moc"
