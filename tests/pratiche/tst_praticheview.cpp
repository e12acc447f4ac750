// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/Dispositivo.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "objects/Pratica.h"
#include "views/common/CalloutControl.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PraticaSelector.h"
#include "views/pratiche/DatiPraticaView.h"
#include "views/pratiche/PraticaView.h"
#include "views/pratiche/PraticheView.h"

#include <QSignalSpy>

#include <QTest>

using namespace SupportoPratiche;

// The case-file list driven headless on the navigator: order, filters, the
// two preferences, the placeholder, opening, new case files and pick mode.
class TestPraticheView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Passed to preparaBanco in init and to chiudiBanco in cleanup. The view pointers that tests
    // take from it are raw and borrowed, so treat one as dead once its screen has been popped.
    std::unique_ptr<Navigatore> nav;

    // Pushes the list screen and returns whatever is then current, cast to its type; the result is
    // null if another screen is on top. Preferences, pick mode, device and rows have to be set
    // before this call for the first load to see them.
    PraticheView *apri()
    {
        nav->pushView(NomiSchermate::PRATICHE);
        return qobject_cast<PraticheView *>(nav->getSchermataCorrente());
    }
    // Five rows chosen so that each sort key gives a different order. They share years and the
    // number 12, mix upper and lower case subjects, and cover four states. Only 12/A/2014 is
    // closed, so the default open-only list shows four of the five.
    void cinque()
    {
        pratica(5, 2013, QString(), QStringLiteral("beta"));
        pratica(12, 2014, QStringLiteral("A"), QStringLiteral("Alfa"), Definizioni::STATOCHIUSA);
        pratica(12, 2014, QString(), QStringLiteral("alfa minuscolo"), Definizioni::STATOPARCELLA);
        pratica(3, 2014, QStringLiteral("B"), QStringLiteral("Zeta"));
        pratica(7, 2012, QString(), QStringLiteral("Causa da chiudere"), Definizioni::STATOCHIUDERE);
    }

private slots:
    // Qt Test runs this before every data row, not just once per test function, so each row starts
    // from a reset environment and has to insert its own case files.
    void init()
    {
        ambiente.azzera();
        preparaBanco(nav);
    }
    void cleanup()
    {
        chiudiBanco(nav);
    }

    // The closed 12/A/2014 is absent from every expected list because no row touches the open-only
    // preference, which starts on.
    void ordineEPreferenza_data()
    {
        QTest::addColumn<QString>("memorizzata");
        QTest::addColumn<QString>("scelta");
        QTest::addColumn<QStringList>("righe");
        // Year descending, then number descending: 12/2014 comes before 3/B/2014, and both come
        // before 5/2013 although 5 is greater than 3.
        QTest::newRow("nessuna: Anno/Numero") << QString() << "Anno/Numero"
                                              << QStringList{"12/2014 alfa minuscolo (Parcella)", "3/B/2014 Zeta (Aperta)",
                                                             "5/2013 beta (Aperta)", "7/2012 Causa da chiudere (Da chiudere)"};
        // The number alone decides, descending, and the year is ignored: 12, 7, 5, 3.
        QTest::newRow("Numero") << "Numero" << "Numero"
                                << QStringList{"12/2014 alfa minuscolo (Parcella)", "7/2012 Causa da chiudere (Da chiudere)",
                                               "5/2013 beta (Aperta)", "3/B/2014 Zeta (Aperta)"};
        // States ascend by their text: Aperta, Da chiudere, Parcella. The two open files tie, and
        // the newer year goes first, so 3/B/2014 precedes 5/2013.
        QTest::newRow("Stato") << "Stato" << "Stato"
                               << QStringList{"3/B/2014 Zeta (Aperta)", "5/2013 beta (Aperta)",
                                              "7/2012 Causa da chiudere (Da chiudere)", "12/2014 alfa minuscolo (Parcella)"};
        // A stored value that is not one of the four keys falls back to the subject. That order is
        // case sensitive, with capitals first, so Zeta precedes alfa.
        QTest::newRow("fuori dalle quattro: Oggetto") << "Data" << "Oggetto"
                                                      << QStringList{"7/2012 Causa da chiudere (Da chiudere)", "3/B/2014 Zeta (Aperta)",
                                                                     "12/2014 alfa minuscolo (Parcella)", "5/2013 beta (Aperta)"};
    }
    void ordineEPreferenza()
    {
        QFETCH(QString, memorizzata);
        QFETCH(QString, scelta);
        QFETCH(QStringList, righe);
        cinque();
        // A null string means the preference is never written, which is different from storing an
        // empty one; the first row depends on this to exercise the default.
        if (!memorizzata.isNull())
            Preferenze::setPreferenzaString(Definizioni::ORDINAMENTO_PRATICHE, memorizzata);
        auto *v = apri();
        QVERIFY(v);
        QCOMPARE(v->getSceltaOrdinamento(), scelta);
        QCOMPARE(v->getCampoOrdinamento(), scelta);
        QCOMPARE(etichette(*v->getPratiche()), righe);
        QVERIFY(!v->isListaVuota());
    }

    // Choosing a key from the open callout has to close it, store the key and reload the rows, all
    // within the one call to ordina.
    void sceltaOrdinamento()
    {
        cinque();
        auto *v = apri();
        v->apriOrdinamento();
        QVERIFY(CalloutControl::isCalloutAperto());
        v->ordina(Definizioni::ORDINA_NUMERO);
        QVERIFY(!CalloutControl::isCalloutAperto());
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::ORDINAMENTO_PRATICHE), QStringLiteral("Numero"));
        // By number the rows run 12, 7, 5, 3, so index 3 holds number 3. Under the default order
        // the same index would hold 7/2012, so this fails if the list was not reloaded.
        QCOMPARE(v->getPratiche()->get<Pratica>(3)->getNumeroPratica(), 3);
        // Back in a new screen, the stored key holds.
        nav->popView();
        QCOMPARE(apri()->getCampoOrdinamento(), QStringLiteral("Numero"));
    }

    // Filters apply on top of the open-only restriction. That is why 12/2014 finds a single row
    // here: the other number 12 of that year is closed. For the same reason the empty text gives
    // four rows and not five.
    void filtro_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("numeri");
        QTest::newRow("numero/anno, ogni serie") << "12/2014" << QStringList{"12/2014"};
        QTest::newRow("numero/serie/anno") << "3/B/2014" << QStringList{"3/B/2014"};
        QTest::newRow("oggetto in altre maiuscole") << "ZETA" << QStringList{"3/B/2014"};
        QTest::newRow("nulla") << "inesistente" << QStringList{};
        QTest::newRow("testo con SQL") << "'; DROP TABLE pratiche; --" << QStringList{};
        QTest::newRow("vuoto: tutte") << "" << QStringList{"12/2014", "3/B/2014", "5/2013", "7/2012"};
    }
    void filtro()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, numeri);
        cinque();
        auto *v = apri();
        // On the default device a text change searches at once, with no call to cerca; filtroSuIos
        // covers the platform where it does not.
        v->testoModificato(testo);
        QCOMPARE(v->getTesto(), testo);
        QStringList trovati;
        for (const auto &p : v->getPratiche()->tipizzati<Pratica>())
            trovati << p->getNumeroSerieAnno();
        QCOMPARE(trovati, numeri);
        // An empty result after creation is an empty list, never the placeholder.
        QVERIFY(!v->isListaVuota());
        // Counts the whole table, closed row included, so the row with SQL text also proves that
        // the text was handled as data and deleted nothing.
        QCOMPARE(conta(Definizioni::TABELLAPRATICHE), 5);
    }

    // The typed text and the searched text are separate here. Typing Zeta leaves four rows,
    // re-sorting still uses the earlier search, and only cerca narrows the list to one.
    void filtroSuIos()
    {
        // Has to come before apri, so that the screen is created on the simulated iOS device.
        suDispositivo(160, 480, 800, QStringLiteral("iOS 17"));
        cinque();
        auto *v = apri();
        v->testoModificato(QStringLiteral("Zeta"));
        QCOMPARE(v->getPratiche()->size(), 4); // the field alone filters nothing
        v->ordina(Definizioni::ORDINA_NUMERO);
        QCOMPARE(v->getPratiche()->size(), 4); // sorted by the last searched text
        v->cerca(QStringLiteral("Zeta"));
        QCOMPARE(v->getPratiche()->size(), 1);
    }

    // The flag is stored as the text 0 or 1. With five case files, one of them closed, switching
    // it off shows 5 rows and leaving it on shows 4.
    void soloAperte_data()
    {
        QTest::addColumn<bool>("clic");
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<int>("righe");
        QTest::newRow("tutte") << false << "0" << 5;
        QTest::newRow("solo aperte") << true << "1" << 4;
    }
    void soloAperte()
    {
        QFETCH(bool, clic);
        QFETCH(QString, memorizzato);
        QFETCH(int, righe);
        cinque();
        auto *v = apri();
        QVERIFY(v->isSoloAperte());
        QCOMPARE(v->getPratiche()->size(), 4); // "Da chiudere" counts as open
        v->impostaSoloAperte(clic);
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::SOLO_PRATICHE_APERTE), memorizzato);
        QCOMPARE(v->getPratiche()->size(), righe);
        // Reopening builds a new screen, so the value read next can only come from the stored
        // preference and not from the old view.
        nav->popView();
        QCOMPARE(apri()->isSoloAperte(), clic);
    }

    // Both rows give an empty first load: one has no case files at all, the other has a single
    // closed one hidden by the open-only default.
    void segnaposto_data()
    {
        QTest::addColumn<bool>("unaChiusa");
        QTest::newRow("nessuna pratica") << false;
        QTest::newRow("tutte chiuse") << true;
    }
    void segnaposto()
    {
        QFETCH(bool, unaChiusa);
        if (unaChiusa)
            pratica(1, 2014, QString(), QStringLiteral("Chiusa"), Definizioni::STATOCHIUSA);
        auto *v = apri();
        QVERIFY(v->isListaVuota());
        QVERIFY(v->isNuovoVisibile());
        QCOMPARE(v->getTitolo(), QStringLiteral("Pratiche"));
        // It stays for the life of the screen, whatever later loads give.
        v->impostaSoloAperte(false);
        // With the filter off the closed file does appear, so the list can hold one row while
        // isListaVuota stays true. The flag records the first load, not the current size.
        QCOMPARE(v->getPratiche()->size(), unaChiusa ? 1 : 0);
        QVERIFY(v->isListaVuota());
    }

    void apreLaPratica()
    {
        cinque();
        auto *v = apri();
        const auto riga = v->getPratiche()->get<Pratica>(1);
        v->apri(1);
        // Compares pointers, not contents: the selector must receive the very object held by the
        // list. The cast gives both sides the same type, which QCOMPARE requires. Pick mode
        // differs, since it hands over a copy.
        QCOMPARE(PraticaSelector::getInstance().getOggettoDaAprire(), std::static_pointer_cast<DBObject>(riga));
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICA);
        v->apri(99); // no row: nothing
    }

    // The index is a position in getClassiPratiche, so 0 gives Civile and 5 gives Contabile, the
    // first and last of the six. Reordering that list would change the class given to new case
    // files.
    void nuovaPraticaPerClasse_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("classe");
        QTest::newRow("Civile") << 0 << "Civile";
        QTest::newRow("Contabile") << 5 << "Contabile";
    }
    void nuovaPraticaPerClasse()
    {
        QFETCH(int, indice);
        QFETCH(QString, classe);
        auto *v = apri();
        QCOMPARE(v->getClassiPratiche(), (QStringList{"Civile", "Penale", "Infortunistica", "Tributario",
                                                        "Amministrativo", "Contabile"}));
        v->nuovo();
        QVERIFY(CalloutControl::isCalloutAperto());
        // Back while the class drop-down is open neither leaves nor asks.
        QVERIFY(nav->tastoIndietro());
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICHE);
        // Attached after the Back key, so the single closure counted below is the one caused by
        // choosing a class.
        QSignalSpy chiusure(v->getCalloutClassi(), &CalloutModal::chiuso);
        v->scegliClasse(indice);
        QCOMPARE(chiusure.size(), 1);
        const auto nuova = std::dynamic_pointer_cast<Pratica>(PraticaSelector::getInstance().getOggettoDaAprire());
        QVERIFY(nuova);
        // The new case file reaches the next screen through the selector while still unsaved;
        // choosing a class writes nothing by itself.
        QVERIFY(!nuova->isSalvato());
        QCOMPARE(nuova->getClassePratica(), classe);
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::PRATICA);
        // The case-file screen opens on its first-phase picker.
        auto *pv = qobject_cast<PraticaView *>(nav->getSchermataCorrente());
        QVERIFY(pv);
        QVERIFY(pv->getViewDatiPratica()->getCalloutNuovaFase()->isAperto());
    }

    // In pick mode opening a row returns to the caller instead of showing the case file. The
    // choice is read from getPratica, not from getOggettoDaAprire.
    void modoSelezione()
    {
        cinque();
        PraticaSelector::getInstance().setSeleziona(true);
        auto *v = apri();
        QCOMPARE(v->getTitolo(), QStringLiteral("Seleziona una pratica"));
        QVERIFY(!v->isNuovoVisibile());
        // Keeps its own shared reference, so the row can still be compared after apri has closed
        // the list screen.
        const auto riga = v->getPratiche()->get<Pratica>(0);
        v->apri(0);
        const auto scelta = PraticaSelector::getInstance().getPratica();
        QVERIFY(scelta);
        QVERIFY(scelta != riga); // a fresh copy
        QCOMPARE(scelta->getId(), riga->getId());
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
    }

    // With no case files a normal list would show the placeholder; pick mode shows an empty list
    // instead.
    void selezioneVuotaSenzaSegnaposto()
    {
        PraticaSelector::getInstance().setSeleziona(true);
        auto *v = apri();
        QVERIFY(!v->isListaVuota());
        QCOMPARE(v->getPratiche()->size(), 0);
    }

    // Both ways out lead to HOME but leave the selector in different states: the Back key ends
    // pick mode, while the on-screen button keeps it on for whoever reads it next.
    void indietro_data()
    {
        QTest::addColumn<bool>("tasto");
        QTest::addColumn<bool>("selezioneDopo");
        QTest::newRow("tasto Back: fine selezione") << true << false;
        QTest::newRow("pulsante indietro: selettore intatto") << false << true;
    }
    void indietro()
    {
        QFETCH(bool, tasto);
        QFETCH(bool, selezioneDopo);
        PraticaSelector::getInstance().setSeleziona(true);
        auto *v = apri();
        if (tasto)
            QVERIFY(nav->tastoIndietro());
        else
            v->indietro();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
        QCOMPARE(PraticaSelector::getInstance().isSeleziona(), selezioneDopo);
    }
};

// Because the class has Q_OBJECT and lives in a .cpp, the moc output included below is needed: Qt
// Test finds the private slots and their _data partners through it.
ORVAN_TEST(TestPraticheView)
#include "tst_praticheview.moc"
