// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Dispositivo.h"
#include "Navigatore.h"
#include "common/Preferenze.h"
#include "control/Temi.h"
#include "properties/ColorPickerPopUp.h"
#include "properties/Colors.h"
#include "views/common/CalloutControl.h"
#include "views/common/CalloutModal.h"
#include "views/strumenti/TemiView.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// The pickers at the width the screen's layout gives them: 200, side 50.
void riempi(TemiView &v)
{
    for (ColorPickerPopUp *p : {v.getPickerForeground(), v.getPickerBackground()}) {
        p->setLarghezza(200);
        p->riempiColori();
    }
}

// A run of the app ends: the colours of the run are forgotten, the stored
// preferences are read again from their file.
void riavvia()
{
    Colors::resetPerTest();
    Preferenze::resetPerTest();
}
} // namespace

// The theme store: loading and saving the two theme colours.
class TestTemi : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        Colors::resetPerTest();
    }
    void cleanup() { Colors::resetPerTest(); }

    void senzaColoriSalvati()
    {
        QSignalSpy spia(&Colors::getInstance(), &Colors::proprietaCambiata);
        Temi::caricaTema();
        QCOMPARE(Colors::getForeground(), Colors::COLOR_BLUE);
        QCOMPARE(Colors::getBackground(), Colors::COLOR_DARK_GREY);
        QCOMPARE(spia.size(), 0);
    }

    void caricaTema_data()
    {
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("sfondo");
        QTest::addColumn<quint32>("primoAtteso");
        QTest::addColumn<quint32>("sfondoAtteso");
        QTest::addColumn<QStringList>("notifiche");
        const QString arancio = QString::number(Colors::COLOR_ORANGE);
        const QString bordeaux = QString::number(Colors::COLOR_BORDEAUX);
        QTest::newRow("entrambi salvati: prima lo sfondo") << arancio << bordeaux << Colors::COLOR_ORANGE << Colors::COLOR_BORDEAUX
                                                           << QStringList{"background", "foreground"};
        QTest::newRow("solo il primo piano") << arancio << QString() << Colors::COLOR_ORANGE << Colors::COLOR_DARK_GREY
                                             << QStringList{"foreground"};
        QTest::newRow("nero, che non è 0") << QString::number(Colors::COLOR_BLACK) << QString::number(Colors::COLOR_BLACK)
                                           << Colors::COLOR_BLACK << Colors::COLOR_BLACK
                                           << QStringList{"background", "foreground"};
        QTest::newRow("0 salvato: nessun colore") << "0" << "0" << Colors::COLOR_BLUE << Colors::COLOR_DARK_GREY << QStringList{};
        QTest::newRow("testo illeggibile: nessun colore") << "rosso" << "" << Colors::COLOR_BLUE << Colors::COLOR_DARK_GREY
                                                          << QStringList{};
        QTest::newRow("lo stesso colore di ora: nessun avviso") << QString::number(Colors::COLOR_BLUE) << QString()
                                                                << Colors::COLOR_BLUE << Colors::COLOR_DARK_GREY << QStringList{};
    }
    void caricaTema()
    {
        QFETCH(QString, primo);
        QFETCH(QString, sfondo);
        QFETCH(quint32, primoAtteso);
        QFETCH(quint32, sfondoAtteso);
        QFETCH(QStringList, notifiche);
        if (!primo.isNull())
            Preferenze::setPreferenzaString(Preferenze::FOREGROUND, primo);
        if (!sfondo.isNull())
            Preferenze::setPreferenzaString(Preferenze::BACKGROUND, sfondo);
        QSignalSpy spia(&Colors::getInstance(), &Colors::proprietaCambiata);
        QVERIFY(spia.isValid());
        Temi::caricaTema();
        QCOMPARE(Colors::getForeground(), primoAtteso);
        QCOMPARE(Colors::getBackground(), sfondoAtteso);
        QStringList viste;
        for (const auto &a : spia)
            viste << a.at(0).toString();
        QCOMPARE(viste, notifiche);
    }

    // QML bound to Colors repaints when the stored theme is loaded.
    void caricaTemaAvvisaIlQml()
    {
        Preferenze::setPreferenzaUInt(Preferenze::FOREGROUND, Colors::COLOR_GREEN);
        QSignalSpy spia(&Colors::getInstance(), &Colors::foregroundCambiato);
        Temi::caricaTema();
        QCOMPARE(spia.size(), 1);
        QCOMPARE(Colors::getColoreForeground(), QColor(0x06, 0xFF, 0x00));
    }

    void salvaTema()
    {
        Colors::setForeground(Colors::COLOR_PINK);
        Colors::setBackground(Colors::COLOR_DARK_BLUE);
        Temi::salvaTema();
        QCOMPARE(Preferenze::getPreferenzaString(Preferenze::FOREGROUND), QString::number(Colors::COLOR_PINK));
        QCOMPARE(Preferenze::getPreferenzaString(Preferenze::BACKGROUND), QStringLiteral("3399"));
        riavvia();
        Temi::caricaTema();
        QCOMPARE(Colors::getForeground(), Colors::COLOR_PINK);
        QCOMPARE(Colors::getBackground(), Colors::COLOR_DARK_BLUE);
    }
};
ORVAN_TEST(TestTemi)

// The theme screen.
class TestTemiView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        Colors::resetPerTest();
        suDispositivo(160, 480, 800);
    }
    void cleanup() { Colors::resetPerTest(); }

    void senzaInizializzare()
    {
        TemiView v;
        QCOMPARE(v.getTitolo(), QStringLiteral("Selezione Tema"));
        QCOMPARE(v.getColoreForeground(), Colors::colore(Colors::COLOR_BLUE));
        QCOMPARE(v.getColoreBackground(), Colors::colore(Colors::COLOR_DARK_GREY));
        QVERIFY(!v.isUsaImmagine());
        QVERIFY(v.getMiniature().isEmpty());
        // Touches before the pickers fill themselves change nothing but the preview.
        v.toccoMiniatura(0);
        QVERIFY(v.getImmagineSfondo().isEmpty());
    }

    // The start-up hooks turn the image part off at every start.
    void parteImmagineSpenta()
    {
        Preferenze::setPreferenzaBoolean(Preferenze::USA_BACKGROUND_IMAGE, false);
        TemiView v;
        v.inizializza();
        QVERIFY(!v.isUsaImmagine());
        QVERIFY(v.getImmagineSfondo().isEmpty());
        QVERIFY(v.getMiniature().isEmpty());
        QCOMPARE(v.getLatoMiniatura(), 0);
    }

    void parteImmagine()
    {
        TemiView v; // the preference's own default is true
        v.inizializza();
        QVERIFY(v.isUsaImmagine());
        QCOMPARE(v.getImmagineSfondo(), QStringLiteral("assets/background1.jpg"));
        QCOMPARE(v.getMiniature(),
                 (QStringList{"assets/background1.jpg", "assets/background2.jpg", "assets/background3.jpg",
                              "assets/background4.jpg", "assets/background5.jpg", "assets/background6.jpg"}));
        QCOMPARE(v.getLatoMiniatura(), 137); // 480 / 3.5, truncated

        QSignalSpy spia(&v, &TemiView::immagineCambiata);
        v.toccoMiniatura(4);
        QCOMPARE(v.getImmagineSfondo(), QStringLiteral("assets/background5.jpg"));
        QCOMPARE(Preferenze::getPreferenzaString(Preferenze::BACKGROUND_IMAGE), QStringLiteral("assets/background5.jpg"));
        QCOMPARE(spia.size(), 1);
        v.toccoMiniatura(6);
        v.toccoMiniatura(-1);
        QCOMPARE(v.getImmagineSfondo(), QStringLiteral("assets/background5.jpg"));

        TemiView dopo;
        dopo.inizializza();
        QCOMPARE(dopo.getImmagineSfondo(), QStringLiteral("assets/background5.jpg"));
    }

    void sceltaColore_data()
    {
        QTest::addColumn<bool>("primoPiano");
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<quint32>("atteso");
        QTest::newRow("primo piano: il verde") << true << QPoint(110, 10) << Colors::COLOR_GREEN;
        QTest::newRow("primo piano: l'ultimo, bordeaux") << true << QPoint(60, 160) << Colors::COLOR_BORDEAUX;
        QTest::newRow("sfondo: il blu scuro") << false << QPoint(160, 10) << Colors::COLOR_DARK_BLUE;
        QTest::newRow("sfondo: parte vuota della seconda riga") << false << QPoint(180, 90) << Colors::COLOR_BORDEAUX;
    }
    void sceltaColore()
    {
        QFETCH(bool, primoPiano);
        QFETCH(QPoint, punto);
        QFETCH(quint32, atteso);
        TemiView v;
        v.inizializza();
        riempi(v);
        CalloutModal *pannello = primoPiano ? v.getPannelloForeground() : v.getPannelloBackground();
        pannello->open(nullptr, true);
        QVERIFY(CalloutControl::isCalloutAperto());
        QSignalSpy anteprima(&v, &TemiView::anteprimaCambiata);
        QSignalSpy avvisi(&Colors::getInstance(), &Colors::proprietaCambiata);

        if (primoPiano)
            v.toccoForeground(punto.x() + 0.6, punto.y() + 0.6);
        else
            v.toccoBackground(punto.x() + 0.6, punto.y() + 0.6);

        const QString chiave = primoPiano ? Preferenze::FOREGROUND : Preferenze::BACKGROUND;
        QCOMPARE(Preferenze::getPreferenzaString(chiave), QString::number(atteso));
        QCOMPARE(primoPiano ? Colors::getForeground() : Colors::getBackground(), atteso);
        QCOMPARE(primoPiano ? v.getAnteprimaForeground() : v.getAnteprimaBackground(), atteso);
        QCOMPARE(anteprima.size(), 1);
        // Silent: the action bar on screen keeps its colour until drawn again.
        QCOMPARE(avvisi.size(), 0);
        QVERIFY(!pannello->isAperto());
        QVERIFY(!CalloutControl::isCalloutAperto());
        // The other colour is untouched.
        QCOMPARE(Preferenze::getPreferenzaString(primoPiano ? Preferenze::BACKGROUND : Preferenze::FOREGROUND), QString());

        // After a restart the stored choice is the theme everywhere.
        riavvia();
        QCOMPARE(Colors::getForeground(), Colors::COLOR_BLUE);
        Temi::caricaTema();
        QCOMPARE(primoPiano ? Colors::getForeground() : Colors::getBackground(), atteso);
        QCOMPARE(primoPiano ? Colors::getBackground() : Colors::getForeground(),
                 primoPiano ? Colors::COLOR_DARK_GREY : Colors::COLOR_BLUE);
    }

    // The next screen made reads the colours picked on this one.
    void anteprimeDelloSchermoSeguente()
    {
        TemiView v;
        riempi(v);
        v.toccoForeground(160, 60); // row 2, column 4: the red
        v.toccoBackground(10, 10);  // black
        TemiView seguente;
        QCOMPARE(seguente.getAnteprimaForeground(), Colors::COLOR_RED);
        QCOMPARE(seguente.getAnteprimaBackground(), Colors::COLOR_BLACK);
    }

    void indietro()
    {
        Navigatore n;
        n.registra(QStringLiteral("Base"), [] { return std::make_unique<Schermata>(); });
        n.registra(QStringLiteral("TemiView"), [] { return std::make_unique<TemiView>(); });
        n.pushView(QStringLiteral("Base"));
        n.pushView(QStringLiteral("TemiView"));
        auto *v = qobject_cast<TemiView *>(n.getSchermataCorrente());
        QVERIFY(v);
        v->indietro();
        QCOMPARE(n.getNomi(), QStringList{QStringLiteral("Base")});
        n.pushView(QStringLiteral("TemiView"));
        QVERIFY(n.tastoIndietro());
        QCOMPARE(n.getNomi(), QStringList{QStringLiteral("Base")});
    }
};
ORVAN_TEST(TestTemiView)

#include "tst_temi.moc"
