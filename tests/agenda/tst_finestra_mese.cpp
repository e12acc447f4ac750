// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Orologio.h"
#include "common/Transizione.h"
#include "control/Agenda.h"
#include "views/agenda/AgendaMeseView.h"
#include "views/agenda/MeseContainer.h"
#include "views/common/NomiSchermate.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>
#include <iterator>
#include <memory>

namespace {
// The devices of the rows and the drag distances their scale gives: 20 and
// 120 pixels times the screen scale factor, truncated.
struct Banco
{
    const Apparecchio *apparecchio;
    int soglia1;
    int soglia2;
};
const Banco banchi[] = {
    {&Apparecchi::telefono, 20, 120},
    {&Apparecchi::telefonoAlto, 40, 240},
    {&Apparecchi::tablet, 30, 180},
    {&Apparecchi::desktop, 10, 60},
};

QDateTime alle(int a, int m, int g, int h = 0, int min = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min));
}

// Each device with its own input, and the tablet driven by a mouse as well.
struct Guida
{
    int banco;
    bool dito;
};
const Guida guide[] = {{0, true}, {1, true}, {2, true}, {2, false}, {3, false}};

QByteArray nome(const Guida &g, const char *caso)
{
    return QByteArray(banchi[g.banco].apparecchio->nome) + (g.dito ? ", dito: " : ", mouse: ") + caso;
}
} // namespace

// The month grid in the real app window, offscreen, touched with a finger
// or driven by the mouse. The clock stands on 12 March 2014, whose grid
// starts on Monday 24 February.
class BancoFinestraMese : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    double riposo = 0; // the grid's x at rest
    QElapsedTimer ultimaPressione;

protected:
    std::unique_ptr<AppFinestra> app;
    AgendaMeseView *vista = nullptr;
    QQuickItem *griglia = nullptr;
    bool dito = true;

    // The month of today on the row's device, pushed over the home menu as
    // its agenda button does, without a transition. The app is kept for the
    // rows of the same device after it; another device, or a row that
    // failed, gets a fresh one.
    bool apri(const Guida &guida)
    {
        const Banco &b = banchi[guida.banco];
        dito = guida.dito;
        if (app && qstrcmp(app->apparecchio().nome, b.apparecchio->nome) == 0) {
            app->nav().popToFirstView(Transizione::Nessuna);
            dopoIlDoppioTocco();
        } else {
            app.reset();
            ambiente.azzera();
            Orologio::fissa(alle(2014, 3, 12, 14, 20).toMSecsSinceEpoch());
            app = std::make_unique<AppFinestra>(*b.apparecchio);
            if (!app->entraFinoAllaHome())
                return false;
            // The user touches the month once the splash has gone.
            auto *splash = app->finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
            if (!splash || !QTest::qWaitFor([&] { return !splash->isVisible(); }, 5000))
                return false;
        }
        Agenda::inizializza();
        app->nav().pushView(NomiSchermate::AGENDA_MESE, Orologio::adessoData(), Transizione::Nessuna);
        if (!app->attendiPagina(NomiSchermate::AGENDA_MESE))
            return false;
        vista = app->schermata<AgendaMeseView>();
        griglia = app->elemento("mese");
        if (!vista || !griglia || vista->getThresold1() != b.soglia1 || vista->getThresold2() != b.soglia2)
            return false;
        riposo = griglia->x();
        return true;
    }
    // A press where the last one was, sooner than the double-tap time,
    // would make a double tap of the two, which the grid does not take.
    void dopoIlDoppioTocco()
    {
        const qint64 attesa = QGuiApplication::styleHints()->mouseDoubleClickInterval() - ultimaPressione.elapsed();
        if (attesa > 0)
            QTest::qWait(int(attesa));
    }
    void premi(QPoint punto)
    {
        ultimaPressione.start();
        app->premi(punto, dito);
    }
    void premiERilascia(QPoint punto)
    {
        premi(punto);
        app->rilascia(punto, dito);
    }
    // The middle of a cell, in window coordinates.
    [[nodiscard]] QPoint cella(int colonna, int riga) const
    {
        const int s = vista->getMese()->getSquareSize();
        return griglia->mapToScene(QPointF(colonna * s + s / 2, riga * s + s / 2)).toPoint();
    }
    [[nodiscard]] int spostamento() const { return int(griglia->x() - riposo); }
    [[nodiscard]] bool fermo() const
    {
        return QTest::qWaitFor([&] { return vista->getEffetto() == AgendaMeseView::Nessuno; }, 5000) && griglia->x() == riposo
               && griglia->opacity() == 1.0;
    }
    [[nodiscard]] bool sulMese() const { return app->nav().getNomeCorrente() == NomiSchermate::AGENDA_MESE; }
    // The day a tap opened: its list on screen with that date.
    [[nodiscard]] bool giornoAperto(const QDate &giorno)
    {
        return app->attendiPagina(NomiSchermate::LISTA_APPUNTAMENTI)
               && app->nav().getDatiCorrenti().toDateTime() == giorno.startOfDay();
    }

private slots:
    void cleanup()
    {
        if (QTest::currentTestFailed())
            app.reset();
    }
    void cleanupTestCase() { app.reset(); }
};

// The sideways drag that turns the month.
class TestFinestraMeseTrascinata : public BancoFinestraMese
{
    Q_OBJECT

private slots:

    // The grid follows the finger on every move, and the month turns when
    // the drag has passed the page-turn distance, whatever the step.
    void trascinataLaterale_data()
    {
        QTest::addColumn<int>("guida");
        QTest::addColumn<int>("scarto"); // from the page-turn distance
        QTest::addColumn<int>("passo");  // pixels a move; 0 for a single move
        QTest::addColumn<int>("verso");  // -1 to the left, +1 to the right
        struct Caso
        {
            const char *nome;
            int scarto, passo, verso;
        };
        const Caso casi[] = {
            {"un pixel prima della soglia, a sinistra a passi di 10", -1, 10, -1},
            {"un pixel prima della soglia, a destra in una mossa", -1, 0, 1},
            {"sulla soglia, a sinistra a passi di 7", 0, 7, -1},
            {"sulla soglia, a destra a passi di 20", 0, 20, 1},
            {"30 oltre la soglia, a sinistra a passi di 10", 30, 10, -1},
            {"40 oltre la soglia, a destra a passi di 20", 40, 20, 1},
            {"sulla soglia, a sinistra in una mossa", 0, 0, -1},
        };
        for (int g = 0; g < int(std::size(guide)); ++g)
            for (const Caso &c : casi)
                QTest::newRow(nome(guide[g], c.nome)) << g << c.scarto << c.passo << c.verso;
    }
    void trascinataLaterale()
    {
        QFETCH(int, guida);
        QFETCH(int, scarto);
        QFETCH(int, passo);
        QFETCH(int, verso);
        QVERIFY(apri(guide[guida]));
        const int soglia1 = vista->getThresold1();
        const int distanza = vista->getThresold2() + scarto;
        const QPoint da = cella(3, 2);
        QList<int> visti;
        connect(griglia, &QQuickItem::xChanged, this, [&] { visti << spostamento(); });

        premi(da);
        QList<int> attesi;
        for (int fatto = 0; fatto < distanza;) {
            fatto = passo > 0 ? qMin(fatto + passo, distanza) : distanza;
            app->muovi(da + QPoint(verso * fatto, 0), dito);
            const int atteso = fatto < soglia1 ? 0 : verso * fatto;
            QVERIFY2(QTest::qWaitFor([&] { return spostamento() == atteso; }, 1000),
                     qPrintable(QStringLiteral("a %1 px la griglia è a %2").arg(verso * fatto).arg(spostamento())));
            if (atteso != (attesi.isEmpty() ? 0 : attesi.last()))
                attesi << atteso;
        }
        // Every position the grid took, in order: never back to rest on the way.
        QCOMPARE(visti, attesi);
        disconnect(griglia, &QQuickItem::xChanged, this, nullptr);
        app->rilascia(da + QPoint(verso * distanza, 0), dito);

        const bool gira = scarto >= 0;
        QVERIFY(fermo());
        QCOMPARE(vista->getDataAttuale(), gira ? alle(2014, 3 - verso, 1) : alle(2014, 3, 1));
        QVERIFY(sulMese());
        // A snap-back leaves taps off until the next plain release.
        QCOMPARE(vista->getMese()->isTapAbilitati(), gira);
    }

};
ORVAN_TEST(TestFinestraMeseTrascinata)

// The vertical swipe that turns the year.
class TestFinestraMeseAnno : public BancoFinestraMese
{
    Q_OBJECT

private slots:
    // A vertical swipe turns the year wherever it ends, the grid included:
    // it is judged by its whole path, from the press to the release.
    void swipeVerticale_data()
    {
        QTest::addColumn<int>("guida");
        QTest::addColumn<int>("riga");    // of the pressed cell
        QTest::addColumn<int>("verso");   // -1 upward, +1 downward
        QTest::addColumn<bool>("fuori");  // it ends off the grid, however far that is
        QTest::addColumn<int>("scarto");  // from the page-turn distance
        QTest::addColumn<int>("anno");
        struct Caso
        {
            const char *nome;
            int riga, verso;
            bool fuori;
            int scarto, anno;
        };
        const Caso casi[] = {
            {"in giù, fuori dalla griglia: anno prima", 3, 1, true, 0, 2013},
            {"in su, sopra la griglia: anno dopo", 1, -1, true, 0, 2015},
            {"in giù, sulla griglia: anno prima", 0, 1, false, 0, 2013},
            {"in giù, corto, fuori dalla griglia: nulla", 5, 1, true, -1, 2014},
        };
        for (int g = 0; g < int(std::size(guide)); ++g)
            for (const Caso &c : casi)
                QTest::newRow(nome(guide[g], c.nome)) << g << c.riga << c.verso << c.fuori << c.scarto << c.anno;
    }
    void swipeVerticale()
    {
        QFETCH(int, guida);
        QFETCH(int, riga);
        QFETCH(int, verso);
        QFETCH(bool, fuori);
        QFETCH(int, scarto);
        QFETCH(int, anno);
        QVERIFY(apri(guide[guida]));
        const QPoint da = cella(2, riga);
        const int s = vista->getMese()->getSquareSize();
        const int bordo = verso > 0 ? (6 - riga) * s - s / 2 : riga * s + s / 2;
        const int distanza = qMax(vista->getThresold2() + scarto, fuori ? bordo + 10 : 0);
        // A finger drifts a little sideways, short of the drag distance.
        const QPoint a = da + QPoint(vista->getThresold1() / 2, verso * distanza);
        const QRectF area = griglia->mapRectToScene(QRectF(0, 0, griglia->width(), griglia->height()));
        QCOMPARE(!area.contains(a), fuori);
        QVERIFY(a.y() > 0 && a.y() < app->finestra->height());
        premi(da);
        for (int passo = 1; passo <= 10; ++passo)
            app->muovi(da + (a - da) * passo / 10, dito);
        app->rilascia(a, dito);

        QVERIFY(fermo());
        QCOMPARE(vista->getDataAttuale(), alle(anno, 3, 1));
        QVERIFY(sulMese());
        QVERIFY(vista->getMese()->isTapAbilitati());
        QVERIFY(!vista->isSwipe());
    }

};
ORVAN_TEST(TestFinestraMeseAnno)

// The tap that opens a day.
class TestFinestraMeseTocco : public BancoFinestraMese
{
    Q_OBJECT

private slots:
    // Only a press and release that stay put open the day; a gesture that
    // went past the drag distance opens nothing, even when it comes back,
    // and the next tap opens its day.
    void tocco_data()
    {
        QTest::addColumn<int>("guida");
        QTest::addColumn<int>("riga"); // of the pressed cell, in the fourth column
        QTest::addColumn<QList<QPointF>>("percorso"); // in drag distances (thresold1) from the press
        QTest::addColumn<bool>("apre");
        struct Caso
        {
            const char *nome;
            int riga;
            QList<QPointF> percorso;
            bool apre;
        };
        const Caso casi[] = {
            {"fermo", 2, {}, true},
            {"tremolio sotto la soglia", 2, {{0.9, 0.5}, {-0.5, -0.9}, {0.2, 0.2}}, true},
            {"di lato oltre la soglia e ritorno", 2, {{1, 0}, {2, 0}, {1, 0}, {0, 0}}, false},
            {"in verticale oltre la soglia e ritorno", 2, {{0, 1}, {0, 2}, {0, 1}, {0, 0}}, false},
            {"fuori dalla griglia e ritorno", 5, {{0, 2}, {0, 4}, {0, 2}, {0, 0}}, false},
        };
        for (int g = 0; g < int(std::size(guide)); ++g)
            for (const Caso &c : casi)
                QTest::newRow(nome(guide[g], c.nome)) << g << c.riga << c.percorso << c.apre;
    }
    void tocco()
    {
        QFETCH(int, guida);
        QFETCH(int, riga);
        QFETCH(QList<QPointF>, percorso);
        QFETCH(bool, apre);
        QVERIFY(apri(guide[guida]));
        const int soglia1 = vista->getThresold1();
        const QPoint da = cella(3, riga);
        premi(da);
        for (const QPointF &p : percorso)
            app->muovi(da + (p * soglia1).toPoint(), dito);
        app->rilascia(da, dito);
        // 24 February plus 7 days a row plus the fourth column.
        const QDate giorno = QDate(2014, 2, 24).addDays(7 * riga + 3);
        if (apre) {
            QVERIFY(giornoAperto(giorno));
            return;
        }
        QVERIFY(fermo());
        dopoIlDoppioTocco();
        QVERIFY(sulMese());
        QCOMPARE(vista->getDataAttuale(), alle(2014, 3, 1));
        premiERilascia(da);
        QVERIFY(giornoAperto(giorno));
    }
};
ORVAN_TEST(TestFinestraMeseTocco)

#include "tst_finestra_mese.moc"
