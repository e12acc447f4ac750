// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"

#include "control/Tariffa2014.h"
#include "views/calcoli/TariffeView.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
const Apparecchio *const APPARECCHI[] = {&Apparecchi::telefono, &Apparecchi::telefonoAlto, &Apparecchi::telefonoHd,
                                         &Apparecchi::tablet, &Apparecchi::desktop};

// The row of a drop-down list that shows the text, whole in view, scrolled
// there by dragging the list, read once the list stands still: up towards a
// row not made yet or below the view, down towards one above it (a drag's
// flick may carry the list past it). None when the list never shows it.
QQuickItem *rigaVisibile(AppFinestra &app, QQuickItem *lista, const QString &testo)
{
    for (int tentativo = 0; tentativo < 20; ++tentativo) {
        (void)QTest::qWaitFor([&] { return !lista->property("moving").toBool(); });
        double verso = 1; // drag up: the rows further down come into view
        auto *contenuto = lista->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *r : contenuto->childItems()) {
            if (r->property("testo").toString() != testo || !r->isVisible())
                continue;
            const QRectF inLista = r->mapRectToItem(lista, QRectF(0, 0, r->width(), r->height()));
            if (inLista.top() >= 0 && inLista.bottom() <= lista->height())
                return r;
            if (inLista.top() < 0)
                verso = -1;
        }
        const QPointF centro(lista->width() / 2, lista->height() / 2);
        const QPointF passo(0, lista->height() * 0.2 * verso);
        app.trascinaFermo(lista->mapToScene(centro + passo).toPoint(), lista->mapToScene(centro - passo).toPoint());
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

// Each text drawn inside the item: none cut short, each within the window
// and within the item's width. An empty answer when all of them are whole.
QStringList testiTagliati(const QQuickWindow &finestra, QQuickItem *radice)
{
    QStringList tagliati;
    // The item's own box: a field's bounding rectangle is its text's.
    const QRectF area = radice->mapRectToScene(QRectF(0, 0, radice->width(), radice->height()));
    const std::function<void(QQuickItem *)> visita = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        const QVariant troncato = item->property("truncated");
        if (troncato.isValid() && !item->property("text").toString().isEmpty()) {
            const QString testo = item->property("text").toString();
            const QRectF suSchermo = item->mapRectToScene(
                QRectF(0, 0, item->property("contentWidth").toReal(), item->property("contentHeight").toReal()));
            if (troncato.toBool())
                tagliati << QStringLiteral("cut short: ") + testo;
            else if (suSchermo.left() < 0 || suSchermo.right() > finestra.width())
                tagliati << QStringLiteral("outside the window: ") + testo;
            else if (suSchermo.left() < area.left() - 0.5 || suSchermo.right() > area.right() + 0.5)
                tagliati << QStringLiteral("outside its box: ") + testo;
        }
        for (QQuickItem *figlio : item->childItems())
            visita(figlio);
    };
    visita(radice);
    return tagliati;
}

// The phase list's rows as the page shows them, "phase | amounts", read
// once a frame is drawn (the rows have laid out their wrapped lines); each
// text that is cut or out of its row or of the window goes to problemi.
QStringList righeMostrate(AppFinestra &app, QStringList &problemi)
{
    QSignalSpy disegnata(app.finestra, &QQuickWindow::frameSwapped);
    app.finestra->update();
    if (!disegnata.wait())
        problemi << QStringLiteral("no frame drawn");
    QStringList mostrate;
    for (QQuickItem *riga : app.elemento("lista")->childItems()) {
        if (!riga->property("messaggio").isValid())
            continue;
        QStringList parti;
        for (const char *nome : {"etichetta", "messaggio"}) {
            auto *t = riga->findChild<QQuickItem *>(QLatin1String(nome));
            if (!t) {
                problemi << QStringLiteral("no ") + QLatin1String(nome);
                continue;
            }
            const QString testo = t->property("text").toString();
            problemi << testiTagliati(*app.finestra, t);
            const QRectF nellaRiga =
                t->mapRectToItem(riga, QRectF(0, 0, t->width(), t->property("contentHeight").toReal()));
            if (nellaRiga.bottom() > riga->height())
                problemi << QStringLiteral("below its row: ") + testo;
            // A caption may be kept with its figure by a no-break space.
            parti << QString(testo).replace(QChar(0xA0), QLatin1Char(' '));
        }
        mostrate << parti.join(QStringLiteral(" | "));
    }
    return mostrate;
}

// From the home menu to "Tariffe 2014", with taps.
bool apriTariffe(AppFinestra &app)
{
    return app.entraFinoAllaHome() && app.clic(app.elementoVisibile("btnCalcoli"))
           && app.attendiPagina(QStringLiteral("CalcoliView")) && app.clic(app.elementoVisibile("btnTariffe"))
           && app.attendiPagina(QStringLiteral("TariffeView"));
}

// The sizes of the screenshots: two phones and a tablet.
const Apparecchio *const FOTOGRAFATI[] = {&Apparecchi::telefono, &Apparecchi::telefonoAlto, &Apparecchi::tablet};

void suiFotografati()
{
    QTest::addColumn<int>("apparecchio");
    for (int i = 0; i < int(std::size(FOTOGRAFATI)); ++i)
        QTest::newRow(FOTOGRAFATI[i]->nome) << i;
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
        QStringList problemi;
        const QStringList mostrate = righeMostrate(app, problemi);
        QVERIFY2(problemi.isEmpty(), qPrintable(problemi.join(QLatin1Char('\n'))));
        QCOMPARE(mostrate, attese);
    }

    // A penal tariff and an appeal tariff reached from the menu with taps:
    // the rows the page shows are the decree's, worked out by hand
    // (table 15, Tribunale monocratico; table 12, 26.000,01-52.000,00).
    void penaleEAppello_data() { suiFotografati(); }
    void penaleEAppello()
    {
        QFETCH(int, apparecchio);
        AppFinestra app(*FOTOGRAFATI[apparecchio]);
        QVERIFY(apriTariffe(app));
        QStringList problemi;

        struct Tariffa
        {
            QString classe, procedimento, scaglione;
            QStringList righe;
        };
        const Tariffa tariffe[] = {
            // No value brackets: the one row, already the caption, lists the phases once picked.
            {Tariffa2014::GIUDIZIO_PENALE, QStringLiteral("Penale – Tribunale monocratico"),
             QStringLiteral("Indeterminato o non influente"),
             {"Fase di studio | Min: 225,00  Standard: 450,00  Max: 810,00",
              "Fase introduttiva del giudizio | Min: 270,00  Standard: 540,00  Max: 972,00",
              "Fase istruttoria e/o dibattimentale | Min: 540,00  Standard: 1080,00  Max: 1944,00",
              "Fase decisionale | Min: 675,00  Standard: 1350,00  Max: 2430,00",
              "Spese generali | Min: 256,50  Standard: 513,00  Max: 923,40"}},
            {Tariffa2014::GIUDIZIO_CIVILE, QStringLiteral("Corte di appello"), QStringLiteral("Da 26000,01 a 52000,00"),
             {"Fase di studio della controversia | Min: 980,00  Standard: 1960,00  Max: 3528,00",
              "Fase introduttiva del giudizio | Min: 675,00  Standard: 1350,00  Max: 2430,00",
              "Fase istruttoria e/o di trattazione | Min: 870,00  Standard: 2900,00  Max: 5800,00",
              "Fase decisionale | Min: 1652,50  Standard: 3305,00  Max: 5949,00",
              "Spese generali | Min: 626,63  Standard: 1427,25  Max: 2656,05"}},
        };
        for (const Tariffa &t : tariffe) {
            QVERIFY(scegli(app, "calloutClasse", "listaClassi", t.classe));
            QTRY_COMPARE(app.elemento("lista")->childItems().size(), 1); // the repeater alone
            QVERIFY(scegli(app, "calloutDescrizioni", "listaDescrizioni", t.procedimento));
            QVERIFY(scegli(app, "calloutScaglioni", "listaScaglioni", t.scaglione));
            QTRY_COMPARE(app.elemento("lista")->childItems().size(), 6); // five rows and their repeater
            QCOMPARE(righeMostrate(app, problemi), t.righe);
        }
        QVERIFY2(problemi.isEmpty(), qPrintable(problemi.join(QLatin1Char('\n'))));
    }

    // The longest kinds of proceeding of each class, in the drop-down list
    // and then as the picker's caption, are shown whole.
    void procedimentiLunghi_data() { suiFotografati(); }
    void procedimentiLunghi()
    {
        QFETCH(int, apparecchio);
        AppFinestra app(*FOTOGRAFATI[apparecchio]);
        QVERIFY(apriTariffe(app));
        for (const QString &classe : Tariffa2014::getClassi()) {
            QVERIFY(scegli(app, "calloutClasse", "listaClassi", classe));
            QString lunga;
            for (const QString &d : Tariffa2014::getDescrizioni(classe))
                if (d.size() > lunga.size())
                    lunga = d;
            QVERIFY(app.clic(app.elementoVisibile("calloutDescrizioni")));
            QQuickItem *lista = nullptr;
            QTRY_VERIFY((lista = app.elementoVisibile("listaDescrizioni")) && lista->height() > 0);
            QQuickItem *riga = rigaVisibile(app, lista, lunga);
            QVERIFY2(riga, qPrintable(lunga));
            QStringList tagliati = testiTagliati(*app.finestra, riga);
            QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QLatin1Char('\n'))));
            app.clic(riga);
            QTRY_VERIFY(!lista->isVisible());
            auto *pulsante = app.elementoVisibile("calloutDescrizioni");
            QTRY_COMPARE(pulsante->property("text").toString(), lunga);
            QSignalSpy disegnata(app.finestra, &QQuickWindow::frameSwapped);
            app.finestra->update();
            QVERIFY(disegnata.wait());
            tagliati = testiTagliati(*app.finestra, pulsante);
            QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QLatin1Char('\n'))));
        }
    }
};

ORVAN_TEST(TestFinestraTariffe)
#include "tst_finestratariffe.moc"
