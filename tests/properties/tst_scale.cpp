// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Dispositivo.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "properties/Colors.h"
#include "properties/Scale.h"

#include <QSignalSpy>
#include <QTest>
#include <limits>

// Checks the sizes that Scale and Colors work out for a device: fonts, popup, buttons, icons,
// padding, outlines and grid. metriche runs a table of devices through confronta twice, after
// start-up and after a display step with the same size, so the second pass must change nothing.
// Other tests single out a size and show when it is renewed: at an update, only through
// checkBigButtonSize, or just once at the first call. The state is shared between tests, hence the
// reset in init.
class TestScale : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // A failing QCOMPARE returns only from this helper, so the caller has to ask
    // QTest::currentTestFailed before going on.
    static void confronta(bool tablet, double lato, QList<int> etichette, int popUpL, int popUpA, int grande,
                          int icona, int padding, int doppio, int altezza, int larghezza, int bordo, int sottile,
                          int colonne, int orizzontale)
    {
        QCOMPARE(Properties::isTablet(), tablet);
        QCOMPARE(Properties::getMinResolution(), lato);
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        QCOMPARE((QList<int>{Scale::getLittleLabelSize(), Scale::getMedLabelSize(), Scale::getBigLabelSize()}),
                 etichette);
        QCOMPARE(Scale::getPopUpWidth(), popUpL);
        QCOMPARE(Scale::getPopUpHeight(), popUpA);
        QCOMPARE(Scale::getBigButtonSize(), grande);
        QCOMPARE(Scale::getSizeIcona(), icona);
        QCOMPARE(Scale::getPadding(), padding);
        QCOMPARE(Scale::getDoublePadding(), doppio);
        QCOMPARE(Scale::getButtonHeight(), altezza);
        QCOMPARE(Scale::getLittleButtonWidth(), larghezza);
        QCOMPARE(Colors::getButtonStroke(), bordo);
        QCOMPARE(Colors::getButtonThinStroke(), sottile);
        QCOMPARE(Scale::getColumnNumber(), colonne);
        // Two rows, and below an action bar height of 0, are expected for every device in the
        // table, so they are not columns.
        QCOMPARE(Scale::getRowNumber(), 2);
        QCOMPARE(Scale::getHorizontalButtonSize(), orizzontale);
        QCOMPARE(Scale::getActionbarHeight(), 0);
    }

private slots:
    void init() { ambiente.azzera(); }

    // Every size for a device, after start-up and again after the display step
    // with the same size.
    void metriche_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<double>("lato");
        QTest::addColumn<QList<int>>("etichette");
        QTest::addColumn<int>("popUpL");
        QTest::addColumn<int>("popUpA");
        QTest::addColumn<int>("grande");
        QTest::addColumn<int>("icona");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("doppio");
        QTest::addColumn<int>("altezzaBottone");
        QTest::addColumn<int>("larghezzaBottone");
        QTest::addColumn<int>("bordo");
        QTest::addColumn<int>("sottile");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("orizzontale");

        // 720 * 0.98 = 705.6 gives 705, and half of that 352. The big button is 720 / 2 = 360 and
        // its icon 65% of it, 234. The button height is 50 times the factor 2, the width 1.3 times
        // the height.
        QTest::newRow("phone portrait 720x1280 at 320")
            << 320.0 << 720 << 1280 << false << 720.0 << QList<int>{30, 36, 44} << 705 << 352 << 360 << 234 << 4
            << 8 << 100 << 130 << 6 << 4 << 2 << 360;
        // Same sizes as in portrait, because they start from the shorter side and not from the
        // width.
        QTest::newRow("phone landscape 1280x720 at 320")
            << 320.0 << 1280 << 720 << false << 720.0 << QList<int>{30, 36, 44} << 705 << 352 << 360 << 234 << 4
            << 8 << 100 << 130 << 6 << 4 << 2 << 360;
        // Values are cut, not rounded: 15 * 1.5 = 22.5 gives the font 22, and 75 * 1.3 = 97.5
        // gives the width 97.
        QTest::newRow("small phone 480x800 at 240")
            << 240.0 << 480 << 800 << false << 480.0 << QList<int>{22, 27, 33} << 470 << 235 << 240 << 156 << 3
            << 6 << 75 << 97 << 4 << 3 << 2 << 240;
        QTest::newRow("phone 1080x1920 at 480")
            << 480.0 << 1080 << 1920 << false << 1080.0 << QList<int>{45, 54, 66} << 1058 << 529 << 540 << 351
            << 6 << 12 << 150 << 195 << 9 << 6 << 2 << 540;
        QTest::newRow("diagonal of exactly 6 inches is a phone")
            << 160.0 << 768 << 576 << false << 576.0 << QList<int>{15, 18, 22} << 564 << 282 << 288 << 187 << 2
            << 4 << 50 << 65 << 3 << 2 << 2 << 288;
        // A tablet splits the shorter side in three, 800 / 3 = 266, and its horizontal button
        // takes 47.5%, 380. The button height starts from 60: 60 * 1.5 = 90. The fonts fit the
        // phone's, already cut, times 1.8: 22 * 1.8 = 39.6 gives 39.
        QTest::newRow("tablet landscape 1280x800 at 213")
            << 213.0 << 1280 << 800 << true << 800.0 << QList<int>{39, 48, 59} << 784 << 392 << 266 << 172 << 3
            << 6 << 90 << 117 << 4 << 3 << 3 << 380;
        QTest::newRow("tablet portrait 800x1280 at 213")
            << 213.0 << 800 << 1280 << true << 800.0 << QList<int>{39, 48, 59} << 784 << 392 << 266 << 172 << 3
            << 6 << 90 << 117 << 4 << 3 << 3 << 380;
        // The medium font at factor 1 on a tablet is 32, not 32.4 or 33.
        QTest::newRow("tablet at factor 1, 1024x768 at 160")
            << 160.0 << 1024 << 768 << true << 768.0 << QList<int>{27, 32, 39} << 752 << 376 << 256 << 166 << 2
            << 4 << 60 << 78 << 4 << 3 << 3 << 364;
        // The outlines are one more than a phone's at 320, 7 and 5 instead of 6 and 4.
        QTest::newRow("tablet 1536x2048 at 320")
            << 320.0 << 1536 << 2048 << true << 1536.0 << QList<int>{54, 64, 79} << 1505 << 752 << 512 << 332
            << 4 << 8 << 120 << 156 << 7 << 5 << 3 << 729;
        // Density 0 is read as 80 with factor 0.5, so the 400 pixel diagonal is 5 inches, a phone,
        // and the button height is 50 * 0.5 = 25.
        QTest::newRow("unknown density, 240x320")
            << 0.0 << 240 << 320 << false << 240.0 << QList<int>{7, 9, 11} << 235 << 117 << 120 << 78 << 1 << 2
            << 25 << 32 << 1 << 1 << 2 << 120;
    }

    void metriche()
    {
        QFETCH(double, dpi);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(bool, tablet);
        QFETCH(double, lato);
        QFETCH(QList<int>, etichette);
        QFETCH(int, popUpL);
        QFETCH(int, popUpA);
        QFETCH(int, grande);
        QFETCH(int, icona);
        QFETCH(int, padding);
        QFETCH(int, doppio);
        QFETCH(int, altezzaBottone);
        QFETCH(int, larghezzaBottone);
        QFETCH(int, bordo);
        QFETCH(int, sottile);
        QFETCH(int, colonne);
        QFETCH(int, orizzontale);

        suDispositivo(dpi, larghezza, altezza);
        confronta(tablet, lato, etichette, popUpL, popUpA, grande, icona, padding, doppio, altezzaBottone,
                  larghezzaBottone, bordo, sottile, colonne, orizzontale);
        // Going on after a failure would blur which of the two steps produced the wrong size.
        if (QTest::currentTestFailed())
            return;

        Properties::aggiornaRisoluzione(QSize(larghezza, altezza));
        // Needed as a separate call, since the update above leaves the big button's side as it
        // was.
        Scale::checkBigButtonSize();
        confronta(tablet, lato, etichette, popUpL, popUpA, grande, icona, padding, doppio, altezzaBottone,
                  larghezzaBottone, bordo, sottile, colonne, orizzontale);
    }

    // 1000x1200 at 320 is about 4.9 inches, still a phone, so the new side is 1000 / 2 = 500. An
    // update works the icon out from the side stored at that time, so 500 * 0.65 = 325 shows up
    // one update later.
    void latoBottoneGrandeSoloDaCheck()
    {
        suDispositivo(320, 720, 1280);
        QCOMPARE(Scale::getBigButtonSize(), 360);

        Properties::aggiornaRisoluzione(QSize(1000, 1200));
        QCOMPARE(Scale::getPopUpWidth(), 980);
        QCOMPARE(Scale::getBigButtonSize(), 360);
        QCOMPARE(Scale::getSizeIcona(), 234);

        Scale::checkBigButtonSize();
        QCOMPARE(Scale::getBigButtonSize(), 500);
        // The icon side follows only at the next recomputation.
        QCOMPARE(Scale::getSizeIcona(), 234);
        Properties::aggiornaRisoluzione(QSize(1000, 1200));
        QCOMPARE(Scale::getSizeIcona(), 325);
    }

    void decisiDallaPrimaChiamata()
    {
        suDispositivo(320, 720, 1280);
        // Asking here fixes the grid at the phone's two columns and at 720 / 2 = 360, which the
        // end of the test relies on.
        QCOMPARE(Scale::getColumnNumber(), 2);
        QCOMPARE(Scale::getHorizontalButtonSize(), 360);

        // 2000x1500 at 320 is 7.8 inches: a tablet from now on.
        Properties::aggiornaRisoluzione(QSize(2000, 1500));
        // The fonts use the answer stored before this update...
        QCOMPARE(Scale::getMedLabelSize(), 36);
        QVERIFY(Properties::isTablet());
        // ...the buttons ask at the moment of the call...
        QCOMPARE(Scale::getButtonHeight(), 120);
        // ...and the grid stays as first decided.
        QCOMPARE(Scale::getColumnNumber(), 2);
        QCOMPARE(Scale::getHorizontalButtonSize(), 360);

        Properties::aggiornaRisoluzione(QSize(2000, 1500));
        // The second update finds the tablet answer stored by the isTablet call above, so the font
        // becomes 36 * 1.8 = 64.8, cut to 64.
        QCOMPARE(Scale::getMedLabelSize(), 64);
    }

    void etichetteSostituiteFinoAlRicalcolo()
    {
        suDispositivo(240, 480, 800);
        Scale::setMedLabelSize(20);
        // The written 20 comes back times the factor, 20 * 1.5 = 30. The update returns to the
        // base of 18, and 18 * 1.5 = 27.
        QCOMPARE(Scale::getMedLabelSize(), 30);
        Properties::aggiornaRisoluzione(QSize(480, 800));
        QCOMPARE(Scale::getMedLabelSize(), 27);
    }

    // A factor that is zero, negative or not finite counts as 0.5, the lowest one, hence 100 / 0.5
    // = 200 in every row.
    void riduzioneSenzaDivisionePerZero_data()
    {
        QTest::addColumn<double>("fattore");
        QTest::addColumn<int>("atteso");
        QTest::newRow("factor written as 0") << 0.0 << 200;
        QTest::newRow("negative factor") << -1.0 << 200;
        QTest::newRow("factor not a number") << std::numeric_limits<double>::quiet_NaN() << 200;
        // Plain division by infinity would give 0, so 200 shows that the factor is replaced before
        // dividing.
        QTest::newRow("infinite factor") << std::numeric_limits<double>::infinity() << 200;
    }

    void riduzioneSenzaDivisionePerZero()
    {
        QFETCH(double, fattore);
        QFETCH(int, atteso);
        Properties::setScaleFactor(fattore);
        QCOMPARE(Scale::getSizeDecrease(100), atteso);
    }

    // In C++ converting NaN or a double beyond the int range is undefined behaviour, so tronca has
    // to pick a definite result: 0 for NaN, otherwise the nearer int limit.
    void troncamento_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<int>("atteso");
        QTest::newRow("positive fraction") << 2.9 << 2;
        QTest::newRow("negative fraction goes toward zero") << -2.9 << -2;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("too large") << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("too small") << -1e12 << std::numeric_limits<int>::min();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
    }

    void troncamento()
    {
        QFETCH(double, valore);
        QFETCH(int, atteso);
        QCOMPARE(Scale::tronca(valore), atteso);
    }

    void notificaPerQml()
    {
        // Created before the device is set, because a spy records only the signals sent after its
        // construction.
        QSignalSpy spia(&Scale::getInstance(), &Scale::cambiata);
        QVERIFY(spia.isValid());
        suDispositivo(320, 720, 1280);
        QVERIFY(spia.count() >= 1);
        // Read by name through the meta-object, as QML does. A missing property gives an invalid
        // variant, which toInt turns into 0, so renaming one fails here.
        QCOMPARE(Scale::getInstance().property("padding").toInt(), 4);
        QCOMPARE(Scale::getInstance().property("sizeIcona").toInt(), 234);
        spia.clear();
        Properties::aggiornaRisoluzione(std::nullopt);
        QCOMPARE(spia.count(), 0);
    }
};

ORVAN_TEST(TestScale)
#include "tst_scale.moc"
