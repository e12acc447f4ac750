// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/DefinizioniCommon.h"
#include "common/HelperNumber.h"
#include "common/Preferenze.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {
// Special values shared by the rows and by the checks on non-finite input.
constexpr double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// Pins down the numeric rules of HelperNumber: rounding, Italian-style text with a decimal comma,
// digits extracted from text, parsing and discounts. Most tests are tables of input and expected
// result, chosen around binary fractions, overflow and out-of-range decimals. The variants that
// take their number of decimals from Preferenze are checked by changing those preferences first.
class TestHelperNumber : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void arrotonda_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<uint>("decimali");
        QTest::addColumn<double>("atteso");
        // The nearest double to 1.005 lies slightly below it, so the product stays under 100.5 and
        // rounds to 100, giving 1.00 and not 1.01.
        QTest::newRow("1.005 x 100 sta sotto 100.5 in binario") << 1.005 << 2u << 1.0;
        QTest::newRow("2.345 x 100 diventa 234.5") << 2.345 << 2u << 2.35;
        QTest::newRow("16.665 a due decimali") << 16.665 << 2u << 16.67;
        QTest::newRow("mezzo verso l'alto") << 2.5 << 0u << 3.0;
        // Halves go towards positive infinity, not away from zero: -2.5 becomes -2 while 2.5
        // becomes 3.
        QTest::newRow("mezzo negativo verso l'alto") << -2.5 << 0u << -2.0;
        // Adding 0.5 and taking the floor would give 1 here, because the sum itself rounds up to
        // 1.0 in double arithmetic.
        QTest::newRow("il double appena sotto 0.5 a 0 decimali") << 0.49999999999999994 << 0u << 0.0;
        QTest::newRow("il double appena sotto 0.5 a 2 decimali") << 0.49999999999999994 << 2u << 0.5;
        QTest::newRow("negativo appena sopra -0.5") << -0.49999999999999994 << 0u << 0.0;
        QTest::newRow("numero dispari oltre 2^52") << 4503599627370497.0 << 0u << 4503599627370497.0;
        // 1e300 times 1e9 is beyond the range of a double. The value must come back unchanged
        // instead of becoming infinite.
        QTest::newRow("grande, fattore che trabocca") << 1e300 << 9u << 1e300;
        QTest::newRow("decimali oltre il massimo contano 9") << 0.1234567891234 << 40u << 0.123456789;
        QTest::newRow("zero") << 0.0 << 2u << 0.0;
        QTest::newRow("tariffa tipica") << 1234.5678 << 2u << 1234.57;
    }

    void arrotonda()
    {
        QFETCH(double, valore);
        QFETCH(uint, decimali);
        QFETCH(double, atteso);
        QCOMPARE(HelperNumber::arrotonda(valore, decimali), atteso);
    }

    void arrotondaNonFiniti()
    {
        // NaN differs from itself under ==, so it is tested with isnan().
        QVERIFY(std::isnan(HelperNumber::arrotonda(NaN, 2)));
        QCOMPARE(HelperNumber::arrotonda(INF, 2), INF);
        QCOMPARE(HelperNumber::arrotonda(-INF, 0), -INF);
    }

    void rappresenta_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<int>("decimali");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("intero senza decimali") << 3.0 << 0 << "3";
        QTest::newRow("intero negativo senza decimali") << -3.0 << 0 << "-3";
        // Zero decimals does not round a fraction away: 2.5 is shown as "2,5", while the whole
        // number 3 is shown as "3".
        QTest::newRow("frazione chiesta con 0 decimali tiene un decimale") << 2.5 << 0 << "2,5";
        QTest::newRow("12.5 con 0 decimali") << 12.5 << 0 << "12,5";
        QTest::newRow("intero con due decimali") << 3.0 << 2 << "3,00";
        QTest::newRow("negativo con un decimale") << -0.5 << 1 << "-0,5";
        QTest::newRow("nessun separatore delle migliaia") << 1000.0 << 2 << "1000,00";
        QTest::newRow("34.5 con due decimali") << 34.5 << 2 << "34,50";
        QTest::newRow("21.5 con due decimali") << 21.5 << 2 << "21,50";
        QTest::newRow("50 senza decimali") << 50.0 << 0 << "50";
        QTest::newRow("intero oltre 2^31 tutto in cifre") << 3000000000.0 << 0 << "3000000000";
        QTest::newRow("grande con decimali, nessun esponente") << 1e21 << 2 << "1000000000000000000000,00";
        // The text follows the stored value, which is just under 1.005. The same holds for 2.675
        // in the next row, which gives "2,67".
        QTest::newRow("il valore binario decide: 1.005") << 1.005 << 2 << "1,00";
        QTest::newRow("il valore binario decide: 2.675") << 2.675 << 2 << "2,67";
        // The sign of a negative zero must not reach the text.
        QTest::newRow("meno zero") << -0.0 << 0 << "0";
        QTest::newRow("decimali negativi contano 0") << 7.0 << -3 << "7";
        QTest::newRow("decimali oltre il massimo contano 9") << 0.5 << 30 << "0,500000000";
        QTest::newRow("non un numero") << NaN << 2 << "NaN";
        QTest::newRow("infinito") << INF << 2 << "Infinity";
        QTest::newRow("meno infinito") << -INF << 0 << "-Infinity";
    }

    void rappresenta()
    {
        QFETCH(double, valore);
        QFETCH(int, decimali);
        QFETCH(QString, atteso);
        QCOMPARE(HelperNumber::rappresenta(valore, decimali), atteso);
    }

    void rappresentaDaPreferenze()
    {
        // Taken before any preference is set, so it shows the default of two decimals.
        QCOMPARE(HelperNumber::rappresentaIntermedio(1.0 / 3), QStringLiteral("0,33"));
        Preferenze::setPreferenzaUInt(DefinizioniCommon::DECIMALI_INTERMEDI, 4);
        Preferenze::setPreferenzaUInt(DefinizioniCommon::DECIMALI_TOTALI, 0);
        // The largest 32-bit unsigned value. Read as a signed int it would be -1, which counts as
        // 0 decimals and would give "0,5"; the nine decimals expected below show that it is capped
        // as a large number.
        Preferenze::setPreferenzaUInt(DefinizioniCommon::DECIMALI_QUANTITA, 4294967295u);
        QCOMPARE(HelperNumber::rappresentaIntermedio(1.0 / 3), QStringLiteral("0,3333"));
        QCOMPARE(HelperNumber::rappresentaTotale(12.0), QStringLiteral("12"));
        QCOMPARE(HelperNumber::rappresentaQuantita(0.5), QStringLiteral("0,500000000"));
        // No discount preference is changed above, so this one keeps two decimals whatever the
        // other three are set to.
        QCOMPARE(HelperNumber::rappresentaSconto(10.0), QStringLiteral("10,00"));
        QCOMPARE(HelperNumber::arrotondaIntermedio(1.23456), 1.2346);
        QCOMPARE(HelperNumber::arrotondaTotale(2.5), 3.0);
        QCOMPARE(HelperNumber::arrotondaQuantita(0.1234567891), 0.123456789);
    }

    // The digits 0 to 9 are joined into one number and the rest is skipped, signs and separators
    // included: "1.0.3" gives 103 and "v 2,4 b" gives 24.
    void getInt_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qint32>("atteso");
        QTest::newRow("versione con punti") << "1.0.3" << 103;
        QTest::newRow("il segno cade") << "-7" << 7;
        QTest::newRow("testo vuoto") << "" << 0;
        QTest::newRow("nessuna cifra") << "abc" << 0;
        QTest::newRow("lettere, blanchi, virgole") << "v 2,4 b" << 24;
        // The middle character is an Arabic-Indic three. A Unicode digit test would accept it, so
        // the filter has to be on ASCII.
        QTest::newRow("cifre non ASCII ignorate") << QString::fromUtf8("1٣2") << 12;
        QTest::newRow("massimo a 32 bit") << "2147483647" << 2147483647;
        // Overflow wraps modulo 2^32 and is not an error. The minimum is written as a subtraction
        // because 2147483648 does not fit a 32-bit int.
        QTest::newRow("oltre il massimo si avvolge") << "2147483648" << qint32(-2147483647 - 1);
        QTest::newRow("2^32 torna a 0") << "4294967296" << 0;
        QTest::newRow("molte cifre, modulo 2^32") << "123456789012345678901234567890" << qint32(quint32(0x4E3F0AD2u));
    }

    void getInt()
    {
        QFETCH(QString, testo);
        QFETCH(qint32, atteso);
        QCOMPARE(HelperNumber::getInt(testo), atteso);
    }

    void versioneDalleCifre()
    {
        // The build version is "1.0.0": its digits alone.
        QCOMPARE(Preferenze::getVersione(), HelperNumber::getInt(Preferenze::getVersioneStringa()));
        // Tied to the build version: when that changes, this number has to change with it.
        QCOMPARE(Preferenze::getVersione(), 100);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("atteso");
        QTest::newRow("virgola decimale") << "12,5" << 12.5;
        QTest::newRow("punto decimale") << "12.5" << 12.5;
        // Empty text counts as zero, unlike other unreadable text, which gives NaN.
        QTest::newRow("vuoto") << "" << 0.0;
        QTest::newRow("negativo") << "-3,25" << -3.25;
        // One comma is turned into a point, which leaves "1.5,3", not a number. In the same way
        // "1.000,50" becomes "1.000.50", so thousands separators are not accepted.
        QTest::newRow("solo la prima virgola") << "1,5,3" << NaN;
        QTest::newRow("non un numero") << "abc" << NaN;
        QTest::newRow("migliaia con punto e virgola") << "1.000,50" << NaN;
    }

    void parse()
    {
        QFETCH(QString, testo);
        QFETCH(double, atteso);
        const double v = HelperNumber::parse(testo);
        if (std::isnan(atteso))
            QVERIFY(std::isnan(v));
        else
            QCOMPARE(v, atteso);
    }

    void sconti()
    {
        // The two functions are inverse: from 200 to 150 is 50 less, 25 percent of 200, and taking
        // 25 percent off 200 gives 150 back.
        QCOMPARE(HelperNumber::calcolaSconto(200, 150), 25.0);
        QCOMPARE(HelperNumber::calcolaPrezzoScontato(200, 25), 150.0);
    }
};

ORVAN_TEST(TestHelperNumber)
#include "tst_helpernumber.moc"
