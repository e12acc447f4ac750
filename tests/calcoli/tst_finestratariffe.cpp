// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"

#include "views/calcoli/TariffeView.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
const Apparecchio *const APPARECCHI[] = {&Apparecchi::telefono, &Apparecchi::telefonoAlto, &Apparecchi::telefonoHd,
                                         &Apparecchi::tablet, &Apparecchi::desktop};

// The visible row of a drop-down list that shows the text, scrolled into
// view by dragging the list; none when the list never shows it.
QQuickItem *rigaVisibile(AppFinestra &app, QQuickItem *lista, const QString &testo)
{
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        auto *contenuto = lista->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *r : contenuto->childItems()) {
            if (r->property("testo").toString() != testo)
                continue;
            const QPointF centro = r->mapToItem(lista, QPointF(r->width() / 2, r->height() / 2));
            if (centro.y() > 0 && centro.y() < lista->height())
                return r;
        }
        const QPoint basso = lista->mapToScene(QPointF(lista->width() / 2, lista->height() * 0.8)).toPoint();
        const QPoint alto = lista->mapToScene(QPointF(lista->width() / 2, lista->height() * 0.2)).toPoint();
        app.trascina(basso, alto);
        QTest::qWait(300);
    }
    return nullptr;
}

// Opens the picker with a tap and taps the entry of its list; the picker
// then shows the entry.
bool scegli(AppFinestra &app, const char *pulsante, const char *lista, const QString &voce)
{
    if (!app.clic(app.elementoVisibile(pulsante)))
        return false;
    QQuickItem *l = nullptr;
    if (!QTest::qWaitFor([&] { return (l = app.elementoVisibile(lista)) && l->height() > 0; }))
        return false;
    // The panel places itself once its rows have measured their wrapped text.
    QRectF prima;
    if (!QTest::qWaitFor([&] {
            const QRectF ora = l->mapRectToScene(l->boundingRect());
            const bool ferma = ora == prima;
            prima = ora;
            QTest::qWait(100);
            return ferma;
        }))
        return false;
    QQuickItem *riga = rigaVisibile(app, l, voce);
    if (!riga)
        return false;
    app.clic(riga);
    return QTest::qWaitFor([&] { return !l->isVisible(); })
           && app.elementoVisibile(pulsante)->property("text").toString() == voce;
}
} // namespace

// The 2014 tariff's phase rows in the real window, on phones and a tablet:
// each row shows its phase and its figures whole, never cut short.
class TestFinestraTariffe : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        SupportoCalcoli::installaTabella(ambiente.cartellaInstallazione(), QStringLiteral("tariffe2014.sqlite"));
    }

    void righeIntere_data()
    {
        QTest::addColumn<int>("apparecchio");
        for (int i = 0; i < int(std::size(APPARECCHI)); ++i)
            QTest::newRow(APPARECCHI[i]->nome) << i;
    }
    void righeIntere()
    {
        QFETCH(int, apparecchio);
        AppFinestra app(*APPARECCHI[apparecchio]);
        QVERIFY(app.entraFinoAllaHome());
        QVERIFY(app.clic(app.elementoVisibile("btnCalcoli")));
        QVERIFY(app.attendiPagina(QStringLiteral("CalcoliView")));
        QVERIFY(app.clic(app.elementoVisibile("btnTariffe")));
        QVERIFY(app.attendiPagina(QStringLiteral("TariffeView")));

        // The Tribunale's highest bracket: the longest figures of the tables.
        QVERIFY(scegli(app, "calloutDescrizioni", "listaDescrizioni",
                       QStringLiteral("Tribunale - giudizi ordinari e sommari di cognizione")));
        QVERIFY(scegli(app, "calloutScaglioni", "listaScaglioni", QStringLiteral("Da 260000,01 a 520000,00")));

        // What the rows must show, from the screen's own phases.
        QStringList attese;
        for (const QVariant &v : app.schermata<TariffeView>()->getRigheFasi()) {
            const auto m = v.toMap();
            attese << m.value(QStringLiteral("testo")).toString() + QStringLiteral(" | ")
                          + m.value(QStringLiteral("messaggio")).toString();
        }
        QCOMPARE(attese.size(), 5);
        QVERIFY(attese.contains(QStringLiteral(
            "Fase istruttoria e/o di trattazione | Min: 2974,50  Standard: 9915,00  Max: 19830,00")));

        auto *lista = app.elemento("lista");
        QVERIFY(lista);
        QTRY_COMPARE(lista->childItems().size(), 6); // five rows and their repeater
        // Read once a frame is drawn: the rows have laid out their wrapped lines.
        QSignalSpy disegnata(app.finestra, &QQuickWindow::frameSwapped);
        app.finestra->update();
        QVERIFY(disegnata.wait());
        const int larghezza = app.finestra->width();
        QStringList mostrate;
        for (QQuickItem *riga : lista->childItems()) {
            if (!riga->property("messaggio").isValid())
                continue;
            QStringList parti;
            for (const char *nome : {"etichetta", "messaggio"}) {
                auto *t = riga->findChild<QQuickItem *>(QLatin1String(nome));
                QVERIFY(t);
                const QString testo = t->property("text").toString();
                QVERIFY2(!t->property("truncated").toBool(),
                         qPrintable(QString::fromLatin1(nome) + QStringLiteral(": ") + testo));
                // Laid out inside the window and inside its row.
                const QRectF suSchermo = t->mapRectToScene(QRectF(0, 0, t->property("contentWidth").toReal(),
                                                                   t->property("contentHeight").toReal()));
                QVERIFY2(suSchermo.left() >= 0 && suSchermo.right() <= larghezza, qPrintable(testo));
                const QRectF nellaRiga = t->mapRectToItem(riga, QRectF(0, 0, t->width(),
                                                                       t->property("contentHeight").toReal()));
                QVERIFY2(nellaRiga.bottom() <= riga->height(), qPrintable(testo));
                // A caption may be kept with its figure by a no-break space.
                parti << QString(testo).replace(QChar(0xA0), QLatin1Char(' '));
            }
            mostrate << parti.join(QStringLiteral(" | "));
        }
        QCOMPARE(mostrate, attese);
    }
};

ORVAN_TEST(TestFinestraTariffe)
#include "tst_finestratariffe.moc"
