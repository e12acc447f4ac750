// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoPratiche.h"
#include "testlib/AppFinestra.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/HelperDate.h"
#include "common/Orologio.h"
#include "control/PraticaUtil.h"
#include "objects/Appuntamento.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "views/common/CalloutControl.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/PraticaSelector.h"
#include "views/pratiche/DatiPraticaView.h"
#include "views/pratiche/PraticaView.h"
#include "control/Pratiche.h"
#include "objects/ListaDBObject.h"
#include "testlib/SupportoRecord.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace SupportoPratiche;

Q_DECLARE_METATYPE(const Apparecchio *)

namespace {
// A saved civil case file with two phases (so that the phase button opens its
// drop-down and the delete-phase button asks) and an event.
std::shared_ptr<Pratica> praticaCompleta(const QDateTime &inizioFasi = {})
{
    auto p = pratica(3, 2014, QString(), QStringLiteral("Rossi contro Bianchi"));
    for (const char *tipo : {"1", "2"}) {
        auto f = std::make_shared<Fase>();
        f->setIdTipoFase(QLatin1String(tipo));
        if (inizioFasi.isValid())
            f->setDataInizio(inizioFasi);
        p->getFasiTemporaneo()->append(f);
    }
    p->salva();
    auto e = evento(QStringLiteral("Udienza Rossi"), QDateTime(QDate(2014, 3, 5), QTime(9, 30)));
    e->setPratica(p.get());
    e->salva();
    return p;
}

// What a control does when it answers.
enum Risposta { Pannello, Domanda, AltraSchermata };

struct Ingresso
{
    const char *nome;
    const Apparecchio *apparecchio;
    bool mouse;
};
// The mouse on the desktop window, the finger on two phones and a tablet.
const Ingresso INGRESSI[] = {
    {"mouse, desktop", &Apparecchi::desktop, true},
    {"dito, telefono", &Apparecchi::telefono, false},
    {"dito, telefono alto", &Apparecchi::telefonoAlto, false},
    {"dito, tablet", &Apparecchi::tablet, false},
};
} // namespace

// The case-file screen in the real window: the panels' controls answer a
// click and a tap, a swipe moves the panels from anywhere over them, and a
// return from a sub-screen shows the panel the user left.
class TestPraticaFinestra : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // The case file on screen, settled, with a party added to its list.
    static PraticaView *apri(AppFinestra &app, const std::shared_ptr<Pratica> &p)
    {
        PraticaSelector::getInstance().setOggettoDaAprire(p);
        app.nav().pushView(NomiSchermate::PRATICA);
        if (!app.attendiPagina(NomiSchermate::PRATICA))
            return nullptr;
        auto *pv = app.schermata<PraticaView>();
        if (!QTest::qWaitFor([&] { return pv->isCanClick(); }))
            return nullptr;
        PraticaUtil::addContattoPratica(soggetto(QStringLiteral("Verdi"), QStringLiteral("Anna")).get());
        return pv;
    }
    // A press and release on the item's centre, with the mouse or a finger.
    static bool premi(AppFinestra &app, const QQuickItem *item, bool mouse)
    {
        if (!item || !item->isVisible())
            return false;
        if (mouse)
            app.clicMouse(AppFinestra::centro(item));
        else
            app.tocca(AppFinestra::centro(item));
        return true;
    }
    // Scrolls the panel up, as the user does, until the item is in sight
    // (on a tall phone the last fields lie below the panel's bottom).
    static bool portaInVista(AppFinestra &app, const QQuickItem *item, bool mouse)
    {
        auto *area = app.elemento("area");
        if (!item || !area)
            return false;
        const QRectF visibile = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        const QQuickItem *scorrevole = item->parentItem();
        while (scorrevole && !scorrevole->inherits("QQuickFlickable"))
            scorrevole = scorrevole->parentItem();
        for (int volta = 0; volta < 5 && !visibile.contains(AppFinestra::centro(item)); ++volta) {
            // Up the column of the labels, which take no press.
            const QPoint da(int(visibile.left()) + 10, int(visibile.bottom()) - 20);
            const QPoint a = da - QPoint(0, int(visibile.height() / 2));
            if (mouse)
                app.trascinaMouse(da, a);
            else
                app.trascinaDito(da, a);
            if (scorrevole && !QTest::qWaitFor([&] { return !scorrevole->property("moving").toBool(); }))
                return false;
        }
        return visibile.contains(AppFinestra::centro(item));
    }
    // To that panel through its tab; false when it did not get there.
    static bool vaiAlPannello(AppFinestra &app, PraticaView *pv, int pannello, bool mouse)
    {
        QQuickItem *scheda = nullptr;
        QMetaObject::invokeMethod(app.elemento("topBar"), "itemAt", Q_RETURN_ARG(QQuickItem *, scheda), Q_ARG(int, pannello));
        if (pannello != pv->getIndiceBottoneOld() && !premi(app, scheda, mouse))
            return false;
        return QTest::qWaitFor([&] { return pv->getIndiceBottoneOld() == pannello && pv->isCanClick(); });
    }
    // The first row of the list in the panel of that index.
    static QQuickItem *primaRiga(AppFinestra &app, int pannello)
    {
        auto *fila = app.elemento("fila");
        auto *pagina = fila ? fila->childItems().value(pannello) : nullptr;
        auto *lista = pagina ? pagina->findChild<QQuickItem *>(QStringLiteral("lista")) : nullptr;
        auto *vista = lista ? lista->property("vista").value<QQuickItem *>() : nullptr;
        QQuickItem *riga = nullptr;
        if (vista)
            QMetaObject::invokeMethod(vista, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, riga), Q_ARG(int, 0));
        return riga;
    }
    // The panel in view, as the screen, the tab bar and the panel row show it.
    static void inVista(AppFinestra &app, PraticaView *pv, int pannello)
    {
        QCOMPARE(pv->getIndiceBottoneOld(), pannello);
        QCOMPARE(app.elemento("topBar")->property("currentIndex").toInt(), pannello);
        QCOMPARE(app.elemento("fila")->x(), qreal(-pannello * pv->getTotalWidth()));
    }

private slots:
    void init() { ambiente.azzera(); }

    // Every control of the panels answers the mouse and the finger.
    void controlliRispondono_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<int>("pannello");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<QString>("atteso"); // the question or the screen pushed
        struct Controllo
        {
            const char *nome;
            int pannello;
            Risposta risposta;
            QString atteso;
        };
        const Controllo controlli[] = {
            {"statoPratica", 0, Pannello, {}},
            {"dataCreazione", 0, Pannello, {}},
            {"btnFase", 0, Pannello, {}},
            {"btnNuovaFase", 0, Pannello, {}},
            {"btnEliminaFase", 0, Domanda, DatiPraticaView::DOMANDA_ELIMINA_FASE},
            {"btnSelezioneLuogo", 0, AltraSchermata, NomiSchermate::COMUNI},
            {"btnAggiungiSoggetto", 1, AltraSchermata, NomiSchermate::CONTATTI},
            {"btnNuovoEvento", 2, AltraSchermata, NomiSchermate::APPUNTAMENTO},
        };
        for (const Ingresso &i : INGRESSI)
            for (const Controllo &c : controlli)
                QTest::addRow("%s, %s", c.nome, i.nome)
                    << i.apparecchio << i.mouse << c.pannello << QString::fromLatin1(c.nome) << int(c.risposta) << c.atteso;
    }
    void controlliRispondono()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(bool, mouse);
        QFETCH(int, pannello);
        QFETCH(QString, controllo);
        QFETCH(int, risposta);
        QFETCH(QString, atteso);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        auto *pv = apri(app, praticaCompleta());
        QVERIFY(pv);
        QVERIFY(vaiAlPannello(app, pv, pannello, mouse));
        auto *c = app.elemento(qPrintable(controllo));
        QVERIFY(portaInVista(app, c, mouse));
        QVERIFY(premi(app, c, mouse));
        switch (risposta) {
        case Pannello:
            QTRY_VERIFY(CalloutControl::isCalloutAperto());
            break;
        case Domanda:
            QTRY_VERIFY(CodaPopUpSiNo::getInstance().isAperto());
            QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), atteso);
            break;
        case AltraSchermata:
            QTRY_COMPARE(app.nav().getNomeCorrente(), atteso);
            break;
        }
    }

    // A sideways drag moves the panels wherever it starts, over a field, a
    // button or a list's row; what lay under the pointer does not act.
    void scorrimentoSuCampiEListe_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<int>("da");
        QTest::addColumn<QString>("sotto"); // empty: the list's first row
        QTest::addColumn<int>("verso");    // -1 to the left, +1 to the right
        struct Gesto
        {
            const char *nome;
            int da;
            const char *sotto;
            int verso;
        };
        const Gesto gesti[] = {
            {"campo di testo", 0, "oggetto", -1},
            {"campo con menu", 0, "statoPratica", -1},
            {"pulsante della fase", 0, "btnFase", -1},
            {"riga dei soggetti", 1, "", -1},
            {"pulsante dei soggetti", 1, "btnAggiungiSoggetto", 1},
            {"riga degli eventi", 2, "", 1},
        };
        for (const Ingresso &i : INGRESSI)
            for (const Gesto &g : gesti)
                QTest::addRow("%s, %s", g.nome, i.nome)
                    << i.apparecchio << i.mouse << g.da << QString::fromLatin1(g.sotto) << g.verso;
    }
    void scorrimentoSuCampiEListe()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(bool, mouse);
        QFETCH(int, da);
        QFETCH(QString, sotto);
        QFETCH(int, verso);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        auto *pv = apri(app, praticaCompleta());
        QVERIFY(pv);
        QVERIFY(vaiAlPannello(app, pv, da, mouse));
        QQuickItem *sottoIlPuntatore = nullptr;
        QTRY_VERIFY((sottoIlPuntatore = sotto.isEmpty() ? primaRiga(app, da) : app.elemento(qPrintable(sotto))));
        const QPoint inizio = AppFinestra::centro(sottoIlPuntatore);
        const QPoint fine = inizio + QPoint(verso * int(app.elemento("area")->width() * 0.4), 0);
        if (mouse)
            app.trascinaMouse(inizio, fine);
        else
            app.trascinaDito(inizio, fine);
        QTRY_VERIFY(pv->isCanClick());
        inVista(app, pv, da - verso);
        QCOMPARE(app.nav().getNomeCorrente(), NomiSchermate::PRATICA);
        QVERIFY(!CalloutControl::isCalloutAperto());
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        // A text field whose press was taken over keeps a copy of it until
        // its press-and-hold time is over; destroyed before, it never frees it.
        if (sottoIlPuntatore->inherits("QQuickTextInput"))
            QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 50);
    }

    // Back from a sub-screen the case file shows the panel it was left on, at
    // once: no slide runs while the page is built.
    void ritornoSulPannelloLasciato_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<int>("pannello");
        QTest::addColumn<QString>("apre"); // empty: the list's first row
        QTest::addColumn<QString>("sottoSchermata");
        struct Sotto
        {
            const char *nome;
            int pannello;
            const char *apre;
            QString schermata;
        };
        const Sotto sotto[] = {
            {"elenco dei contatti", 1, "btnAggiungiSoggetto", NomiSchermate::CONTATTI},
            {"scheda del soggetto", 1, "", NomiSchermate::CONTATTO},
            {"nuovo evento", 2, "btnNuovoEvento", NomiSchermate::APPUNTAMENTO},
        };
        for (const Apparecchio *a : {&Apparecchi::telefono, &Apparecchi::tablet, &Apparecchi::desktop})
            for (const Sotto &s : sotto)
                QTest::addRow("%s, %s", s.nome, a->nome)
                    << a << s.pannello << QString::fromLatin1(s.apre) << s.schermata;
    }
    void ritornoSulPannelloLasciato()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(int, pannello);
        QFETCH(QString, apre);
        QFETCH(QString, sottoSchermata);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        auto *prima = apri(app, praticaCompleta());
        QVERIFY(prima);
        QVERIFY(vaiAlPannello(app, prima, pannello, !app.tocco()));
        QVERIFY(app.clic(apre.isEmpty() ? primaRiga(app, pannello) : app.elemento(qPrintable(apre))));
        QVERIFY(app.attendiPagina(sottoSchermata));

        // The new page as soon as it is made, before anything else runs.
        bool ricostruita = false;
        bool scorreva = true;
        qreal xAllInizio = 1;
        const auto connessione = QObject::connect(&app.nav(), &Navigatore::schermataCambiata, [&] {
            auto *pv = app.schermata<PraticaView>();
            auto *fila = app.elemento("fila");
            if (!pv || !fila || !app.paginaDi(NomiSchermate::PRATICA))
                return;
            ricostruita = true;
            scorreva = !pv->isCanClick();
            xAllInizio = fila->x();
        });
        QTest::keyClick(app.finestra, Qt::Key_Escape);
        if (sottoSchermata == NomiSchermate::APPUNTAMENTO) {
            // The new event was open for editing: leave it without saving.
            QTRY_VERIFY(CodaPopUpSiNo::getInstance().isAperto());
            QVERIFY(app.clic(app.finestra->findChild<QQuickItem *>(QStringLiteral("no"))));
        }
        QVERIFY(app.attendiPagina(NomiSchermate::PRATICA));
        QObject::disconnect(connessione);
        auto *pv = app.schermata<PraticaView>();
        QVERIFY(ricostruita);
        QVERIFY(!scorreva);
        QCOMPARE(xAllInizio, qreal(-pannello * pv->getTotalWidth()));
        QTest::qWait(PraticaView::DURATA_SCORRIMENTO + 50);
        QVERIFY(pv->isCanClick());
        inVista(app, pv, pannello);
    }

    // A date field's picker starts on the date the field shows, and on
    // today when the field shows none: never on the epoch that stands for
    // "no date" in the record.
    void pickerParteDallaDataMostrata_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<QDateTime>("inizioFase"); // invalid: the phase has none
        QTest::addColumn<QDate>("atteso");
        const QDate oggi(2014, 5, 20);
        for (const Apparecchio *a : {&Apparecchi::telefono, &Apparecchi::tablet, &Apparecchi::desktop}) {
            QTest::addRow("fase senza inizio, %s", a->nome) << a << QDateTime() << oggi;
            QTest::addRow("fase con inizio, %s", a->nome) << a << QDateTime(QDate(2013, 11, 4), QTime(0, 0)) << QDate(2013, 11, 4);
        }
    }
    void pickerParteDallaDataMostrata()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(QDateTime, inizioFase);
        QFETCH(QDate, atteso);
        Orologio::fissa(QDateTime(QDate(2014, 5, 20), QTime(10, 15)).toMSecsSinceEpoch());
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        auto *pv = apri(app, praticaCompleta(inizioFase));
        QVERIFY(pv);
        QVERIFY(app.clic("dataInizioFase"));
        QTRY_VERIFY(CalloutControl::isCalloutAperto());
        QQuickItem *valore = nullptr;
        QTRY_VERIFY((valore = app.elementoVisibile("valore")));
        QVERIFY2(valore->property("text").toString().endsWith(HelperDate::getDMY(QDateTime(atteso, QTime(12, 0)))),
                 qPrintable(valore->property("text").toString()));
    }

    // Back while the authorities' drop-down is open asks whether to save, as
    // at any other time; yes stores the authority chosen. While the states'
    // drop-down is open Back leaves the screen where it is.
    void indietroConTendinaAperta_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<QByteArray>("campo");
        for (const Apparecchio *a : {&Apparecchi::telefono, &Apparecchi::tablet, &Apparecchi::desktop}) {
            QTest::addRow("autorità, %s", a->nome) << a << QByteArray("autorita");
            QTest::addRow("stati, %s", a->nome) << a << QByteArray("statoPratica");
        }
    }
    void indietroConTendinaAperta()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(QByteArray, campo);
        SupportoRecord::scriviTabellaAutorita(ambiente.cartellaInstallazione(),
            {"'1', 0, 'Giudice di Pace', 1, 1, 0, 1, 0, 0, '1,14'", "'2', 0, 'Tribunale', 1, 1, 0, 1, 0, 0, '1,2,14'"});
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        auto p = pratica(12, 2014, QString(), QStringLiteral("Rossi contro Bianchi"));
        auto f = std::make_shared<Fase>();
        f->setIdTipoFase(QStringLiteral("1"));
        p->getFasiTemporaneo()->append(f);
        p->salva();
        auto *pv = apri(app, p);
        QVERIFY(pv);
        // The Back key of the device: the phones' own, the desktop's Esc.
        const Qt::Key indietro = app.tocco() ? Qt::Key_Back : Qt::Key_Escape;

        if (campo == "autorita") {
            // A choice first, then the drop-down open again over it.
            QQuickItem *autorita = app.elemento("autorita");
            QVERIFY(app.portaInVista(autorita));
            QVERIFY(app.clic(autorita));
            QQuickItem *lista = nullptr;
            QTRY_VERIFY((lista = app.elementoVisibile("listaAutorita")) && lista->property("count").toInt() == 2);
            QQuickItem *riga = nullptr;
            QTRY_VERIFY(QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, riga), Q_ARG(int, 1)) && riga);
            QVERIFY(app.clic(riga));
            QTRY_COMPARE(autorita->property("text").toString(), QStringLiteral("Tribunale"));
            QTRY_VERIFY(!app.elementoVisibile("listaAutorita"));
            // A second tap no sooner than a double tap's interval after the first.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            QVERIFY(app.clic(autorita));
            QTRY_VERIFY(app.elementoVisibile("listaAutorita"));
        } else {
            QVERIFY(app.clic(campo.constData()));
            QTRY_VERIFY(CalloutControl::isCalloutAperto());
        }
        QTest::keyClick(app.finestra, indietro);
        if (campo == "statoPratica") {
            QTest::qWait(300);
            QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
            QVERIFY(app.paginaDi(NomiSchermate::PRATICA));
            return;
        }
        QTRY_VERIFY(CodaPopUpSiNo::getInstance().isAperto());
        QCOMPARE(PopUpSiNo::getTesto(), PraticaView::DOMANDA_USCITA);
        QQuickItem *si = nullptr;
        QTRY_VERIFY((si = app.elementoVisibile("si")));
        QVERIFY(app.clic(si));
        QVERIFY(app.attendiPagina(QStringLiteral("OrvanHomeView")));
        const auto letta = Pratiche::getFromId(p->getId());
        QVERIFY(letta);
        const auto fasi = letta->getFasiDatabase();
        QCOMPARE(fasi->size(), 1);
        QCOMPARE(fasi->get<Fase>(0)->getIdAutorita(), QStringLiteral("2"));
    }
};

ORVAN_TEST(TestPraticaFinestra)
#include "tst_praticafinestra.moc"
