// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Dispositivo.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Orvan.h"
#include "properties/Colors.h"
#include "properties/Icone.h"
#include "properties/Scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <limits>

// Pins made-up device facts (system name, density, screen size) and checks what Properties, Icone,
// Scale and Colors derive from them. suDispositivo supplies the facts and has them read, while
// aggiornaRisoluzione brings in a new shown size. These classes are called statically and share
// their state, so init resets it before each test. The tablet answer is remembered once decided,
// which makes the order of calls matter in several tests. A second class follows the same facts
// through the start and display steps of the app object.
class TestProperties : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    // Scale factor, density class, icon folder and outline widths per density.
    void densita_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("fattore");
        QTest::addColumn<double>("classe");
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<int>("icona48");
        QTest::addColumn<int>("aumento100");
        QTest::addColumn<int>("riduzione100");
        QTest::addColumn<int>("bordo");
        QTest::addColumn<int>("bordoSottile");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // A density the platform cannot give is the lowest class: factor 0.5, class 120.
        QTest::newRow("unknown density 0") << 0.0 << 0.5 << 120.0 << "low/" << 48 << 50 << 200 << 1 << 1;
        QTest::newRow("negative density") << -100.0 << 0.5 << 120.0 << "low/" << 48 << 50 << 200 << 1 << 1;
        QTest::newRow("density not a number") << nan << 0.5 << 120.0 << "low/" << 48 << 50 << 200 << 1 << 1;
        // 39 / 160 is 0.24, which would round to a factor of 0, so the floor of 0.5 applies. The
        // outline of 1 fits a density read as 80, as in the unknown rows: 3 * 80 / 160 = 1.5, cut
        // to 1.
        QTest::newRow("39, below every class") << 39.0 << 0.5 << 120.0 << "low/" << 48 << 50 << 200 << 1 << 1;
        // The first density whose factor rounds to 0.5 by itself, so it is used as it is: 3 * 40 /
        // 160 = 0.75 and 2 * 40 / 160 = 0.5 are both cut to 0.
        QTest::newRow("40, bottom of the half class") << 40.0 << 0.5 << 120.0 << "low/" << 48 << 50 << 200 << 0 << 0;
        QTest::newRow("119 halves sizes") << 119.0 << 0.5 << 120.0 << "low/" << 48 << 50 << 200 << 2 << 1;
        // 120 and 160 share the factor 1 but not the class, so the class cannot be computed as 160
        // times the factor.
        QTest::newRow("120") << 120.0 << 1.0 << 120.0 << "low/" << 48 << 100 << 100 << 2 << 1;
        QTest::newRow("160") << 160.0 << 1.0 << 160.0 << "low/" << 48 << 100 << 100 << 3 << 2;
        QTest::newRow("199") << 199.0 << 1.0 << 160.0 << "low/" << 48 << 100 << 100 << 3 << 2;
        // The factor is dpi / 160 rounded to the nearest half: 200 / 160 = 1.25 lies halfway and
        // goes up to 1.5, while 199 stays at 1. The reduction divides and cuts, so 100 / 1.5 gives
        // 66.
        QTest::newRow("200, the half rounds up") << 200.0 << 1.5 << 240.0 << "med/" << 72 << 150 << 66 << 3 << 2;
        QTest::newRow("213") << 213.0 << 1.5 << 240.0 << "med/" << 72 << 150 << 66 << 3 << 2;
        // Outlines follow the raw density, not the rounded factor: 3 * 240 / 160 = 4.5 gives 4,
        // while 279, with the same factor and class, gives 5.
        QTest::newRow("240") << 240.0 << 1.5 << 240.0 << "med/" << 72 << 150 << 66 << 4 << 3;
        QTest::newRow("279") << 279.0 << 1.5 << 240.0 << "med/" << 72 << 150 << 66 << 5 << 3;
        QTest::newRow("280") << 280.0 << 2.0 << 320.0 << "high/" << 96 << 200 << 50 << 5 << 3;
        QTest::newRow("320") << 320.0 << 2.0 << 320.0 << "high/" << 96 << 200 << 50 << 6 << 4;
        // 440 / 160 = 2.75 rounds up to 3 and takes class 480, yet the outline is 3 * 2.75 = 8.25,
        // cut to 8, not the 9 of a real 480.
        QTest::newRow("440") << 440.0 << 3.0 << 480.0 << "high/" << 96 << 300 << 33 << 8 << 5;
        QTest::newRow("480 triples sizes, icons stay at twice") << 480.0 << 3.0 << 480.0 << "high/" << 96 << 300 << 33 << 9 << 6;
        QTest::newRow("640") << 640.0 << 4.0 << 640.0 << "high/" << 96 << 400 << 25 << 12 << 8;
    }

    void densita()
    {
        // QFETCH looks a column up by the variable's name and type, so these lines and the
        // addColumn calls have to change together.
        QFETCH(double, dpi);
        QFETCH(double, fattore);
        QFETCH(double, classe);
        QFETCH(QString, cartella);
        QFETCH(int, icona48);
        QFETCH(int, aumento100);
        QFETCH(int, riduzione100);
        QFETCH(int, bordo);
        QFETCH(int, bordoSottile);

        // Small enough to be a phone at every density.
        suDispositivo(dpi, 100, 100);

        // The widths below hold only for a phone, since a tablet's outlines are one wider. The
        // 100x100 screen has a diagonal of 141 pixels, at most 3.5 inches in this table.
        QVERIFY(!Properties::isTablet());
        QCOMPARE(Properties::getScaleFactor(), fattore);
        QCOMPARE(Properties::getDpiClass(), classe);
        QCOMPARE(Icone::getCartellaIcona(), cartella);
        QCOMPARE(Icone::getDimensione(Icone::ICONA_MEDIA), icona48);
        QCOMPARE(Scale::getSizeIncrease(100), aumento100);
        QCOMPARE(Scale::getSizeDecrease(100), riduzione100);
        QCOMPARE(Colors::getButtonStroke(), bordo);
        QCOMPARE(Colors::getButtonThinStroke(), bordoSottile);
    }

    void sistemaOperativo_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("minuscolo");
        QTest::addColumn<bool>("android");
        QTest::addColumn<bool>("ios");

        QTest::newRow("Android") << "Android 13" << "android 13" << true << false;
        // This name contains neither "android" nor "linux", so it has to be recognised by itself.
        QTest::newRow("custom Android build") << "CyanogenMod 11" << "cyanogenmod 11" << true << false;
        QTest::newRow("Linux kernel name") << "Linux 3.4.0" << "linux 3.4.0" << true << false;
        QTest::newRow("iOS") << "iOS 16.1" << "ios 16.1" << false << true;
        // In lower case "iphone os", "ipados" and "ipod touch" do not contain "ios", so a search
        // for that word alone would miss these three rows.
        QTest::newRow("iPhone") << "iPhone OS 6" << "iphone os 6" << false << true;
        QTest::newRow("iPad") << "iPadOS 17" << "ipados 17" << false << true;
        QTest::newRow("iPod") << "iPod touch" << "ipod touch" << false << true;
        QTest::newRow("neither") << "Windows 11" << "windows 11" << false << false;
        QTest::newRow("empty") << "" << "" << false << false;
    }

    void sistemaOperativo()
    {
        QFETCH(QString, os);
        QFETCH(QString, minuscolo);
        QFETCH(bool, android);
        QFETCH(bool, ios);

        suDispositivo(160, 320, 480, os);
        QCOMPARE(Properties::getOs(), minuscolo);
        QCOMPARE(Properties::isAndroid(), android);
        QCOMPARE(Properties::isIos(), ios);
    }

    void tablet_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<bool>("tablet");

        QTest::newRow("1280x800 at 213, 7.09 inches") << 213.0 << 1280 << 800 << true;
        QTest::newRow("720x1280 at 320, 4.59 inches") << 320.0 << 720 << 1280 << false;
        // The diagonal of 768x576 is 960 pixels, and 960 / 160 is exactly 6. The limit itself is
        // excluded; a width of 770 gives 961.6 pixels, about 6.01 inches.
        QTest::newRow("exactly 6 inches is not a tablet") << 160.0 << 768 << 576 << false;
        QTest::newRow("just over 6 inches") << 160.0 << 770 << 576 << true;
        // Read at the lowest class's density instead of dividing by zero.
        QTest::newRow("unknown density, 480x800 read at 80") << 0.0 << 480 << 800 << true;
        // At 80 dots per inch the 400 pixel diagonal is 5 inches, while the 933 pixels of the row
        // above are about 11.7.
        QTest::newRow("unknown density, 240x320 read at 80") << 0.0 << 240 << 320 << false;
        QTest::newRow("no screen size") << 160.0 << 0 << 0 << false;
    }

    void tablet()
    {
        QFETCH(double, dpi);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(bool, tablet);

        suDispositivo(dpi, larghezza, altezza);
        QCOMPARE(Properties::isTablet(), tablet);
        // Asked after isTablet, the call that decides, so the remembered answer has to agree with
        // it.
        QCOMPARE(Properties::getTabletMemorizzato(), tablet);
    }

    // 480x640 at 213 is 800 pixels, about 3.8 inches, so a fresh decision would say phone. The
    // outline of 4, where a phone has 3, shows that the widths use the old answer too.
    void tabletDecisoUnaVoltaFinoAlNuovoFormato()
    {
        suDispositivo(213, 1280, 800);
        QVERIFY(Properties::isTablet());
        QCOMPARE(Colors::getButtonStroke(), 4);

        // Reading the facts again keeps the answer already decided...
        suDispositivo(213, 480, 640);
        QCOMPARE(Properties::getResX(), 480);
        QVERIFY(Properties::isTablet());
        QCOMPARE(Colors::getButtonStroke(), 4);

        // ...until a new shown size clears it.
        Properties::aggiornaRisoluzione(QSize(480, 640));
        QVERIFY(!Properties::isTablet());
    }

    // The update clears the answer, then only the source changes and nothing reads the facts
    // again. 1509 pixels are 7.1 inches at 213 but 4.7 at 320, so the phone answer shows that the
    // density is taken from the source when deciding.
    void tabletLeggeLaDensitaDelMomento()
    {
        suDispositivo(213, 1280, 800);
        Properties::aggiornaRisoluzione(QSize(1280, 800));
        FontiDispositivo::fissa(DatiDispositivo{QStringLiteral("android"), 320, 1280, 800});
        QVERIFY(!Properties::isTablet());
    }

    void senzaAreaNienteCambia_data()
    {
        QTest::addColumn<std::optional<QSize>>("area");
        QTest::newRow("no area") << std::optional<QSize>();
        // A default QSize is -1 by -1: the optional holds a value, yet the size is not valid and
        // must be ignored like a missing one.
        QTest::newRow("size of a window not laid out") << std::optional<QSize>(QSize());
    }

    void senzaAreaNienteCambia()
    {
        QFETCH(std::optional<QSize>, area);

        suDispositivo(213, 1280, 800);
        QVERIFY(Properties::isTablet());
        // A new decision would now say phone: only a cleared mark would show it.
        FontiDispositivo::fissa(DatiDispositivo{QStringLiteral("android"), 1000, 1280, 800});

        Properties::aggiornaRisoluzione(area);

        QCOMPARE(Properties::getResX(), 1280);
        QCOMPARE(Properties::getResY(), 800);
        // These three belong to the old area: 784 is 98% of the shorter side 800, and 48 is the
        // medium font of a tablet at factor 1.5, where a phone has 27.
        QCOMPARE(Properties::getMinResolution(), 800.0);
        QCOMPARE(Scale::getPopUpWidth(), 784);
        QCOMPARE(Scale::getMedLabelSize(), 48);
        QVERIFY(Properties::isTablet());
    }

    void areaMostrata()
    {
        suDispositivo(320, 720, 1280);
        Properties::aggiornaRisoluzione(QSize(1280, 700));
        QCOMPARE(Properties::getResX(), 1280);
        QCOMPARE(Properties::getResY(), 700);
        // The shorter side is now the height, so the popup is 700 * 0.98 = 686.
        QCOMPARE(Properties::getMinResolution(), 700.0);
        QCOMPARE(Scale::getPopUpWidth(), 686);
        QVERIFY(!Properties::isPortrait());

        Properties::aggiornaRisoluzione(QSize(480, 800));
        QVERIFY(Properties::isPortrait());
        // isPortrait measures the remembered area again.
        Properties::setResX(2000);
        QVERIFY(Properties::isPortrait());
        QCOMPARE(Properties::getResX(), 480);
    }

    // The setters store a value and leave what depends on it alone: the popup stays at 320 * 0.98
    // = 313.6, cut to 313, even though the shorter side was written as 1000.
    void scrittureDiretteNonRicalcolano()
    {
        suDispositivo(160, 320, 480);
        Properties::setDpi(480);
        Properties::setMinResolution(1000);
        QCOMPARE(Properties::getScaleFactor(), 1.0);
        QCOMPARE(Properties::getDpiClass(), 160.0);
        QCOMPARE(Scale::getPopUpWidth(), 313);
        QCOMPARE(Colors::getButtonStroke(), 3);

        // The derived facts follow the stored ones only when asked to.
        Properties::calculateProperties();
        // The outline uses the written density, 3 * 480 / 160 = 9, but the shorter side is worked
        // out again from 320x480, so the written 1000 is lost.
        QCOMPARE(Colors::getButtonStroke(), 9);
        QCOMPARE(Properties::getMinResolution(), 320.0);
    }

    // Pins no facts, so it needs the reset to have dropped those of earlier tests, and a running
    // QGuiApplication with a screen.
    void fonteDellaPiattaforma()
    {
        const QScreen *schermo = QGuiApplication::primaryScreen();
        QVERIFY(schermo);
        const DatiDispositivo dati = FontiDispositivo::leggi();
        QCOMPARE(dati.larghezza, schermo->size().width());
        QCOMPARE(dati.altezza, schermo->size().height());
        QCOMPARE(dati.dpi, schermo->physicalDotsPerInch());
        QVERIFY(!dati.os.isEmpty());

        Properties::checkProperties();
        QCOMPARE(Properties::getResX(), schermo->size().width());
        QCOMPARE(Properties::getOs(), dati.os.toLower());
    }
};

// The app object reads the device at initialisation and the shown size on display.
class TestAvvioMetriche : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        // Pinned after the reset and before an Orvan initialises, since inizializza reads these
        // facts.
        FontiDispositivo::fissa(DatiDispositivo{QStringLiteral("Android 13"), 320, 720, 1280});
    }

    void inizializzazionePoiDisplay()
    {
        Orvan app;
        app.inizializza();
        QCOMPARE(Properties::getResX(), 720);
        QCOMPARE(Properties::getScaleFactor(), 2.0);
        QCOMPARE(Scale::getBigButtonSize(), 360);

        app.suDisplay(400, 600);
        QCOMPARE(Properties::getResX(), 400);
        QCOMPARE(Properties::getMinResolution(), 400.0);
        // A phone splits the shorter side in two: 720 / 2 = 360 before, 400 / 2 = 200 now.
        // suDisplay renews the big button as well, which aggiornaRisoluzione alone does not do.
        QCOMPARE(Scale::getBigButtonSize(), 200);
    }

    void displayPoiInizializzazione()
    {
        Orvan app;
        app.suDisplay(400, 600);
        app.inizializza();
        // The later one decides: the full screen again.
        QCOMPARE(Properties::getResX(), 720);
        QCOMPARE(Properties::getMinResolution(), 720.0);
    }
};

// The .moc include below is needed because the Q_OBJECT classes are declared in a .cpp file.
ORVAN_TEST(TestProperties)
ORVAN_TEST(TestAvvioMetriche)
#include "tst_properties.moc"
