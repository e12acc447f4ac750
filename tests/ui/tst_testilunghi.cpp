// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"

#include "Percorso.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/ComuneSelector.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PraticaSelector.h"
#include "views/common/PopUpOk.h"
#include "eccezioni/EccezioneUtente.h"
#include "views/pratiche/PraticaView.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Drives the app's real window at several device sizes and checks what is on show through QML
// properties and scene rectangles. Each test starts an AppFinestra, goes as far as the home page,
// pushes a screen through the navigator and waits for it before looking up items by object name.
// Where a screen works on a given record, that record goes to the selector's shared instance
// before the push. The data functions supply the device as a pointer, which Qt Test can store in a
// column because of this metatype declaration. What moves or loads is polled with the QTRY macros,
// since a rectangle read too early describes a passing state.
Q_DECLARE_METATYPE(const Apparecchio *)

namespace {
// Scene coordinates let items with different parents be compared. The rectangle holds for the
// moment of the call: scrolling or an animation makes it stale, so callers wait or retry.
QRectF inScena(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void perApparecchi(std::initializer_list<const Apparecchio *> apparecchi)
{
    // QFETCH finds the column by name and type, so this string and the pointer type must match the
    // fetch in the tests. A row holds the pointer alone, and the device must outlive the test run.
    QTest::addColumn<const Apparecchio *>("apparecchio");
    for (const Apparecchio *a : apparecchi)
        QTest::newRow(a->nome) << a;
}

// The visible items of that name under the item, pop-ups' rows included.
void cerca(QQuickItem *radice, const QString &nome, QList<QQuickItem *> &trovati)
{
    // A hidden item ends the search of its whole branch. Visible here means shown by Qt Quick, not
    // within sight: a row scrolled past the edge of its list still passes, which is why the tests
    // also compare rectangles.
    if (!radice->isVisible())
        return;
    if (radice->objectName() == nome)
        trovati << radice;
    // Goes down the visual tree, not the QObject one, because rows made by a view are visual
    // children of its content. A match does not stop the descent, so matches nested in it are
    // collected too.
    for (QQuickItem *f : radice->childItems())
        cerca(f, nome, trovati);
}
} // namespace

// The screens with the texts a real office keeps, in the real window: what
// the layout check cannot read from one item (a drop-down opening on its
// choice, a result brought into view, a state kept in its row, the marks of
// the choice controls, the bar's margins, the pickers' rows).
class TestTestiLunghiFinestra : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // Returns null when the page does not arrive or never accepts clicks, and leaves the failure
    // to the caller's QVERIFY: that macro returns without a value and cannot be used in a function
    // with a result.
    static PraticaView *apriPratica(AppFinestra &app, const std::shared_ptr<Pratica> &p)
    {
        PraticaSelector::getInstance().setOggettoDaAprire(p);
        app.nav().pushView(NomiSchermate::PRATICA);
        if (!app.attendiPagina(NomiSchermate::PRATICA))
            return nullptr;
        auto *pv = app.schermata<PraticaView>();
        // Reaching the page is not enough: clicks count only once the view accepts them. The wait
        // keeps the event loop running and gives up after Qt Test's default timeout.
        return QTest::qWaitFor([&] { return pv->isCanClick(); }) ? pv : nullptr;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a record
    // made for one device is not there for the next.
    void init()
    {
        ambiente.azzera();
        // The clock stands at 9:00 on 20 May 2024. The event in testiInteri is set on this same
        // day; change the two together.
        Orologio::fissa(QDateTime(QDate(2024, 5, 20), QTime(9, 0)).toMSecsSinceEpoch());
    }

    // The states' drop-down opens on the case file's state, its last row,
    // marked as the choice; it shows that it scrolls when its rows do not fit.
    void tendinaSullaScelta_data()
    {
        perApparecchi({&Apparecchi::telefono, &Apparecchi::telefonoAlto, &Apparecchi::tablet, &Apparecchi::desktop});
    }
    void tendinaSullaScelta()
    {
        QFETCH(const Apparecchio *, apparecchio);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        QVERIFY(apriPratica(app, SupportoPratiche::pratica(3, 2024, QString(), QStringLiteral("Rossi contro Bianchi"),
                                                           Definizioni::STATOCHIUSA)));
        QVERIFY(app.clic("statoPratica"));
        QQuickItem *lista = nullptr;
        // The list can be visible before it is laid out, so a height above zero is awaited as
        // well. The assignment inside the condition looks the item up afresh at each try.
        QTRY_VERIFY((lista = app.elementoVisibile("list")) && lista->height() > 0);
        // Positions are read only when the list has come to rest.
        QTRY_VERIFY(!lista->property("moving").toBool());
        QList<QQuickItem *> righe;
        cerca(lista, QStringLiteral("etichetta"), righe);
        int marcate = 0;
        const QRectF vista = inScena(lista);
        for (QQuickItem *testo : std::as_const(righe)) {
            QQuickItem *riga = testo;
            // The label sits somewhere inside its row, and the highlight belongs to the row, so
            // the climb goes up to the delegate. It ends at null if there is none, which the next
            // check reports.
            while (riga && !riga->inherits("QQuickItemDelegate"))
                riga = riga->parentItem();
            QVERIFY(riga);
            if (!riga->property("highlighted").toBool())
                continue;
            ++marcate;
            QCOMPARE(testo->property("text").toString(), Definizioni::STATOCHIUSA);
            // One pixel of slack on each side absorbs fractional layout: in a list ending at 300,
            // a row ending at 300.5 passes and one ending at 302 fails.
            QVERIFY2(vista.adjusted(-1, -1, 1, 1).contains(inScena(riga)), "the current choice is out of sight");
            QVERIFY(testo->property("font").value<QFont>().bold());
        }
        // Also guards the loop itself: with no highlighted row its checks would all be skipped,
        // and with two the choice would be ambiguous.
        QCOMPARE(marcate, 1);
        // The sign is required only where rows overflow by more than a pixel: content of 400.5 in
        // a height of 400 counts as fitting.
        if (lista->property("contentHeight").toDouble() > lista->height() + 1) {
            QList<QQuickItem *> segni;
            cerca(lista, QStringLiteral("cursoreScorrimento"), segni);
            QVERIFY2(!segni.isEmpty(), "rows out of sight with no sign that the list scrolls");
        }
    }

    // "Calcola" brings the court fee into view below the button, on a page
    // that shows that it scrolls.
    void risultatoInVista_data() { perApparecchi({&Apparecchi::telefonoAlto, &Apparecchi::tablet}); }
    void risultatoInVista()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QVERIFY(PercorsoFotografie::installaTabelle(ambiente.cartellaInstallazione()));
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        app.nav().pushView(NomiSchermate::CONTRIBUTO_UNIFICATO);
        QVERIFY(app.attendiPagina(NomiSchermate::CONTRIBUTO_UNIFICATO));
        // The value of the case first, from its drop-down.
        QVERIFY(app.clic(app.elementoVisibile("calloutValori")));
        QQuickItem *valori = nullptr;
        QTRY_VERIFY((valori = app.elementoVisibile("listaValori")) && valori->height() > 0);
        QTRY_VERIFY(!valori->property("moving").toBool());
        QList<QQuickItem *> voci;
        cerca(valori, QStringLiteral("etichetta"), voci);
        // Any value on show will do.
        QQuickItem *voce = nullptr;
        // Takes the first label wholly inside the list. Labels beyond its edge are also in voci,
        // but a click at their position would miss the list.
        for (QQuickItem *t : std::as_const(voci))
            if (!voce && inScena(valori).contains(inScena(t)))
                voce = t;
        QVERIFY(voce);
        QVERIFY(app.clic(voce));
        // The drop-down must be gone before the button is used, or it could still cover it.
        QTRY_VERIFY(!app.elementoVisibile("listaValori"));
        QQuickItem *calcola = app.elemento("btnCalcola");
        // Scrolls to the button first, so the check on the result starts from a page positioned
        // for the button, not for the text below it.
        QVERIFY(app.portaInVista(calcola));
        QVERIFY(app.clic(calcola));
        QQuickItem *risultato = app.elemento("textRisultato");
        QTRY_VERIFY(!risultato->property("text").toString().isEmpty());
        QQuickItem *vista = risultato->parentItem();
        while (vista && !vista->inherits("QQuickFlickable"))
            vista = vista->parentItem();
        QVERIFY(vista);
        // Retried because the page may still be scrolling after the text is set; both rectangles
        // are computed anew at each try.
        QTRY_VERIFY2(inScena(vista).adjusted(-1, -1, 1, 1).contains(inScena(risultato)), "the result is out of sight");
        QList<QQuickItem *> segni;
        cerca(vista, QStringLiteral("cursoreScorrimento"), segni);
        // Unlike the drop-down's test, this one asks for the sign without first comparing heights:
        // on both devices the page is expected to scroll.
        QVERIFY2(!segni.isEmpty(), "the page scrolls with no sign of it");
    }

    // A long subject gives way in the case-file row: the state stays whole, in the row.
    void statoNellaRiga_data() { perApparecchi({&Apparecchi::telefonoAlto, &Apparecchi::tablet}); }
    void statoNellaRiga()
    {
        QFETCH(const Apparecchio *, apparecchio);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        SupportoPratiche::pratica(128, 2024, QStringLiteral("A"),
                                  QStringLiteral("Risarcimento danni da sinistro stradale Bevilacqua Gualtieri contro Compagnia "
                                                 "Assicuratrice Meridionale"));
        app.nav().pushView(NomiSchermate::PRATICHE);
        QVERIFY(app.attendiPagina(NomiSchermate::PRATICHE));
        QQuickItem *coda = nullptr;
        QTRY_VERIFY((coda = app.elementoVisibile("coda")));
        // No state was passed when the case file was made, and the row is expected to show it as
        // open.
        QCOMPARE(coda->property("text").toString(), QStringLiteral("(Aperta)"));
        QVERIFY(!coda->property("truncated").toBool());
        QQuickItem *riga = coda;
        while (riga && !riga->inherits("QQuickItemDelegate"))
            riga = riga->parentItem();
        QVERIFY(riga);
        QVERIFY(inScena(riga).adjusted(-1, -1, 1, 1).contains(inScena(coda)));
        // Being inside the row is not enough, since a row wider than the window would carry the
        // state off screen with it.
        QVERIFY(QRectF(0, 0, app.finestra->width(), app.finestra->height()).contains(inScena(coda)));
    }

    // Every control that opens a list or a picker carries its mark; an
    // action button carries none.
    void segniDelleScelte()
    {
        AppFinestra app(Apparecchi::telefonoAlto);
        QVERIFY(app.entraFinoAllaHome());
        // A missing control, a missing mark, a hidden one and one of zero width all count as
        // unmarked.
        const auto segnato = [&](const char *nome) {
            QQuickItem *c = app.elemento(nome);
            QQuickItem *segno = c ? c->findChild<QQuickItem *>(QStringLiteral("segno")) : nullptr;
            return segno && segno->isVisible() && segno->width() > 0;
        };
        AppuntamentoSelector::getInstance().setOggettoDaAprire(nullptr);
        app.nav().pushView(NomiSchermate::APPUNTAMENTO);
        QVERIFY(app.attendiPagina(NomiSchermate::APPUNTAMENTO));
        for (const char *nome : {"tipo", "dataInizio", "oraInizio", "oraFine"})
            QVERIFY2(segnato(nome), nome);
        QVERIFY(!segnato("btnSelezionaPratica"));
        // Back to the first page between screens, so that each is pushed from the same place and
        // pages do not pile up.
        app.nav().popToFirstView();
        QVERIFY(apriPratica(app, SupportoPratiche::pratica(3, 2024, QString(), QStringLiteral("Rossi"))));
        for (const char *nome : {"statoPratica", "dataCreazione", "btnFase"})
            QVERIFY2(segnato(nome), nome);
        app.nav().popToFirstView();
        ContattoSelector::getInstance().setOggettoDaAprire(nullptr);
        app.nav().pushView(NomiSchermate::CONTATTO);
        QVERIFY(app.attendiPagina(NomiSchermate::CONTATTO));
        for (const char *nome : {"ruolo", "dataNascita"})
            QVERIFY2(segnato(nome), nome);
        app.nav().popToFirstView();
        app.nav().pushView(NomiSchermate::RICERCA);
        QVERIFY(app.attendiPagina(NomiSchermate::RICERCA));
        QVERIFY(segnato("btnMostra"));
        app.nav().popToFirstView();
        // The tables go in before the push of the page that needs them; the app may already be
        // running.
        QVERIFY(PercorsoFotografie::installaTabelle(ambiente.cartellaInstallazione()));
        app.nav().pushView(NomiSchermate::CONTRIBUTO_UNIFICATO);
        QVERIFY(app.attendiPagina(NomiSchermate::CONTRIBUTO_UNIFICATO));
        for (const char *nome : {"calloutClasse", "calloutDettagli", "calloutValori"})
            QVERIFY2(segnato(nome), nome);
        QVERIFY(!segnato("btnCalcola"));
    }

    // The completion date stands beside "Completato" only once it holds a day.
    void dataDelCompletamento()
    {
        AppFinestra app(Apparecchi::telefonoAlto);
        QVERIFY(app.entraFinoAllaHome());
        AppuntamentoSelector::getInstance().setOggettoDaAprire(nullptr);
        app.nav().pushView(NomiSchermate::APPUNTAMENTO);
        QVERIFY(app.attendiPagina(NomiSchermate::APPUNTAMENTO));
        QQuickItem *data = app.elemento("dataCompletamento");
        // The item exists from the start and is merely hidden, so the same pointer serves to watch
        // it appear after the click.
        QVERIFY(data && !data->isVisible());
        QQuickItem *casella = app.elemento("completato");
        QVERIFY(app.portaInVista(casella));
        QVERIFY(app.clic(casella));
        QTRY_VERIFY(data->isVisible());
        QVERIFY(!data->property("text").toString().isEmpty());
    }

    // A title on two lines keeps the page's padding above and below it, and
    // the phase button's "Nessuna fase" stays on one line.
    void titoloSuDueRighe_data() { perApparecchi({&Apparecchi::telefonoAlto, &Apparecchi::tablet}); }
    void titoloSuDueRighe()
    {
        QFETCH(const Apparecchio *, apparecchio);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        auto c = std::make_shared<Comune>();
        c->setCitta(QStringLiteral("Cappella de' Picenardi"));
        c->setProvincia(QStringLiteral("CR"));
        c->salva();
        ComuneSelector::getInstance().setOggettoDaAprire(c);
        app.nav().pushView(NomiSchermate::COMUNE);
        QVERIFY(app.attendiPagina(NomiSchermate::COMUNE));
        QQuickItem *titolo = app.elemento("titolo");
        QVERIFY(titolo);
        // The title must really wrap on each device, otherwise the margin check below would prove
        // nothing about two lines.
        QCOMPARE(titolo->property("lineCount").toInt(), 2);
        QVERIFY(!titolo->property("truncated").toBool());
        QQuickItem *barra = titolo->parentItem();
        while (barra && !barra->inherits("QQuickToolBar"))
            barra = barra->parentItem();
        QVERIFY(barra);
        const double alto = titolo->property("contentHeight").toDouble();
        // The band the lines occupy, taking the text as vertically centred in its item: with a
        // height of 60 and a content height of 44, it starts at 8 and ends at 52.
        const QRectF righe = titolo->mapRectToScene(QRectF(0, (titolo->height() - alto) / 2, titolo->width(), alto));
        const QRectF b = inScena(barra);
        // Here the pixel is a margin demanded, not slack: in a bar from 0 to 56 the lines may run
        // from 1 to 55, and a top at 0.5 fails.
        QVERIFY2(righe.top() >= b.top() + 1 && righe.bottom() <= b.bottom() - 1,
                 qPrintable(QStringLiteral("lines %1-%2 in a bar %3-%4").arg(righe.top()).arg(righe.bottom()).arg(b.top()).arg(b.bottom())));

        app.nav().popToFirstView();
        QVERIFY(apriPratica(app, SupportoPratiche::pratica(3, 2024, QString(), QStringLiteral("Rossi"))));
        QQuickItem *fase = app.elemento("btnFase");
        QVERIFY(fase);
        auto *valore = fase->findChild<QQuickItem *>(QStringLiteral("testoFisso"));
        QVERIFY(valore && valore->isVisible());
        QCOMPARE(valore->property("text").toString(), QStringLiteral("Nessuna fase"));
        QCOMPARE(valore->property("lineCount").toInt(), 1);
    }

    // What must not break across lines: an event's hours in the day list,
    // a case file's number, series and year in a message.
    void testiInteri()
    {
        AppFinestra app(Apparecchi::telefonoAlto);
        QVERIFY(app.entraFinoAllaHome());
        auto e = SupportoPratiche::evento(QStringLiteral("Udienza Bevilacqua Gualtieri contro Compagnia Assicuratrice Meridionale"),
                                          QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        e->setOraFine(QDateTime(QDate(2024, 5, 20), QTime(13, 30)));
        e->salva();
        app.nav().pushView(NomiSchermate::LISTA_APPUNTAMENTI);
        QVERIFY(app.attendiPagina(NomiSchermate::LISTA_APPUNTAMENTI));
        QQuickItem *etichetta = nullptr;
        QTRY_VERIFY((etichetta = app.elementoVisibile("etichetta")));
        // The spaces around the hyphen are no-break ones, which keep the two hours on one line;
        // ordinary spaces would fail this check.
        QVERIFY2(etichetta->property("text").toString().contains(QStringLiteral("09:00\u00a0-\u00a013:30")),
                 qPrintable(etichetta->property("text").toString()));

        auto prima = SupportoPratiche::pratica(128, 2024, QStringLiteral("A"), QStringLiteral("Rossi"));
        // Same number, year and series as the case file just made, so saving it must be refused
        // with a message for the user.
        auto doppia = std::make_shared<Pratica>();
        doppia->setNumeroPratica(128);
        doppia->setAnnoPratica(2024);
        doppia->setSerie(QStringLiteral("A"));
        doppia->setClassePratica(Definizioni::CLASSECIVILE);
        // Stays empty if the save does not throw, and the check after the catch then fails.
        QString messaggio;
        try {
            doppia->salva();
        } catch (const EccezioneUtente &errore) {
            messaggio = errore.getMessage();
        }
        QVERIFY(messaggio.contains(QStringLiteral("128/A/2024")));
        PopUpOk::show(messaggio);
        QQuickItem *testo = nullptr;
        QTRY_VERIFY((testo = app.elementoVisibile("testo")));
        // The message has plain slashes, while the pop-up's text has a word joiner (U+2060) after
        // each one: 128/A/2024 reads the same but cannot break there. Searching the pop-up for the
        // plain form would find nothing.
        QVERIFY(testo->property("text").toString().contains(QStringLiteral("128/\u2060A/\u20602024")));
    }
};

ORVAN_TEST(TestTestiLunghiFinestra)
#include "tst_testilunghi.moc"
