// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "properties/Icone.h"

#include <QTest>
#include <limits>

// Checks which image file an icon request resolves to as the scale factor changes. Each row sets
// the factor through static Icone calls, then asks for the path of a name and a nominal size.
// Because that state is shared, init resets the environment before every test, and the last test
// relies on that reset to see the default factor.
class TestIcone : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void percorso_data()
    {
        QTest::addColumn<double>("fattore");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("dimensione");
        QTest::addColumn<QString>("percorso");

        // Action-bar icons end in the density index, never in 28.
        QTest::newRow("action bar at 1") << 1.0 << "delete" << 28 << "assets/icons/low/delete1.png";
        // The suffix 1, 2 or 3 goes with the folder low, med or high, so 1.5 gives delete2 and not
        // a file named after 28 * 1.5 = 42.
        QTest::newRow("action bar at 1.5, the party row's delete icon") << 1.5 << "delete" << 28
                                                                          << "assets/icons/med/delete2.png";
        QTest::newRow("action bar at 2") << 2.0 << "delete" << 28 << "assets/icons/high/delete3.png";
        QTest::newRow("action bar at 3 uses the top folder") << 3.0 << "delete" << 28
                                                             << "assets/icons/high/delete3.png";
        // Below 1 the side is not reduced: there is no 24 pixel variant to ask for, only the 48
        // one.
        QTest::newRow("medium at 0.5 unscaled from low") << 0.5 << "nota" << 48 << "assets/icons/low/nota48.png";
        QTest::newRow("medium at 1") << 1.0 << "nota" << 48 << "assets/icons/low/nota48.png";
        QTest::newRow("medium at 1.5") << 1.5 << "nota" << 48 << "assets/icons/med/nota72.png";
        QTest::newRow("medium at 2") << 2.0 << "nota" << 48 << "assets/icons/high/nota96.png";
        // The side grows with the factor only up to 2: 48 * 2.5 would be 120, but the path keeps
        // 96.
        QTest::newRow("medium at 2.5 stays at twice") << 2.5 << "nota" << 48 << "assets/icons/high/nota96.png";
        QTest::newRow("small at 1.5") << 1.5 << "x" << 24 << "assets/icons/med/x36.png";
        QTest::newRow("large at 1.5") << 1.5 << "x" << 64 << "assets/icons/med/x96.png";
        QTest::newRow("big buttons at 1") << 1.0 << "agenda" << 128 << "assets/icons/low/agenda128.png";
        QTest::newRow("big buttons at 1.5") << 1.5 << "agenda" << 128 << "assets/icons/med/agenda192.png";
        QTest::newRow("big buttons at 2") << 2.0 << "agenda" << 128 << "assets/icons/high/agenda256.png";
        // NaN compares false with every number, so it still has to end in a definite folder and
        // size.
        QTest::newRow("factor not a number counts as 1")
            << std::numeric_limits<double>::quiet_NaN() << "nota" << 48 << "assets/icons/low/nota48.png";
    }

    void percorso()
    {
        QFETCH(double, fattore);
        QFETCH(QString, nome);
        QFETCH(int, dimensione);
        QFETCH(QString, percorso);

        Icone::setScaleFactor(fattore);
        QCOMPARE(Icone::getPercorsoIcona(nome, dimensione), percorso);
    }

    // Sets no factor on purpose: the value read here is the one left by the reset.
    void primaDiOgniLettura()
    {
        QCOMPARE(Icone::getScaleFactor(), 1.0);
        QCOMPARE(Icone::getPercorsoIcona(QStringLiteral("nota"), Icone::ICONA_MEDIA),
                 QStringLiteral("assets/icons/low/nota48.png"));
    }
};

ORVAN_TEST(TestIcone)
#include "tst_icone.moc"
