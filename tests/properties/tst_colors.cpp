// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Dispositivo.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Orvan.h"
#include "properties/Colors.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <memory>

// Checks the colour palettes, the theme in force and the notices of its changes, first through the
// static functions of Colors and its one instance, then through QML bindings. A test with a _data
// twin runs once per row, and QFETCH reads the columns by name. The theme lives in Colors and not
// in the test object, so what one row sets would still be there for the next without the reset in
// init(). The last test builds a small QML object and watches which changes reach it.
class TestColors : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Runs before each test function and each data row. The rows count on it: "foreground changed"
    // leaves red behind, and the next row expects blue to be the current colour again.
    void init() { ambiente.azzera(); }

    // The colours as the pickers offer them, each by its value.
    void tavolozze_data()
    {
        QTest::addColumn<QList<quint32>>("tavolozza");
        QTest::addColumn<QList<quint32>>("attesa");
        QTest::newRow("backgrounds") << Colors::getBackgrounds()
                                     << QList<quint32>{0x020202, 0x282828, 0x919191, 0x000D47, 0x520300};
        QTest::newRow("foregrounds") << Colors::getForegrounds()
                                     << QList<quint32>{0x00A8FF, 0x00FFD2, 0x06FF00, 0xFCFF00, 0xFE9C0A,
                                                       0xFFDFA8, 0xFFF094, 0xFF1F1F, 0xE72336, 0xFFA8C1,
                                                       0xFD3DED, 0x000D47, 0x020202, 0x520300};
        // 0x919191, offered among the backgrounds, is left out of this list, while 0xDDDDDD and
        // 0xFFFFFF appear in this row alone.
        QTest::newRow("all colours but medium grey")
            << Colors::getColors()
            << QList<quint32>{0x020202, 0x282828, 0xDDDDDD, 0xFFFFFF, 0x000D47, 0x00A8FF,
                              0x00FFD2, 0x06FF00, 0xFCFF00, 0xFE9C0A, 0xFFDFA8, 0xFFF094,
                              0xFF1F1F, 0xE72336, 0xFFA8C1, 0xFD3DED, 0x520300};
    }

    void tavolozze()
    {
        QFETCH(QList<quint32>, tavolozza);
        QFETCH(QList<quint32>, attesa);
        // Comparing two QLists looks at length and position too, so a palette with the right
        // colours in another order fails.
        QCOMPARE(tavolozza, attesa);
        // 0 means "no colour stored": no palette may offer it.
        QVERIFY(!tavolozza.contains(0u));
    }

    void tavolozzaNuovaAdOgniChiamata()
    {
        // The caller's list is emptied and the palette asked for again: the 14 entries of the
        // "foregrounds" row have to come back whole.
        QList<quint32> l = Colors::getForegrounds();
        l.clear();
        QCOMPARE(Colors::getForegrounds().size(), 14);
    }

    void temaIniziale()
    {
        QCOMPARE(Colors::getForeground(), Colors::COLOR_BLUE);
        QCOMPARE(Colors::getBackground(), Colors::COLOR_DARK_GREY);
        QCOMPARE(Colors::getTextBackground(), Colors::COLOR_LIGHT_GREY);
        QCOMPARE(Colors::getLabelColor(), Colors::COLOR_WHITE);
        QCOMPARE(Colors::getButtonStroke(), 4);
        QCOMPARE(Colors::getButtonThinStroke(), 2);
        QCOMPARE(Colors::getColoreForeground(), QColor(QStringLiteral("#00a8ff")));
    }

    void notifiche_data()
    {
        QTest::addColumn<QString>("proprieta");
        // Picks the way of writing: "notifica" goes through cambiaForeground() or
        // cambiaBackground(), "silenzioso" through the set functions, "proprieta" through
        // setProperty().
        QTest::addColumn<QString>("modo");
        QTest::addColumn<quint32>("nuovo");
        QTest::addColumn<int>("avvisi");

        QTest::newRow("foreground changed") << "foreground" << "notifica" << Colors::COLOR_RED << 1;
        QTest::newRow("foreground set to what it is") << "foreground" << "notifica" << Colors::COLOR_BLUE << 0;
        QTest::newRow("foreground written from QML") << "foreground" << "proprieta" << Colors::COLOR_RED << 1;
        QTest::newRow("foreground set silently") << "foreground" << "silenzioso" << Colors::COLOR_RED << 0;
        QTest::newRow("background changed") << "background" << "notifica" << Colors::COLOR_BORDEAUX << 1;
        QTest::newRow("background set to what it is") << "background" << "notifica" << Colors::COLOR_DARK_GREY
                                                      << 0;
        QTest::newRow("background written from QML") << "background" << "proprieta" << Colors::COLOR_BLACK << 1;
        QTest::newRow("background set silently") << "background" << "silenzioso" << Colors::COLOR_BLACK << 0;
    }

    void notifiche()
    {
        QFETCH(QString, proprieta);
        QFETCH(QString, modo);
        QFETCH(quint32, nuovo);
        QFETCH(int, avvisi);

        Colors &c = Colors::getInstance();
        const bool primo = proprieta == QLatin1String("foreground");
        // The spies are made before the change, as they record only what is emitted once they are
        // connected.
        QSignalSpy generale(&c, &Colors::proprietaCambiata);
        QSignalSpy suo(&c, primo ? &Colors::foregroundCambiato : &Colors::backgroundCambiato);
        QSignalSpy altro(&c, primo ? &Colors::backgroundCambiato : &Colors::foregroundCambiato);
        // A spy that failed to connect would stay at 0, and the rows that expect no signal would
        // pass for nothing.
        QVERIFY(generale.isValid());
        QVERIFY(suo.isValid());
        QVERIFY(altro.isValid());
        const quint32 vecchio = primo ? Colors::getForeground() : Colors::getBackground();

        // setProperty() answers true only for a declared property that took the value; with an
        // unknown name it would add a dynamic property and answer false.
        if (modo == QLatin1String("proprieta"))
            QVERIFY(c.setProperty(qPrintable(proprieta), nuovo));
        else if (modo == QLatin1String("silenzioso"))
            primo ? Colors::setForeground(nuovo) : Colors::setBackground(nuovo);
        else
            primo ? Colors::cambiaForeground(nuovo) : Colors::cambiaBackground(nuovo);

        QCOMPARE(primo ? Colors::getForeground() : Colors::getBackground(), nuovo);
        QCOMPARE(c.property(qPrintable(proprieta)).value<quint32>(), nuovo);
        QCOMPARE(suo.count(), avvisi);
        QCOMPARE(altro.count(), 0);
        QCOMPARE(generale.count(), avvisi);
        // The general signal carries the property's name, the old value and the new one: for the
        // first row "foreground", blue, red. takeFirst() removes the notice from the spy, so it
        // comes after the counts, and it needs a list that isn't empty.
        if (avvisi == 1) {
            const QList<QVariant> avviso = generale.takeFirst();
            QCOMPARE(avviso.at(0).toString(), proprieta);
            QCOMPARE(avviso.at(1).value<quint32>(), vecchio);
            QCOMPARE(avviso.at(2).value<quint32>(), nuovo);
        }
    }

    void bordiTroncati_data()
    {
        QTest::addColumn<double>("larghezza");
        QTest::addColumn<int>("attesa");
        QTest::newRow("fraction dropped") << 3.7 << 3;
        QTest::newRow("whole") << 2.0 << 2;
        // Rounding down would give -2 here; the fraction is dropped instead, so -1.5 becomes -1.
        QTest::newRow("negative toward zero") << -1.5 << -1;
        // Converting NaN to int is undefined in C++, so this row fixes the result at 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }

    void bordiTroncati()
    {
        QFETCH(double, larghezza);
        QFETCH(int, attesa);
        Colors::setButtonStroke(larghezza);
        Colors::setButtonThinStroke(larghezza);
        QCOMPARE(Colors::getButtonStroke(), attesa);
        QCOMPARE(Colors::getButtonThinStroke(), attesa);
    }

    // What is on screen follows a notifying change at once and keeps its
    // colour after a silent one; what is made afterwards reads the new colour.
    void legamiQml()
    {
        Orvan app;
        QQmlEngine motore;
        Orvan::preparaMotore(motore);
        QQmlComponent componente(&motore);
        componente.setData("import QtQuick\nimport Orvan\n"
                           "QtObject { property color primo: Colors.coloreForeground;"
                           " property color sfondo: Colors.coloreBackground;"
                           " property int spazio: Misure.padding }",
                           QUrl());
        // create() hands the object to the caller. Declared after the engine and the component, it
        // is destroyed before them.
        std::unique_ptr<QObject> aSchermo(componente.create());
        QVERIFY2(aSchermo, qPrintable(componente.errorString()));
        QCOMPARE(aSchermo->property("primo").value<QColor>(), Colors::colore(Colors::COLOR_BLUE));
        QCOMPARE(aSchermo->property("spazio").toInt(), 2);

        // No event loop runs between the change and the check: the signal re-evaluates the binding
        // directly.
        Colors::cambiaBackground(Colors::COLOR_BORDEAUX);
        QCOMPARE(aSchermo->property("sfondo").value<QColor>(), QColor(QStringLiteral("#520300")));

        // With no signal the binding isn't evaluated again, so the object on screen stays blue,
        // while the one created next reads green.
        Colors::setForeground(Colors::COLOR_GREEN);
        QCOMPARE(aSchermo->property("primo").value<QColor>(), Colors::colore(Colors::COLOR_BLUE));
        std::unique_ptr<QObject> nuovo(componente.create());
        QCOMPARE(nuovo->property("primo").value<QColor>(), Colors::colore(Colors::COLOR_GREEN));

        // The silent change has not broken the first object's binding: the next notice takes it
        // from blue straight to red.
        Colors::cambiaForeground(Colors::COLOR_RED);
        QCOMPARE(aSchermo->property("primo").value<QColor>(), QColor(QStringLiteral("#ff1f1f")));

        // The spacing follows the device in the same way, from 2 at the start to 4, without the
        // object being made again.
        suDispositivo(320, 720, 1280);
        QCOMPARE(aSchermo->property("spazio").toInt(), 4);
    }
};

ORVAN_TEST(TestColors)
#include "tst_colors.moc"
