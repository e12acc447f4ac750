// SPDX-License-Identifier: LicenseRef-Proprietary
#include "BancoSchermate.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/Dispositivo.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"
#include "objects/Comune.h"
#include "objects/Soggetto.h"
#include "views/common/ComuneSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpSiNo.h"
#include "views/comuni/ComuneView.h"
#include "views/comuni/ComuniView.h"

#include <QTest>

using namespace SupportoPratiche;

namespace {
// Rows as the shipped seed writes them: change time 0, in the seed's order.
void seme()
{
    // Nardò precedes Nardodipace here, while the sorted list shows them the other way round, so
    // the tests can tell seed order from sorted order. Francia has no CAP, and roma is lower case
    // for the checks that ignore case.
    const QList<QStringList> righe{{"1", "Nardò", "73048", "LE", "F842"},
                                   {"2", "Nardodipace", "89824", "VV", "F843"},
                                   {"3", "Aci Sant'Antonio", "95025", "CT", "A028"},
                                   {"4", "roma", "00100", "RM", "H501"},
                                   {"5", "Francia", "", "EE", "Z110"}};
    // Written with plain SQL instead of Comune::salva(), so that ts stays 0: editorDalMenu()
    // relies on it to see a row without delete. Each row must hold five strings, one for each
    // placeholder.
    for (const QStringList &r : righe)
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO comuni (id,ts,citta,cap,provincia,codicefiscale) VALUES (?,0,?,?,?,?)"),
            {r[0], r[1], r[2], r[3], r[4]});
}
} // namespace

// The municipality list and editor driven headless on the navigator.
class TestComuni : public BancoSchermate
{
    Q_OBJECT

    ComuniView *apri()
    {
        // Rows and pick mode are set up before this call, so that the page opens on them.
        nav->pushView(NomiSchermate::COMUNI);
        return corrente<ComuniView>();
    }

private slots:
    void filtro_data()
    {
        // Qt Test runs filtro() once per row. Column names and types must match its QFETCH calls.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("righe");
        // Labels are "city (CAP)", so the empty CAP of Francia gives "()". Nardodipace comes
        // before Nardò because the plain o sorts ahead of ò.
        QTest::newRow("vuoto: per città, maiuscole ignorate")
            << "" << QStringList{"Aci Sant'Antonio (95025)", "Francia ()", "Nardodipace (89824)", "Nardò (73048)", "roma (00100)"};
        // With a filter the order is no longer alphabetical: Nardò has id 1 and Nardodipace id 2,
        // the reverse of the row above.
        QTest::newRow("filtrato: nell'ordine del seme") << "Nard" << QStringList{"Nardò (73048)", "Nardodipace (89824)"};
        QTest::newRow("maiuscole") << "ROMA" << QStringList{"roma (00100)"};
        QTest::newRow("apostrofo") << "Sant'A" << QStringList{"Aci Sant'Antonio (95025)"};
        // The underscore stands for one character, as in SQL LIKE, so "r_ma" finds "roma".
        QTest::newRow("_ come jolly") << "r_ma" << QStringList{"roma (00100)"};
        // The text has to be matched as a value, not run: it finds nothing, and filtro() still
        // counts 5 rows in the table afterwards.
        QTest::newRow("testo con SQL") << "'; DELETE FROM comuni; --" << QStringList{};
    }
    void filtro()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, righe);
        seme();
        auto *v = apri();
        QCOMPARE(v->getTitolo(), QStringLiteral("Comuni"));
        v->testoModificato(testo);
        QCOMPARE(etichette(*v->getComuni()), righe);
        // Holds for the row that finds nothing too: the placeholder depends on the table, not on
        // the filtered list.
        QVERIFY(!v->isListaVuota());
        QCOMPARE(conta(Definizioni::TABELLACOMUNI), 5);
    }

    void filtroSuIos()
    {
        // On iOS typing alone leaves all 5 rows in place; the list shrinks to 1 only when cerca()
        // is called.
        suDispositivo(160, 480, 800, QStringLiteral("iOS 17"));
        seme();
        auto *v = apri();
        v->testoModificato(QStringLiteral("roma"));
        QCOMPARE(v->getComuni()->size(), 5);
        v->cerca(QStringLiteral("roma"));
        QCOMPARE(v->getComuni()->size(), 1);
    }

    // An empty table decides the placeholder; what it shows is read from the page in the window.
    void segnaposto() { QVERIFY(apri()->isListaVuota()); }

    void scelta_data()
    {
        // "riga" and "nuovo" end with a municipality chosen; "lasciato" and "indietro" must end
        // with none.
        QTest::addColumn<QString>("come");
        QTest::newRow("riga") << "riga";
        QTest::newRow("nuovo salvato") << "nuovo";
        QTest::newRow("nuovo lasciato") << "lasciato";
        QTest::newRow("indietro") << "indietro";
    }
    void scelta()
    {
        QFETCH(QString, come);
        seme();
        auto &selettore = ComuneSelector::getInstance();
        selettore.setSeleziona(true);
        auto *v = apri();
        QString atteso;
        if (come == QLatin1String("riga")) {
            // Position in the sorted, unfiltered list: Aci Sant'Antonio 0, Francia 1, Nardodipace
            // 2, Nardò 3, roma 4.
            v->apri(4);
            atteso = QStringLiteral("roma");
        } else if (come == QLatin1String("indietro")) {
            QVERIFY(nav->tastoIndietro());
        } else {
            v->nuovo();
            // In pick mode the editor takes the place of the list, so leaving it lands on the home
            // page and not on the list.
            QCOMPARE(nav->getNomi(), (QStringList{"OrvanHomeView", "ComuneView"}));
            auto *e = corrente<ComuneView>();
            QVERIFY(e->isInModifica());
            QVERIFY(!e->isEliminaVisibile());
            QVERIFY(e->getTitolo().isEmpty());
            e->setProperty("citta", QStringLiteral("Atlantide"));
            if (come == QLatin1String("nuovo")) {
                e->salva();
                atteso = QStringLiteral("Atlantide");
            } else {
                e->esci();
                // Answered with false, the question lets the page go without handing the typed
                // city to the selector.
                CodaPopUpSiNo::getInstance().rispondi(false);
            }
        }
        QCOMPARE(nav->getNomi(), QStringList{"OrvanHomeView"});
        // getComune() is null when nothing was chosen; mapping that to an empty string lets one
        // comparison serve all four rows.
        QCOMPARE(selettore.getComune() ? selettore.getComune()->getCitta() : QString(), atteso);
        if (atteso.isEmpty())
            QVERIFY(!selettore.isSeleziona());
    }

    void editorDalMenu()
    {
        seme();
        auto *v = apri();
        v->cerca(QStringLiteral("roma"));
        // The search has left a single row, so index 0 is roma.
        v->apri(0);
        auto *e = corrente<ComuneView>();
        QVERIFY(e);
        QCOMPARE(e->getTitolo(), QStringLiteral("roma"));
        QVERIFY(!e->isInModifica());
        // A municipality of the seed offers no delete.
        QVERIFY(!e->isEliminaVisibile());
        e->modifica();
        e->setProperty("citta", QStringLiteral("Roma"));
        // Province and CAP are each one character too long. The table must still hold two letters
        // and five digits, "RM" and "00100", after the save.
        e->setProperty("provincia", QStringLiteral("RMX"));
        e->setProperty("cap", QStringLiteral("001000"));
        e->salva();
        // Saving returns to the list, so the page is fetched again. Five rows mean that the search
        // for "roma" is gone and that the save changed the row instead of adding one.
        v = corrente<ComuniView>();
        QCOMPARE(v->getComuni()->size(), 5);
        QCOMPARE(valore(QStringLiteral("SELECT provincia FROM comuni WHERE id='4'")), QStringLiteral("RM"));
        QCOMPARE(valore(QStringLiteral("SELECT cap FROM comuni WHERE id='4'")), QStringLiteral("00100"));
        // Changed and saved, it carries a change time and may be deleted.
        v->cerca(QStringLiteral("Roma"));
        v->apri(0);
        QVERIFY(corrente<ComuneView>()->isEliminaVisibile());
    }

    void eliminaLasciaGliId()
    {
        // Saved through the record and not by seme(), so the editor offers delete. It is the only
        // row, hence index 0 below and a count of 0 at the end.
        auto c = std::make_shared<Comune>();
        c->setCitta(QStringLiteral("Atlantide"));
        c->salva();
        auto s = soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario"));
        s->setComune(c.get());
        s->salva();
        auto *v = apri();
        v->apri(0);
        auto *e = corrente<ComuneView>();
        QVERIFY(e->isEliminaVisibile());
        e->elimina();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Sei sicuro di voler eliminare il comune?"));
        // elimina() puts the question first; the table is checked once it has been answered with
        // true.
        CodaPopUpSiNo::getInstance().rispondi(true);
        QCOMPARE(conta(Definizioni::TABELLACOMUNI), 0);
        // The sync's reference checks rely on the ids left in place.
        QCOMPARE(valore(QStringLiteral("SELECT comune FROM soggetti")), c->getId());
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::COMUNI);
    }
};
ORVAN_TEST(TestComuni)

#include "tst_comuni.moc"
