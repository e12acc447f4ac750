// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "properties/ColorPickerPopUp.h"
#include "properties/ColorPickerPopUpBackgrounds.h"
#include "properties/ColorPickerPopUpForeground.h"
#include "properties/Colors.h"

#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <memory>

namespace {
// Passed through the data tables as int, the type of their "tipo" column. Tutti has no case of its
// own in nuovo and takes the default branch, the base picker.
enum Tipo { Tutti, Primo, Sfondi };

std::unique_ptr<ColorPickerPopUp> nuovo(int tipo)
{
    switch (tipo) {
    case Primo:
        return std::make_unique<ColorPickerPopUpForeground>();
    case Sfondi:
        return std::make_unique<ColorPickerPopUpBackgrounds>();
    default:
        return std::make_unique<ColorPickerPopUp>();
    }
}

// The width is set before filling because the side of the squares comes from it, a quarter of the
// width rounded down: 200 gives 50.
std::unique_ptr<ColorPickerPopUp> riempito(int tipo, int larghezza)
{
    auto p = nuovo(tipo);
    p->setLarghezza(larghezza);
    p->riempiColori();
    return p;
}
} // namespace

// The pickers' palettes, their squares and how a touch becomes a colour.
class TestColorPicker : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void palette_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<quint32>>("attesa");
        // The expected lists come from Colors itself, so these rows check which palette each
        // picker takes and its order; the counts in the row names are not checked on their own.
        QTest::newRow("tutti i colori: 17, per l'agenda") << int(Tutti) << Colors::getColors();
        QTest::newRow("primo piano: 14") << int(Primo) << Colors::getForegrounds();
        QTest::newRow("sfondi: 5") << int(Sfondi) << Colors::getBackgrounds();
    }
    void palette()
    {
        QFETCH(int, tipo);
        QFETCH(QList<quint32>, attesa);
        auto p = riempito(tipo, 200);
        QCOMPARE(p->getColori(), attesa);
        QCOMPARE(p->getQuadrati().size(), attesa.size());
        QCOMPARE(p->getQuadratiQml().size(), attesa.size());
    }

    // Each square sits in its cell with a margin of 2 on every side.
    void quadrati_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QRect>("atteso");
        QTest::addColumn<int>("altezza");
        // With side l, square i sits in column i % 4 and row i / 4; its corner is 2 inside the
        // cell and its edge is l - 4. The height is the number of started rows times l, so 5
        // colours at side 50 take 100.
        QTest::newRow("primo quadrato") << int(Sfondi) << 200 << 0 << QRect(2, 2, 46, 46) << 100;
        QTest::newRow("quarta colonna") << int(Sfondi) << 200 << 3 << QRect(152, 2, 46, 46) << 100;
        QTest::newRow("quinto: seconda riga, prima colonna") << int(Sfondi) << 200 << 4 << QRect(2, 52, 46, 46) << 100;
        // 203 / 4 is 50, and index 16 falls in column 0 of row 4, so y is 4 * 50 + 2 = 202.
        // Seventeen colours start five rows, 250 high.
        QTest::newRow("larghezza non multipla di 4: lato troncato") << int(Tutti) << 203 << 16 << QRect(2, 202, 46, 46) << 250;
        // Index 13 is column 1 of row 3 at side 100, which gives x 102 and y 302; the half-filled
        // fourth row counts whole in the height.
        QTest::newRow("14 colori: quarta riga a metà") << int(Primo) << 400 << 13 << QRect(102, 302, 96, 96) << 400;
    }
    void quadrati()
    {
        QFETCH(int, tipo);
        QFETCH(int, larghezza);
        QFETCH(int, indice);
        QFETCH(QRect, atteso);
        QFETCH(int, altezza);
        auto p = riempito(tipo, larghezza);
        QCOMPARE(p->getQuadrati().at(indice), atteso);
        QCOMPARE(p->getAltezza(), altezza);
        // QML gets the same square as a map, with one "lato" for both dimensions and the colour
        // already a QColor.
        const QVariantMap q = p->getQuadratiQml().at(indice).toMap();
        QCOMPARE(q.value(QStringLiteral("x")).toInt(), atteso.x());
        QCOMPARE(q.value(QStringLiteral("lato")).toInt(), atteso.width());
        QCOMPARE(q.value(QStringLiteral("colore")).value<QColor>(), Colors::colore(p->getColori().at(indice)));
    }

    void tocco_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<quint32>("atteso");
        // Backgrounds at 200: side 50; black, dark grey, medium grey, dark blue / bordeaux.
        QTest::newRow("primo quadrato") << int(Sfondi) << 200 << 10 << 10 << Colors::COLOR_BLACK;
        // The touch maps to (y / side) * 4 + x / side, margins included: 50 / 50 is column 1 and
        // 49 / 50 is row 0, so index 1.
        QTest::newRow("margine fra due quadrati: la cella decide") << int(Sfondi) << 200 << 50 << 49 << Colors::COLOR_DARK_GREY;
        QTest::newRow("quarta colonna") << int(Sfondi) << 200 << 199 << 0 << Colors::COLOR_DARK_BLUE;
        QTest::newRow("quinto colore, seconda riga") << int(Sfondi) << 200 << 0 << 50 << Colors::COLOR_BORDEAUX;
        // Column 2 of row 1 gives index 6, past the last of five colours, so it is brought back to
        // index 4.
        QTest::newRow("parte vuota della seconda riga: l'ultimo") << int(Sfondi) << 200 << 120 << 70 << Colors::COLOR_BORDEAUX;
        QTest::newRow("sotto la griglia: l'ultimo") << int(Sfondi) << 200 << 10 << 5000 << Colors::COLOR_BORDEAUX;
        // 203 wide: side 50, a strip of 3 right of the fourth column.
        QTest::newRow("striscia a destra: prima colonna della riga dopo") << int(Tutti) << 203 << 201 << 10 << Colors::COLOR_DARK_BLUE;
        QTest::newRow("striscia a destra dell'ultima riga: l'ultimo") << int(Tutti) << 203 << 201 << 210 << Colors::COLOR_BORDEAUX;
        QTest::newRow("agenda: parte vuota dell'ultima riga") << int(Tutti) << 200 << 180 << 210 << Colors::COLOR_BORDEAUX;
        QTest::newRow("primo piano: ottavo, il rosso") << int(Primo) << 200 << 160 << 60 << Colors::COLOR_RED;
        // A width of 3 gives side 0, which cannot be divided by, so the first colour is returned
        // whatever the touch.
        QTest::newRow("lato 0: ogni tocco dà il primo") << int(Sfondi) << 3 << 2 << 2 << Colors::COLOR_BLACK;
        QTest::newRow("lato 0, tocco lontano: il primo") << int(Tutti) << 0 << 900 << 900 << Colors::COLOR_BLACK;
        QTest::newRow("a sinistra della griglia: bordo") << int(Sfondi) << 200 << -120 << 10 << Colors::COLOR_BLACK;
        // Each coordinate is raised to 0 on its own: y becomes row 0 and x 60 keeps column 1.
        // Limiting only the final index would give the first colour instead of the second.
        QTest::newRow("sopra la griglia: bordo") << int(Sfondi) << 200 << 60 << -300 << Colors::COLOR_DARK_GREY;
        QTest::newRow("coordinate estreme") << int(Tutti) << 200 << std::numeric_limits<int>::max()
                                            << std::numeric_limits<int>::max() << Colors::COLOR_BORDEAUX;
    }
    void tocco()
    {
        QFETCH(int, tipo);
        QFETCH(int, larghezza);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(quint32, atteso);
        auto p = riempito(tipo, larghezza);
        // Attached after the filling, so that the single signal expected below is the one from the
        // touch.
        QSignalSpy spia(p.get(), &ColorPickerPopUp::selectedColorCambiato);
        QVERIFY(spia.isValid());
        QCOMPARE(p->getColor(x, y), atteso);
        QCOMPARE(p->getSelectedColor(), atteso);
        QCOMPARE(spia.size(), 1);
    }

    // With no palette there is nothing to index, so a touch must return the initial 0xFFFFFF and
    // not read an empty list.
    void primaDiRiempirsi()
    {
        ColorPickerPopUp p;
        QCOMPARE(p.getSelectedColor(), 0xFFFFFFu);
        QCOMPARE(p.getColor(10, 10), 0xFFFFFFu);
        QVERIFY(p.getQuadrati().isEmpty());
    }

    // Each picker keeps its own side: the one filled last does not decide
    // how the other maps its touches.
    void latoProprio()
    {
        auto stretto = riempito(Sfondi, 100); // side 25
        auto largo = riempito(Primo, 400);    // side 100
        QCOMPARE(stretto->getLato(), 25);
        QCOMPARE(largo->getLato(), 100);
        // The same x of 30 is column 1 at side 25 and column 0 at side 100. Both pickers are
        // filled before either is touched, so a side shared between them would give a wrong colour
        // here.
        QCOMPARE(stretto->getColor(30, 0), Colors::COLOR_DARK_GREY);
        QCOMPARE(largo->getColor(30, 0), Colors::COLOR_BLUE);
        QCOMPARE(stretto->getQuadrati().at(1), QRect(27, 2, 21, 21));
    }

    void riempitoUnaVolta()
    {
        ColorPickerPopUp p;
        // Listening starts before the width is set, so the count of one also shows that
        // setLarghezza does not announce a filling by itself.
        QSignalSpy spia(&p, &ColorPickerPopUp::riempito);
        p.setLarghezza(120);
        p.riempiColori();
        QCOMPARE(spia.size(), 1);
        QCOMPARE(p.getLato(), 30);
    }

    void coordinateDaQml_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<int>("atteso");
        // QML numbers are doubles, and in C++ converting NaN or an out-of-range double to int is
        // undefined. The rows pin the result for each: NaN gives 0, values too large or too small
        // stop at the limits of int, and the others lose their fraction, so -0.7 gives 0 and not
        // -1.
        QTest::newRow("troncata verso zero") << 49.9 << 49;
        QTest::newRow("negativa troncata verso zero") << -0.7 << 0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
        QTest::newRow("fuori misura, negativa") << -1e300 << std::numeric_limits<int>::min();
    }
    void coordinateDaQml()
    {
        QFETCH(double, valore);
        QFETCH(int, atteso);
        QCOMPARE(ColorPickerPopUp::troncaCoordinata(valore), atteso);
    }
};
ORVAN_TEST(TestColorPicker)

#include "tst_colorpicker.moc"
