// SPDX-License-Identifier: LicenseRef-Proprietary
#include "BancoSchermate.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/Dispositivo.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "database/ResolverGenerico.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PraticaSelector.h"
#include "views/ricerca/RicercaView.h"

#include <QTest>

using namespace SupportoPratiche;

namespace {
// Fills a database with a small archive and searches it by text and category, comparing the labels
// of the hits. TestRicerca calls the search screen directly through the navigator;
// TestRicercaFinestra types and taps in a window. Both use archivio(), which has to run before the
// search, and both pick a category by its index: 0 Tutti, 1 Eventi, 2 Contatti, 3 Pratiche. The
// word "rossi" is the common thread, as it hits one event, one case file and one contact.
std::shared_ptr<Comune> comune(const QString &citta)
{
    auto c = std::make_shared<Comune>();
    c->setCitta(citta);
    c->salva();
    return c;
}

// The Fase object ends with the call and its row stays in the database, so the two pointers given
// to it need to be good only until then.
void fase(const Pratica &pratica, const Comune *luogo)
{
    Fase f;
    f.setPratica(&pratica);
    f.setLuogoAutorita(luogo);
    f.salva();
}

const QDateTime INIZIO(QDate(2014, 3, 5), QTime(9, 30));

// Events, case files (one through its phases' place) and contacts to find.
void archivio()
{
    // Held to the end of the function, because the event and the phases get a bare pointer to it.
    const auto lecce = comune(QStringLiteral("Lecce"));
    auto e = evento(QStringLiteral("Udienza Rossi"), INIZIO);
    // One day after INIZIO, so its label begins "6/3/2014 09:30". Neither its title nor the
    // subject of case file 7/A/2013 contains "lecce": a search for the city finds them by their
    // place.
    auto a = evento(QStringLiteral("Sopralluogo"), INIZIO.addDays(1));
    a->setLuogo(lecce.get());
    a->salva();
    // An empty series drops out of the number: this one reads "12/2014", the next, with series A,
    // "7/A/2013".
    auto p = pratica(12, 2014, QString(), QStringLiteral("Rossi contro Verdi"));
    auto q = pratica(7, 2013, QStringLiteral("A"), QStringLiteral("Successione"));
    // Three phases in Lecce: the case file is listed once.
    for (int i = 0; i < 3; ++i)
        fase(*q, lecce.get());
    soggetto(QStringLiteral("Rossi"), QStringLiteral("Mario"));
    soggetto(QStringLiteral("D'Amico"), QStringLiteral("Luca"), Definizioni::RUOLOSOGGETTOCONTROPARTE);
}
} // namespace

// The global search driven headless: the categories over events, case files
// (also through a phase's authority place) and contacts, live search, the
// limit, hostile texts and the opening of a hit.
class TestRicerca : public BancoSchermate
{
    Q_OBJECT

    RicercaView *apri()
    {
        // The screen is built from its name. The pointer returned is for the screen on top and has
        // to be fetched again after popView().
        nav->pushView(NomiSchermate::RICERCA);
        return corrente<RicercaView>();
    }

private slots:
    void categorie_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("categoria");
        QTest::addColumn<QStringList>("righe");
        // Under "Tutti" the order is events, case files, contacts, although the category list has
        // contacts before case files.
        QTest::newRow("Tutti: eventi, pratiche, contatti")
            << "rossi" << 0
            << QStringList{"5/3/2014 09:30 Udienza Rossi", "12/2014 Rossi contro Verdi (Aperta)", "Rossi Mario (Cliente)"};
        QTest::newRow("Eventi") << "rossi" << 1 << QStringList{"5/3/2014 09:30 Udienza Rossi"};
        QTest::newRow("Contatti") << "rossi" << 2 << QStringList{"Rossi Mario (Cliente)"};
        QTest::newRow("Pratiche") << "rossi" << 3 << QStringList{"12/2014 Rossi contro Verdi (Aperta)"};
        QTest::newRow("città: evento e pratica per la sede della fase")
            << "lecce" << 0 << QStringList{"6/3/2014 09:30 Sopralluogo", "7/A/2013 Successione (Aperta)"};
        QTest::newRow("numero/anno") << "12/2014" << 3 << QStringList{"12/2014 Rossi contro Verdi (Aperta)"};
        QTest::newRow("numero/serie/anno") << "7/A/2013" << 3 << QStringList{"7/A/2013 Successione (Aperta)"};
        QTest::newRow("apostrofo") << "D'Am" << 0 << QStringList{"D'Amico Luca (Controparte)"};
        QTest::newRow("virgolette") << "\"x" << 0 << QStringList{};
        // Read as SQL, the OR 1=1 would let rows through; read as plain text it matches nothing.
        QTest::newRow("testo con SQL") << "') OR 1=1; --" << 0 << QStringList{};
        // An empty text gives no hits, rather than the whole archive.
        QTest::newRow("vuoto: nulla") << "" << 0 << QStringList{};
        QTest::newRow("vuoto: nulla anche tra i contatti") << "" << 2 << QStringList{};
    }
    void categorie()
    {
        QFETCH(QString, testo);
        QFETCH(int, categoria);
        QFETCH(QStringList, righe);
        archivio();
        auto *v = apri();
        QCOMPARE(v->getTitolo(), QStringLiteral("Ricerca"));
        QCOMPARE(v->getCategorie(), (QStringList{"Tutti", "Eventi", "Contatti", "Pratiche"}));
        // The live search runs here under the category in force; scegliCategoria() then has to
        // search the same text again, as no call to cerca() follows.
        v->testoModificato(testo);
        v->scegliCategoria(categoria);
        QCOMPARE(v->getCategoria(), v->getCategorie().at(categoria));
        QCOMPARE(etichette(*v->getRisultati()), righe);
    }

    void liveEStatistiche()
    {
        archivio();
        auto *v = apri();
        for (const QString &t : {QStringLiteral("r"), QStringLiteral("ro"), QStringLiteral("ros")})
            v->testoModificato(t);
        v->testoModificato(QString());
        QVERIFY(v->getRisultati()->isEmpty());
        // QStringList(4, x) holds four copies of x. The test takes five steps, the opening and
        // four text changes, so the count isn't one page per step.
        QCOMPARE(statistiche->pagine(), QStringList(4, QStringLiteral("ricerca/ricerca")));
    }

    void suIos()
    {
        suDispositivo(160, 480, 800, QStringLiteral("iOS 17"));
        archivio();
        auto *v = apri();
        // On iOS a change of text leaves the list empty until cerca() or the choice of a category
        // runs the search.
        v->testoModificato(QStringLiteral("rossi"));
        QVERIFY(v->getRisultati()->isEmpty());
        v->cerca(QStringLiteral("rossi"));
        QCOMPARE(v->getRisultati()->size(), 3);
        // The choice searches again with the text already given: of the three hits the contact is
        // left.
        v->scegliCategoria(2);
        QCOMPARE(v->getRisultati()->size(), 1);
    }

    void limiteDiCento()
    {
        auto &db = ResolverGenerico::getInstance();
        db.beginTransaction();
        for (int i = 0; i < 120; ++i) {
            evento(QStringLiteral("Scadenza %1").arg(i), INIZIO.addDays(i));
            pratica(i + 1, 2014, QString(), QStringLiteral("Scadenza"));
        }
        db.commitTransazione();
        auto *v = apri();
        v->testoModificato(QStringLiteral("scadenza"));
        // Both kinds have 120 matches and give 100 each: the limit holds per kind, not for the
        // total.
        QCOMPARE(v->getRisultati()->size(), 200);
    }

    void apriUnRisultato_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<int>("transizione");
        QTest::newRow("evento") << 1 << NomiSchermate::APPUNTAMENTO << int(Transizione::SlidePush);
        QTest::newRow("contatto") << 2 << NomiSchermate::CONTATTO << int(Transizione::SlidePush);
        QTest::newRow("pratica") << 3 << NomiSchermate::PRATICA << int(Transizione::Dissolvenza);
    }
    void apriUnRisultato()
    {
        QFETCH(int, categoria);
        QFETCH(QString, schermata);
        QFETCH(int, transizione);
        archivio();
        auto *v = apri();
        // The category comes first here, with no text yet, and cerca() then has to keep to it.
        v->scegliCategoria(categoria);
        v->cerca(QStringLiteral("rossi"));
        // Taken before apri(), which leaves this screen.
        const QString id = v->getRisultati()->at(0)->getId();
        v->apri(0);
        QCOMPARE(nav->getNomeCorrente(), schermata);
        QCOMPARE(nav->getTransizioneCorrente(), transizione);
        // Indexed by category. Slot 0 is null, as "Tutti" has no selector of its own; the rows use
        // 1 to 3.
        DBObjectSelector *selettori[] = {nullptr, &AppuntamentoSelector::getInstance(), &ContattoSelector::getInstance(),
                                         &PraticaSelector::getInstance()};
        QCOMPARE(selettori[categoria]->getIdOggettoDaAprire(), id);
        QVERIFY(!selettori[categoria]->isSeleziona());
        // Back: the screen is built afresh, empty.
        nav->popView();
        v = corrente<RicercaView>();
        QVERIFY(v);
        QVERIFY(v->getRisultati()->isEmpty());
    }
};
ORVAN_TEST(TestRicerca)

// The global search in the real window of the iOS phone, where only the
// search button and a choice of category run a search: typed with real key
// events, the category chosen with real taps.
class TestRicercaFinestra : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // itemAtIndex is a QML method of the list view, so it is called by name through the
    // meta-object. The answer is null when the row has no item yet, or when the call fails, since
    // r starts as null.
    static QQuickItem *riga(QQuickItem *vista, int indice)
    {
        QQuickItem *r = nullptr;
        QMetaObject::invokeMethod(vista, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, r), Q_ARG(int, indice));
        return r;
    }
    // The rows of the hits as the page shows them.
    static QStringList righe(AppFinestra &app)
    {
        // The page element gives its list view through the property "vista". The loop takes for
        // granted that each row has an item, which fits the three hits at most of these tests.
        auto *vista = app.elemento("list")->property("vista").value<QQuickItem *>();
        QStringList r;
        for (int i = 0; i < vista->property("count").toInt(); ++i)
            r << riga(vista, i)->property("etichetta").toString();
        return r;
    }
    static void premiTasto(AppFinestra &app, Qt::Key tasto, int volte = 1)
    {
        // A key goes to the window and from there to the item with the focus, so the field needs
        // the focus first.
        for (int i = 0; i < volte; ++i)
            QTest::keyClick(app.finestra, tasto);
    }

private slots:
    void init() { ambiente.azzera(); }

    void categoriaDelTestoNelCampo_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("poiCorretto"); // empty: the typed text stays
        QTest::addColumn<int>("categoria");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("Contatti dopo aver scritto") << "rossi" << "" << 2 << QStringList{"Rossi Mario (Cliente)"};
        QTest::newRow("Eventi dopo aver scritto") << "rossi" << "" << 1 << QStringList{"5/3/2014 09:30 Udienza Rossi"};
        QTest::newRow("Pratiche dopo aver scritto") << "rossi" << "" << 3 << QStringList{"12/2014 Rossi contro Verdi (Aperta)"};
        QTest::newRow("Tutti dopo aver scritto")
            << "rossi" << "" << 0
            << QStringList{"5/3/2014 09:30 Udienza Rossi", "12/2014 Rossi contro Verdi (Aperta)", "Rossi Mario (Cliente)"};
        // Searched with the button, then the text changed: the field's text counts.
        QTest::newRow("testo cambiato dopo il pulsante") << "rossi" << "d'am" << 2 << QStringList{"D'Amico Luca (Controparte)"};
        // "-" stands for a text rubbed out with nothing typed after it, because an empty value
        // already means no correction.
        QTest::newRow("testo cancellato dopo il pulsante") << "rossi" << "-" << 2 << QStringList{};
    }
    void categoriaDelTestoNelCampo()
    {
        QFETCH(QString, scritto);
        QFETCH(QString, poiCorretto);
        QFETCH(int, categoria);
        QFETCH(QStringList, attese);
        AppFinestra app(Apparecchi::telefonoAlto);
        QVERIFY(app.entraFinoAllaHome());
        // Filled once the app has got home, past the login that opens the database.
        archivio();
        app.nav().pushView(NomiSchermate::RICERCA);
        QVERIFY(app.attendiPagina(NomiSchermate::RICERCA));

        auto *campo = app.elemento("testoRicerca");
        QVERIFY(app.scrivi(campo, scritto));
        QCOMPARE(campo->property("text").toString(), scritto);
        QCOMPARE(righe(app), QStringList{}); // no live search on iOS
        if (!poiCorretto.isEmpty()) {
            // The rows without a correction skip the button, so the choice of category is the
            // first search they run.
            QVERIFY(app.clic("btnCerca"));
            QTRY_VERIFY(!righe(app).isEmpty());
            // Back into the field, the text rubbed out key by key.
            QVERIFY(app.clic(campo));
            QTRY_VERIFY(campo->hasActiveFocus());
            // From the end of the text, one Backspace for each letter empties the field: five for
            // "rossi".
            premiTasto(app, Qt::Key_End);
            premiTasto(app, Qt::Key_Backspace, int(scritto.size()));
            if (poiCorretto != QLatin1String("-"))
                QVERIFY(app.scrivi(campo, poiCorretto));
            QCOMPARE(campo->property("text").toString(), poiCorretto == QLatin1String("-") ? QString() : poiCorretto);
        }

        QVERIFY(app.clic("btnMostra"));
        auto *categorie = app.elemento("listaCategorie");
        QVERIFY(categorie);
        // Showing the list and creating its rows may take a moment; the tap needs both.
        QTRY_VERIFY(categorie->isVisible() && riga(categorie, categoria));
        QVERIFY(app.clic(riga(categorie, categoria)));
        const QStringList nomi{RicercaView::TUTTI, RicercaView::EVENTI, RicercaView::CONTATTI, RicercaView::PRATICHE};
        QTRY_COMPARE(app.elemento("btnMostra")->property("text").toString(), nomi.at(categoria));
        // With "d'am" typed over "rossi" this has to end at D'Amico; Rossi Mario would mean that
        // the search kept the button's text.
        QTRY_COMPARE(righe(app), attese);
    }
};
ORVAN_TEST(TestRicercaFinestra)

#include "tst_ricerca.moc"
