// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Dispositivo.h"
#include "properties/Colors.h"
#include "properties/Icone.h"
#include "properties/Scale.h"
#include "skins/StatoActionBar.h"
#include "skins/StatoSkinBottone.h"
#include "skins/StatoSkinContenitore.h"
#include "skins/StatoSkinTesto.h"
#include "skins/ToggleSwitchGenere.h"

#include <QSignalSpy>
#include <QTest>

using T = StatoSkinBottone;

// Drives the skin state objects of the buttons through their setters and compares what the getters
// derive from type, pressed, enabled and selected flags. Colours come from the static Colors
// palette that all tests share, so a test that sets a colour affects every object built after it
// until init() runs again.
class TestSkinBottoni : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // QTest calls init() before each test function and again before each data row. Tests here
    // change colours and do not put them back, while the expected values assume the starting
    // palette.
    void init() { ambiente.azzera(); }

    void stati_data()
    {
        // The enum travels as int, a type QTest can already store and print; the test function
        // casts it back.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("premuto");
        QTest::addColumn<bool>("abilitato");
        QTest::addColumn<bool>("selezionato");
        QTest::addColumn<QString>("stato");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<double>("opacitaFill");
        QTest::addColumn<bool>("highlightStroke");
        QTest::addColumn<bool>("premutoVisibile");
        QTest::addColumn<bool>("marca");
        // In this table a disabled button has overall opacity 0.5 and the others 1.0. The fill
        // opacity drops only on press, to 0.6 for Round and Fill and 0.7 for FillLittle.
        QTest::newRow("round up") << int(T::Round) << false << true << false << "up" << 1.0 << 1.0 << false << false << false;
        QTest::newRow("round pressed") << int(T::Round) << true << true << false << "down" << 1.0 << 0.6 << false << false << false;
        QTest::newRow("round disabled") << int(T::Round) << false << false << false << "disabled" << 0.5 << 1.0 << false << false << false;
        QTest::newRow("fill pressed") << int(T::Fill) << true << true << false << "down" << 1.0 << 0.6 << false << false << false;
        QTest::newRow("fill little pressed") << int(T::FillLittle) << true << true << false << "down" << 1.0 << 0.7 << false << false << false;
        // For Orvan the highlight stroke and the pressed layer exclude each other: the stroke
        // shows while up or disabled, the layer while down.
        QTest::newRow("layered up") << int(T::Orvan) << false << true << false << "up" << 1.0 << 1.0 << true << false << false;
        QTest::newRow("layered pressed") << int(T::Orvan) << true << true << false << "down" << 1.0 << 1.0 << false << true << false;
        QTest::newRow("layered disabled") << int(T::Orvan) << false << false << false << "disabled" << 0.5 << 1.0 << true << false << false;
        QTest::newRow("flat pressed") << int(T::Flat) << true << true << false << "down" << 1.0 << 1.0 << false << true << false;
        QTest::newRow("thin pressed") << int(T::Thin) << true << true << false << "down" << 1.0 << 1.0 << false << true << false;
        QTest::newRow("bar button up") << int(T::BarButton) << false << true << false << "up" << 1.0 << 1.0 << false << false << false;
        // The mark of a BarButton shows when it is pressed or selected, so being up or disabled
        // without selection is what hides it.
        QTest::newRow("bar button pressed") << int(T::BarButton) << true << true << false << "down" << 1.0 << 1.0 << false << false << true;
        QTest::newRow("bar button selected") << int(T::BarButton) << false << true << true << "upAndSelected" << 1.0 << 1.0 << false << false << true;
        // State names are composed: the base name comes from the enabled and pressed flags, and
        // selection appends "AndSelected", here giving "downAndSelected".
        QTest::newRow("bar button pressed while selected") << int(T::BarButton) << true << true << true << "downAndSelected" << 1.0 << 1.0 << false << false << true;
        QTest::newRow("bar button disabled") << int(T::BarButton) << false << false << false << "disabled" << 0.5 << 1.0 << false << false << false;
        QTest::newRow("bar button disabled while selected") << int(T::BarButton) << false << false << true << "disabledAndSelected" << 0.5 << 1.0 << false << false << true;
        QTest::newRow("button bar disabled") << int(T::Bar) << false << false << false << "disabled" << 0.5 << 1.0 << false << false << false;
    }
    void stati()
    {
        QFETCH(int, tipo);
        QFETCH(bool, premuto);
        QFETCH(bool, abilitato);
        QFETCH(bool, selezionato);
        StatoSkinBottone s;
        s.setTipo(T::Tipo(tipo));
        s.setPremuto(premuto);
        s.setAbilitato(abilitato);
        s.setSelezionato(selezionato);
        // QTEST finds the expected value by column name at run time. The string must match an
        // addColumn() name exactly, and the getter's return type must be the column's type.
        QTEST(s.getStato(), "stato");
        QTEST(s.getOpacita(), "opacita");
        QTEST(s.getOpacitaFill(), "opacitaFill");
        QTEST(s.isHighlightStrokeVisibile(), "highlightStroke");
        QTEST(s.isPremutoVisibile(), "premutoVisibile");
        QTEST(s.isMarcaVisibile(), "marca");
    }

    void gradienteBiancoDaPremuto()
    {
        StatoSkinBottone s;
        // The resting colour is read from the object instead of being written out, so the final
        // check proves a return to the same value whatever the palette holds.
        const QColor riposo1 = s.getStop1();
        s.setPremuto(true);
        QCOMPARE(s.getStop1(), QColor(255, 255, 255, 0));
        // The mask removes the alpha byte, leaving this line to check white alone; the next one
        // checks the alpha, 128 of 255 or about one half.
        QCOMPARE(s.getStop2().rgb() & 0xFFFFFFu, 0xFFFFFFu);
        QCOMPARE(qAlpha(s.getStop2().rgba()), 128);
        s.setPremuto(false);
        QCOMPARE(s.getStop1(), riposo1);
    }

    void raggio_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("raggio");
        QTest::addColumn<int>("premuto");
        QTest::newRow("layered skin follows the setting") << int(T::Orvan) << 6 << 2;
        QTest::newRow("flat skin follows the setting") << int(T::Flat) << 6 << 2;
        QTest::newRow("thin skin stays at 1") << int(T::Thin) << 1 << 1;
        QTest::newRow("bar button follows the setting") << int(T::BarButton) << 6 << 2;
    }
    void raggio()
    {
        QFETCH(int, tipo);
        StatoSkinBottone s;
        s.setTipo(T::Tipo(tipo));
        // Before any setting the radius is 2, except for Thin, which is fixed at 1.
        QCOMPARE(s.getRaggio(), tipo == T::Thin ? 1 : 2);
        s.setRaggioImpostato(6);
        // Only from the next layout pass.
        QCOMPARE(s.getRaggio(), tipo == T::Thin ? 1 : 2);
        // A spy counts only what is emitted after it is built, so the count at the end belongs to
        // the two layout passes.
        QSignalSpy cambiato(&s, &StatoSkinBottone::raggioCambiato);
        s.aggiornaLayout();
        QTEST(s.getRaggio(), "raggio");
        QTEST(s.getRaggioContorni(), "raggio");
        QTEST(s.getRaggioPremuto(), "premuto");
        // The second pass finds the radius already at 6 and must not signal again, so the total
        // stays at 1. Thin goes from 1 to 1 and gives 0.
        s.aggiornaLayout();
        QCOMPARE(cambiato.count(), tipo == T::Thin ? 0 : 1);
    }

    void etichettaThinLettaUnaVolta()
    {
        Colors::setLabelColor(Colors::COLOR_YELLOW);
        StatoSkinBottone thin;
        thin.setTipo(T::Thin);
        // The change comes after the thin button took its label colour, so that button keeps
        // yellow while one built afterwards shows red.
        Colors::setLabelColor(Colors::COLOR_RED);
        QCOMPARE(thin.getColoreLabel(), Colors::colore(Colors::COLOR_YELLOW));
        StatoSkinBottone dopo;
        QCOMPARE(dopo.getColoreLabel(), Colors::colore(Colors::COLOR_RED));
    }

    void coloriLegatiAlTema()
    {
        StatoSkinBottone s;
        QSignalSpy cambiati(&s, &StatoSkinBottone::coloriCambiati);
        // cambiaForeground() notifies live objects, and the fill follows without any call on the
        // skin itself.
        Colors::cambiaForeground(Colors::COLOR_GREEN);
        QCOMPARE(cambiati.count(), 1);
        QCOMPARE(s.getColoreFill(), Colors::colore(Colors::COLOR_GREEN));
        Colors::cambiaForeground(Colors::COLOR_GREEN); // no change, no notice
        QCOMPARE(cambiati.count(), 1);
    }

    void tinta()
    {
        StatoSkinBottone s;
        s.setTipo(T::Fill);
        // This orange has lightness (255 + 0) / 2, about one half like the fill, so replacing the
        // hue gives back exactly the tint.
        s.setTinta(QColor(0xFF, 0x80, 0x00));
        // The blue fill (lightness one half) takes the orange hue.
        QCOMPARE(s.getColoreFill().rgb() & 0xFFFFFFu, 0xFF8000u);
        Colors::setForeground(0xFFFFFF);
        // The button bar takes no tint.
        StatoSkinBottone barra;
        barra.setTipo(T::Bar);
        barra.setTinta(QColor(0xFF, 0, 0));
        QCOMPARE(barra.getColoreFill(), Colors::colore(0xFFFFFF));
        // A fully transparent tint means no tint: the base colour comes back unchanged.
        QCOMPARE(StatoSkinBottone::tingi(QColor(10, 20, 30), QColor(Qt::transparent)), QColor(10, 20, 30));
    }
};

// Checks the skin states of the text field and the text areas, then the action bar and the
// two-label switch, each on a fresh object.
class TestSkinTesti : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void campoTestoSenzaColoreNero()
    {
        StatoSkinTesto s;
        QCOMPARE(s.getColoreRiempimento(), QColor(0, 0, 0));
        // Qt::transparent is a valid colour with alpha 0, not an unset one. Both cases must fall
        // back to black, and only a visible colour replaces it.
        s.setColoreContenuto(QColor(Qt::transparent));
        QCOMPARE(s.getColoreRiempimento(), QColor(0, 0, 0));
        s.setColoreContenuto(QColor(0xFF, 0xF0, 0x94));
        QCOMPARE(s.getColoreRiempimento(), QColor(0xFF, 0xF0, 0x94));
        QCOMPARE(s.getRientro(), 1);
        QCOMPARE(StatoSkinTesto::getRaggioCornice(), 3);
    }

    void aree_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("riempimento");
        QTest::addColumn<bool>("contorno");
        QTest::addColumn<bool>("testoProprio");
        QTest::addColumn<bool>("centrato");
        QTest::newRow("text area") << int(StatoSkinTesto::TextArea) << true << true << true << false;
        QTest::newRow("light text area") << int(StatoSkinTesto::TextAreaLight) << false << false << false << false;
        QTest::newRow("black text area") << int(StatoSkinTesto::TextAreaBlack) << true << true << false << true;
    }
    void aree()
    {
        QFETCH(int, tipo);
        StatoSkinTesto s;
        s.setTipo(StatoSkinTesto::Tipo(tipo));
        QTEST(s.isRiempimentoVisibile(), "riempimento");
        QTEST(s.isContornoVisibile(), "contorno");
        QTEST(s.isTestoProprio(), "testoProprio");
        QTEST(s.isTestoCentrato(), "centrato");
        QCOMPARE(s.getRientro(), 3);
        // The fixed light grey text applies just to the types that report false here; the plain
        // text area is left out of the check.
        if (!s.isTestoProprio())
            QCOMPARE(s.getColoreTesto(), QColor(0xDD, 0xDD, 0xDD));
    }

    void areaNeraAlProssimoDisegno()
    {
        StatoSkinTesto s;
        s.setTipo(StatoSkinTesto::TextAreaBlack);
        QCOMPARE(s.getColoreRiempimento(), Colors::colore(Colors::COLOR_DARK_GREY));
        QCOMPARE(qAlpha(s.getColoreContorno().rgba()), 128);
        Colors::setBackground(Colors::COLOR_BORDEAUX); // silent: read at the next redraw
        // The spy starts after the palette change, so its single signal comes from ridisegna().
        QSignalSpy ridisegno(&s, &StatoSkinTesto::coloriCambiati);
        s.ridisegna();
        QCOMPARE(ridisegno.count(), 1);
        QCOMPARE(s.getColoreRiempimento(), Colors::colore(Colors::COLOR_BORDEAUX));
        // The plain text area ignores the background, which is bordeaux by now: its fill is a
        // fixed grey and only its outline follows the palette, through the label colour.
        StatoSkinTesto grigia;
        grigia.setTipo(StatoSkinTesto::TextArea);
        QCOMPARE(grigia.getColoreRiempimento(), QColor(0xE8, 0xE8, 0xE8));
        QCOMPARE(grigia.getColoreContorno(), Colors::getColoreLabel());
    }

    void barraAzioni()
    {
        suDispositivo(160, 480, 800);
        StatoActionBar barra;
        barra.disegna(50);
        // 430 is 480 - 50: disegna() takes the bar's height off the 480 given above and stores the
        // rest in Properties, where other code can read it.
        QCOMPARE(Properties::getHoriZontalHeight(), 430);
        Colors::setForeground(Colors::COLOR_ORANGE);
        // The colour was set after disegna(), so the background must follow the palette and not a
        // copy made while drawing.
        QCOMPARE(barra.getColoreSfondo(), Colors::colore(Colors::COLOR_ORANGE));
    }

    void interruttoreGenere()
    {
        ToggleSwitchGenere g;
        // An unselected switch shows the first label; selecting it swaps to the second.
        QCOMPARE(g.getEtichetta(), QStringLiteral("Maschile"));
        g.setSelezionato(true);
        QCOMPARE(g.getEtichetta(), QStringLiteral("Femminile"));
    }
};

// Checks the container skin in its PopUp, Mese and Lista types, whose background, frame and
// colours follow different rules.
class TestSkinContenitori : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void popUp_data()
    {
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<bool>("abilitato");
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<bool>("sfondoVisibile");
        QTest::addColumn<bool>("cornice");
        QTest::addColumn<QString>("stato");
        QTest::addColumn<double>("opacita");
        // An invalid QColor stands for no setting and hides the background, while the frame still
        // shows.
        QTest::newRow("no background setting") << QColor() << true << true << false << true << "normal" << 1.0;
        QTest::newRow("background setting") << QColor(0x28, 0x28, 0x28) << true << true << true << true << "normal" << 1.0;
        QTest::newRow("disabled") << QColor(0x28, 0x28, 0x28) << false << true << true << true << "disabled" << 0.5;
        // Closing hides the frame only; the background keeps reporting itself visible.
        QTest::newRow("closed") << QColor(0x28, 0x28, 0x28) << true << false << true << false << "closed" << 1.0;
        // Both conditions join in one name, disabled first, and the opacity is still 0.5 because
        // closing does not alter it.
        QTest::newRow("disabled while closed") << QColor(0x28, 0x28, 0x28) << false << false << true << false << "disabledAndClosed" << 0.5;
    }
    void popUp()
    {
        QFETCH(QColor, sfondo);
        QFETCH(bool, abilitato);
        QFETCH(bool, aperto);
        StatoSkinContenitore s;
        s.setTipo(StatoSkinContenitore::PopUp);
        s.setColoreSfondo(sfondo);
        // Set in every row, also the one without a colour, which shows that an opacity alone does
        // not make the background visible.
        s.setOpacitaSfondo(0.8);
        s.setAbilitato(abilitato);
        s.setAperto(aperto);
        QTEST(s.isSfondoVisibile(), "sfondoVisibile");
        QTEST(s.isCorniceVisibile(), "cornice");
        QTEST(s.getStato(), "stato");
        QTEST(s.getOpacita(), "opacita");
        // Effective colour and opacity are checked only where a background is drawn.
        if (s.isSfondoVisibile()) {
            QCOMPARE(s.getColoreSfondoEffettivo(), sfondo);
            QCOMPARE(s.getOpacitaSfondoEffettiva(), 0.8);
        }
    }

    void meseUsaLoSfondoDelTema()
    {
        StatoSkinContenitore s;
        s.setTipo(StatoSkinContenitore::Mese);
        QVERIFY(!s.isSfondoVisibile());
        // For Mese the colour given here only switches the background on. What is drawn is the
        // palette's dark grey, while the opacity does come from the setting.
        s.setColoreSfondo(QColor(Qt::red));
        s.setOpacitaSfondo(0.7);
        QVERIFY(s.isSfondoVisibile());
        QCOMPARE(s.getColoreSfondoEffettivo(), Colors::colore(Colors::COLOR_DARK_GREY));
        QCOMPARE(s.getOpacitaSfondoEffettiva(), 0.7);
        s.setAbilitato(false);
        QCOMPARE(s.getOpacita(), 0.5);
        QCOMPARE(s.getStato(), QStringLiteral("disabled"));
    }

    void lista()
    {
        StatoSkinContenitore s;
        s.setTipo(StatoSkinContenitore::Lista);
        QCOMPARE(s.getLarghezzaMinima(), 112);
        QCOMPARE(s.getRientro(), 0);
        s.setBordoVisibile(true);
        // The border takes one unit of inset, so content moves from 0 to 1 only while it is
        // visible.
        QCOMPARE(s.getRientro(), 1);
        s.setColoreBordo(QColor(10, 20, 30));
        s.setOpacitaBordo(0.5);
        // 0.5 of 255 is 127.5, rounded to 128. Comparing rgba() keeps this at 8 bits a channel;
        // QColor's own equality uses 16 bits, where a fractional half and 128 of 255 differ.
        QCOMPARE(s.getColoreContorno().rgba(), QColor(10, 20, 30, 128).rgba());
        QCOMPARE(s.getColoriAlternati().size(), 2);
        s.setAbilitato(false);
        QVERIFY(s.getColoriAlternati().isEmpty()); // the disabled list sets no row colours
        QCOMPARE(s.getOpacita(), 0.5);
        QCOMPARE(StatoSkinContenitore::getLatoIndicatore(), 3);
        // The list is still disabled and bordered here, so the last check also shows that a tint
        // leaves the border colour alone.
        s.setTinta(QColor(255, 0, 0));
        QCOMPARE(s.getColoreIndicatore().rgb(), QColor(255, 0, 0).rgb()); // only the indicator is tinted
        QCOMPARE(s.getColoreContorno().rgba(), QColor(10, 20, 30, 128).rgba());
    }
};

// The moc output is included last because its code refers to the classes declared above, which
// live in this source file and not in a header.
ORVAN_TEST(TestSkinBottoni)
ORVAN_TEST(TestSkinTesti)
ORVAN_TEST(TestSkinContenitori)
#include "tst_skin.moc"
