// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoControlli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "objects/Comune.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoDescriptor.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/ComuneSelector.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NotaSelector.h"
#include "views/common/PraticaSelector.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The five kinds, in one order for selectors and records.
enum Tipo { TipoPratica, TipoContatto, TipoAppuntamento, TipoNota, TipoComune, TipoDescrittore };

// The default stands for TipoComune. TipoDescrittore has no selector of its own, and the data
// functions stop at TipoComune when they choose one.
DBObjectSelector &selettore(int tipo)
{
    switch (tipo) {
    case TipoPratica:
        return PraticaSelector::getInstance();
    case TipoContatto:
        return ContattoSelector::getInstance();
    case TipoAppuntamento:
        return AppuntamentoSelector::getInstance();
    case TipoNota:
        return NotaSelector::getInstance();
    default:
        return ComuneSelector::getInstance();
    }
}

// Gives a new, empty record on every call, so two calls with the same kind yield two different
// pointers. The tests rely on this to tell the picked record from the one to open.
std::shared_ptr<DBObject> record(int tipo)
{
    switch (tipo) {
    case TipoPratica:
        return std::make_shared<Pratica>();
    case TipoContatto:
        return std::make_shared<Soggetto>();
    case TipoAppuntamento:
        return std::make_shared<Appuntamento>();
    case TipoNota:
        return std::make_shared<Nota>();
    case TipoComune:
        return std::make_shared<Comune>();
    default:
        return std::make_shared<SoggettoDescriptor>();
    }
}

// What the selector's own typed getter answers.
std::shared_ptr<DBObject> tipizzato(int tipo)
{
    // Each getter returns its own record type; they are brought to the common base here so that
    // one comparison serves all selectors. A null stays null.
    switch (tipo) {
    case TipoPratica:
        return PraticaSelector::getInstance().getPratica();
    case TipoContatto:
        return ContattoSelector::getInstance().getContatto();
    case TipoAppuntamento:
        return AppuntamentoSelector::getInstance().getAppuntamento();
    case TipoNota:
        return NotaSelector::getInstance().getNota();
    default:
        return ComuneSelector::getInstance().getComune();
    }
}

// Indexed by Tipo, so the order must follow the enum: nomi[TipoNota] is "nota". A new kind needs
// its name at the same position.
const char *nomi[] = {"pratica", "contatto", "evento", "nota", "comune", "descrittore di contatto"};
} // namespace

// Pick mode, the picked record and the record to open, on all five selectors.
class TestSelettori : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // The selectors are single instances that outlive each test, so a pick or an open record would
    // otherwise carry over into the next row. Several tests begin by checking that nothing is set.
    void init() { ambiente.azzera(); }

    // Every selector with every kind of record, 5 by 6, so 30 rows. In only five of them do the
    // two match.
    void getterTipizzato_data()
    {
        QTest::addColumn<int>("selettore");
        QTest::addColumn<int>("tipo");
        for (int s = TipoPratica; s <= TipoComune; ++s)
            for (int t = TipoPratica; t <= TipoDescrittore; ++t)
                QTest::addRow("selettore %s, scelto %s", nomi[s], nomi[t]) << s << t;
    }
    void getterTipizzato()
    {
        QFETCH(int, selettore);
        QFETCH(int, tipo);
        // The fetched variable has the same name as the function and hides it, hence the leading
        // colons.
        DBObjectSelector &sel = ::selettore(selettore);
        QVERIFY(!tipizzato(selettore));
        const auto scelto = record(tipo);
        sel.setSeleziona(true);
        sel.setOggettoSelezionato(scelto);
        // The untyped getter hands back any record, even of a kind the selector is not meant for.
        QCOMPARE(sel.getOggettoSelezionato(), scelto);
        // The typed getter answers null for a foreign kind. With selector 1 (contatto) and record
        // 5, a SoggettoDescriptor is stored but getContatto gives nothing, so a descriptor does
        // not pass for a contact.
        QCOMPARE(tipizzato(selettore), selettore == tipo ? scelto : nullptr);
    }

    void modoSceltaDimenticaLaScelta_data()
    {
        QTest::addColumn<int>("selettore");
        for (int s = TipoPratica; s <= TipoComune; ++s)
            QTest::newRow(nomi[s]) << s;
    }
    void modoSceltaDimenticaLaScelta()
    {
        QFETCH(int, selettore);
        DBObjectSelector &sel = ::selettore(selettore);
        QVERIFY(!sel.isSeleziona());
        // Two separate records of the same kind: if the selector mixed up the pick and the record
        // to open, the pointer comparisons below would fail.
        const auto scelto = record(selettore);
        const auto daAprire = record(selettore);
        sel.setOggettoDaAprire(daAprire);
        // Storing a pick does not turn pick mode on.
        sel.setOggettoSelezionato(scelto);
        QVERIFY(!sel.isSeleziona());
        // Turning the mode on, even twice in a row, keeps a pick stored before it. Only turning it
        // off forgets the pick.
        sel.setSeleziona(true);
        QCOMPARE(tipizzato(selettore), scelto);
        sel.setSeleziona(true);
        QCOMPARE(tipizzato(selettore), scelto);
        sel.setSeleziona(false);
        QVERIFY(!sel.isSeleziona());
        QVERIFY(!sel.getOggettoSelezionato());
        QVERIFY(!tipizzato(selettore));
        // Pick mode never touches the record to open.
        QCOMPARE(sel.getOggettoDaAprire(), daAprire);
    }

    void resetOggettoDaAprire_data()
    {
        QTest::addColumn<int>("selettore");
        for (int s = TipoPratica; s <= TipoComune; ++s)
            QTest::newRow(nomi[s]) << s;
    }
    void resetOggettoDaAprire()
    {
        QFETCH(int, selettore);
        DBObjectSelector &sel = ::selettore(selettore);
        // The spy must be connected before the first set, since the counts below start from that
        // signal: one for the set, two after the reset.
        QSignalSpy cambiato(&sel, &DBObjectSelector::oggettoDaAprireChanged);
        QVERIFY(cambiato.isValid());
        const auto daAprire = record(selettore);
        const auto scelto = record(selettore);
        // Marked as open by hand, so that the reset has a mark to take off.
        daAprire->setApertoGUI(true);
        sel.setOggettoDaAprire(daAprire);
        QCOMPARE(cambiato.count(), 1);
        sel.setSeleziona(true);
        sel.setOggettoSelezionato(scelto);

        // The reset does three things: it clears the open mark on the record itself, lets go of
        // the record and signals once. Pick mode and the pick stay, because a screen can close
        // while a choice is still under way.
        sel.resetOggettoDaAprire();
        QVERIFY(!daAprire->isApertoGUI());
        QVERIFY(!sel.getOggettoDaAprire());
        QCOMPARE(sel.getIdOggettoDaAprire(), QString());
        QCOMPARE(cambiato.count(), 2);
        QVERIFY(sel.isSeleziona());
        QCOMPARE(tipizzato(selettore), scelto);

        // With nothing to open: nothing changes.
        sel.resetOggettoDaAprire();
        // Still two: a reset with nothing to open sends no signal, so listeners are not woken for
        // no change.
        QCOMPARE(cambiato.count(), 2);
        QVERIFY(sel.isSeleziona());
        QCOMPARE(tipizzato(selettore), scelto);
    }

    void apertoDaPratica()
    {
        ContattoSelector &sel = ContattoSelector::getInstance();
        QVERIFY(!ContattoSelector::isApertoDaPratica());
        // Opened from the parties panel: no delete on the contact screen.
        const auto contatto = std::make_shared<Soggetto>();
        // Set before the record, in the order used to open the screen, so setting the record must
        // not clear the flag.
        ContattoSelector::setApertoDaPratica(true);
        sel.setOggettoDaAprire(contatto);
        QVERIFY(ContattoSelector::isApertoDaPratica());
        // The contact screen is left; the same contact opened from the list shows delete again.
        sel.resetOggettoDaAprire();
        QVERIFY(!ContattoSelector::isApertoDaPratica());
        sel.setOggettoDaAprire(contatto);
        QVERIFY(!ContattoSelector::isApertoDaPratica());
        // With no record to open the flag is still cleared.
        sel.resetOggettoDaAprire();
        // Set again after the reset, so this time the flag is up with no record stored. A reset
        // that returned early for lack of a record would leave it up.
        ContattoSelector::setApertoDaPratica(true);
        sel.resetOggettoDaAprire();
        QVERIFY(!ContattoSelector::isApertoDaPratica());
        // Other selectors leave it alone.
        ContattoSelector::setApertoDaPratica(true);
        // A full open and close on another selector. The flag belongs to ContattoSelector, so only
        // the reset of that selector may clear it.
        PraticaSelector::getInstance().setOggettoDaAprire(std::make_shared<Pratica>());
        PraticaSelector::getInstance().resetOggettoDaAprire();
        QVERIFY(ContattoSelector::isApertoDaPratica());
    }

    void unaSolaIstanza()
    {
        // The reference is kept across the reset below, as a long-lived holder would keep it; it
        // must stay valid and show the emptied state.
        PraticaSelector &prima = PraticaSelector::getInstance();
        prima.setSeleziona(true);
        prima.setOggettoDaAprire(std::make_shared<Pratica>());
        QCOMPARE(&PraticaSelector::getInstance(), &prima);
        // The reset of the tests keeps the object and empties it.
        PraticaSelector::resetPerTest();
        QCOMPARE(&PraticaSelector::getInstance(), &prima);
        QVERIFY(!prima.isSeleziona());
        QVERIFY(!prima.getOggettoDaAprire());
        QCOMPARE(prima.property("seleziona").toBool(), false);
    }
};
ORVAN_TEST(TestSelettori)

#include "tst_selettori.moc"
