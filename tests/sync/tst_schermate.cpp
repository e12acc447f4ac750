// SPDX-License-Identifier: LicenseRef-Proprietary
// The sync screens driven headless: the run against the desktop double, its
// log and message boxes, the options and the address the user saves.
#include "testlib/SupportoViste.h"
#include "testlib/Ambiente.h"
#include "testlib/DesktopFinto.h"
#include "testlib/RegistroTest.h"

#include "CopioneDesktop.h"
#include "SupportoSync.h"

#include "Navigatore.h"
#include "RegistroSchermate.h"
#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "database/ResolverGenerico.h"
#include "sync/TestiSync.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/sync/ImpostazioniSyncView.h"
#include "views/sync/SyncInfoView.h"
#include "views/sync/SyncView.h"

#include <QTest>

using namespace SupportoSync;

namespace {
// The box carries a heading, a line feed and the message, while the log keeps the message alone,
// so tests compare the box with this and the log with the bare text.
QString erroreSync(const QString &messaggio)
{
    return SyncView::ERRORE_SYNC + QLatin1Char('\n') + messaggio;
}

// "127.0.0.1:port", as the user types it: no scheme, no path.
QString indirizzoDi(const QString &url)
{
    QString s = url;
    s.remove(QStringLiteral("http://"));
    if (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}
} // namespace

// Each test gets a clean environment, an open database and its own navigator, and reaches the
// screens through the navigation stack or builds them directly. Outcomes are read from four
// places: the boxes drained by svuotaPopUp, the screen's log, the stored preferences and what the
// desktop double received.
class TestSchermateSync : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Rebuilt by init and dropped by cleanup. Pointers obtained from getSchermataCorrente are
    // borrowed, so a test fetches the screen again after moving through the stack.
    std::unique_ptr<Navigatore> nav;

    // The sync screen over the home menu's place, as the menu pushes it.
    SyncView *apriSync()
    {
        // HOME goes first so that the sync screen sits at depth 2, the depth navigazione counts
        // from. The cast gives null if another screen ended up on top, hence the QVERIFY(s) in the
        // callers.
        nav->pushView(NomiSchermate::HOME);
        nav->pushView(NomiSchermate::SYNC);
        return qobject_cast<SyncView *>(nav->getSchermataCorrente());
    }
    // Presses sync and waits for the outcome (the button enabled again).
    static bool sincronizza(SyncView *s)
    {
        // The wait keeps the event loop turning, which the network exchange needs. True means only
        // that the button came back within 20 seconds: a failed run gives true as well, so callers
        // must still look at the boxes.
        s->sincronizza();
        return QTest::qWaitFor([s] { return s->isSyncAbilitato(); }, 20000);
    }

private slots:
    // The navigator must exist before the screens are registered in it. HOME is a bare Schermata,
    // which spares the tests the real menu and has an empty title, the one the back row of
    // navigazione expects.
    void init()
    {
        ambiente.azzera();
        PopUpOk::resetPerTest();
        apriDatabase();
        nav = std::make_unique<Navigatore>();
        registraSchermate(*nav);
        nav->registra(NomiSchermate::HOME, [] { return std::make_unique<Schermata>(); });
    }
    void cleanup()
    {
        // The order counts: the screens go first, then the event loop runs for a moment, and the
        // boxes are emptied last so that one raised during the wait does not reach the next test.
        nav.reset();
        // A run left going ends before the next test's folders.
        QTest::qWait(50);
        svuotaPopUp();
    }

    // The screens are built here without being pushed, so their titles must not depend on the
    // navigator.
    void titoli()
    {
        QCOMPARE(SyncView().getTitolo(), QStringLiteral("Sync"));
        QCOMPARE(ImpostazioniSyncView().getTitolo(), QStringLiteral("Impostazioni Sincronizzazione"));
        QCOMPARE(SyncInfoView().getTitolo(), QStringLiteral("Informazioni Sync"));
    }

    void testiFissi()
    {
        QCOMPARE(ImpostazioniSyncView::getSpiegazione(),
                 QStringLiteral("Con la sincronizzazione abilitata sarà possibile eliminare i dati solo dal PC, fatta "
                                "eccezione per gli eventi e le note.\n\nPer avviare la sincronizzazione dovrai "
                                "effettuare l'accesso al tuo utente sul PC ed avviare da lì la sincronizzazione."));
        // Paragraphs are parted by a blank line. Only the middle one is compared word for word;
        // the outer two just have to be free of line breaks inside.
        const QStringList paragrafi = SyncInfoView::getInformazioni().split(QStringLiteral("\n\n"));
        QCOMPARE(paragrafi.size(), 3);
        QCOMPARE(paragrafi.at(1),
                 QStringLiteral("Ancora pochi giorni e potrai avere i dati sempre aggiornati fra smartphone, tablet e PC!"));
        QVERIFY(!paragrafi.at(0).contains(QLatin1Char('\n')));
        QVERIFY(!paragrafi.at(2).contains(QLatin1Char('\n')));
    }

    void primoSync_data()
    {
        QTest::addColumn<double>("ultima");
        QTest::addColumn<bool>("avviso");
        // Zero stands for "no sync yet" in the stored date, and any real date, in milliseconds,
        // turns the notice off.
        QTest::newRow("never synced") << 0.0 << true;
        QTest::newRow("synced once") << 1700000000000.0 << false;
    }
    void primoSync()
    {
        QFETCH(double, ultima);
        QFETCH(bool, avviso);
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, ultima);
        auto *s = apriSync();
        QVERIFY(s);
        QCOMPARE(s->isPrimoSync(), avviso);
        QVERIFY(s->isSyncAbilitato());
        // The log starts empty even when no sync was ever made: the NESSUNA_SYNC line that
        // esecuzione finds appears only once a run is started.
        QCOMPARE(s->getMessaggi(), QString());
    }

    void logDi101Righe()
    {
        SyncView s;
        for (int i = 1; i <= 150; ++i)
            s.info(QStringLiteral("riga %1").arg(i));
        const QStringList righe = s.getArrayMessaggi();
        QCOMPARE(righe.size(), 101);
        QCOMPARE(righe.first(), QStringLiteral("riga 150"));
        QCOMPARE(righe.last(), QStringLiteral("riga 50"));
        // The joined text ends every line with a line feed, the last one included.
        QCOMPARE(s.getMessaggi(), righe.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    // A whole run from the screen: the options reach the posted message, the
    // records come in, and the notice made at creation stays in place.
    void esecuzione_data()
    {
        QTest::addColumn<bool>("simulazione");
        QTest::addColumn<bool>("verbose");
        // The two options are never on together here; tst_simulazione.cpp runs that pair.
        QTest::newRow("plain run") << false << false;
        QTest::newRow("simulation") << true << false;
        QTest::newRow("verbose") << false << true;
    }
    void esecuzione()
    {
        QFETCH(bool, simulazione);
        QFETCH(bool, verbose);
        DesktopFinto desktop;
        desktop.genera(QStringLiteral("xs"), 3, 1000);
        // The address has to be stored before the run starts, since the run takes its URL from
        // this preference.
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, indirizzoDi(desktop.indirizzo()));
        auto *s = apriSync();
        QVERIFY(s);
        s->setSimulazione(simulazione);
        s->setVerbose(verbose);
        // The helper sincronizza is not used here because the disabled button must be seen between
        // the start and the wait. No event is processed in between, so the run cannot have
        // finished yet.
        s->sincronizza();
        QVERIFY(!s->isSyncAbilitato());
        QVERIFY(QTest::qWaitFor([s] { return s->isSyncAbilitato(); }, 20000));
        QCOMPARE(svuotaPopUp(), QStringList{SyncView::COMPLETATA});
        QCOMPARE(desktop.violazioni(), QStringList());
        QCOMPARE(desktop.simulazioneRicevuta(), simulazione);
        // The flag is fixed when the screen is created: a real run has stored its date by now, yet
        // this screen still reports a first sync. Only a new screen reads the new state, as
        // lasciataDuranteLEsecuzione shows.
        QVERIFY(s->isPrimoSync());
        const QStringList log = s->getArrayMessaggi();
        // The log is newest first, so its last entry is the first line the run wrote.
        QCOMPARE(log.last(), TestiSync::NESSUNA_SYNC);
        // Lines about single tables are present in a verbose run and absent from the other two.
        QCOMPARE(log.filter(TestiSync::TABELLA).isEmpty(), !verbose);
        // A simulation completes with the same box but leaves no rows and a date of 0; a real run
        // stores the three records and the desktop's session value as the date.
        QCOMPARE(conta(QStringLiteral("soggetti")), simulazione ? 0 : 3);
        QCOMPARE(Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE),
                 simulazione ? 0.0 : double(desktop.sessione));
    }

    // A long run never looks frozen: each page the desktop sends shows in the log as it arrives.
    void unaRigaPerPagina()
    {
        DesktopFinto desktop;
        // 100 records at 40 a page arrive as 40, 40 and 20: three pages received and two requests
        // to continue, the numbers checked at the end.
        desktop.pagina = 40;
        desktop.genera(QStringLiteral("xs"), 100, 1000);
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, indirizzoDi(desktop.indirizzo()));
        auto *s = apriSync();
        QVERIFY(s);
        int pagineViste = 0;
        const auto spia = connect(s, &SyncView::messaggiCambiati, this, [&] {
            // Index 0 is the line just added, so counting inside the signal proves that each page
            // was shown on arrival and not in one go at the end.
            if (s->getArrayMessaggi().first().startsWith(TestiSync::RICEVUTI))
                ++pagineViste;
        });
        const bool finita = sincronizza(s);
        // The lambda refers to local variables and a failing QVERIFY returns at once, so the
        // connection is cut before the first check.
        disconnect(spia);
        QVERIFY(finita);
        QCOMPARE(svuotaPopUp(), QStringList{SyncView::COMPLETATA});
        QCOMPARE(pagineViste, 3);
        QCOMPARE(s->getArrayMessaggi().filter(TestiSync::CONTINUAZIONE).size(), 2);
    }

    // Each failure in its own box, after "Errore sincronizzazione:", and as the newest log line.
    void fallimenti_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QByteArray>("risposta");
        QTest::addColumn<QStringList>("finestre");
        QTest::addColumn<QString>("ultimaRiga");
        // The reply's root element belongs to no step the client accepts, so the run stops there
        // with the error box alone.
        QTest::newRow("unsupported reply")
            << "orvansync1" << QByteArray("<orvansync4><ses>1</ses></orvansync4>")
            << QStringList{erroreSync(TestiSync::RISPOSTA_NON_SUPPORTATA)} << TestiSync::RISPOSTA_NON_SUPPORTATA;
        // A third reply with no session value is reported as an error but does not stop the run,
        // so the completion box follows the error box. The newest log line is still the error, as
        // completion adds none after it.
        QTest::newRow("step 3 without the final time: both boxes")
            << "orvansync3" << QByteArray("<orvansync3></orvansync3>")
            << QStringList{erroreSync(TestiSync::SENZA_DATA_SYNC), SyncView::COMPLETATA} << TestiSync::SENZA_DATA_SYNC;
        // The peer's text arrives as it was written, markup and all: shown, never read as markup.
        const QString testo = QStringLiteral("<b>ID 7</b> non trovato in <i>soggetti</i> & altro");
        // Escaping lets the text travel inside the XML: "&" leaves as "&amp;" and the parser gives
        // "&" back. Box and log must then show the tags literally.
        QTest::newRow("peer's error text as plain text")
            << "orvansync1" << QByteArray("<orvansync><errore>" + testo.toHtmlEscaped().toUtf8() + "</errore></orvansync>")
            << QStringList{erroreSync(testo)} << testo;
    }
    void fallimenti()
    {
        QFETCH(QString, chiave);
        QFETCH(QByteArray, risposta);
        QFETCH(QStringList, finestre);
        QFETCH(QString, ultimaRiga);
        CopioneDesktop desktop;
        // The steps before the failing one need valid replies or the run would stop too early. A
        // failure at orvansync3 therefore scripts orvansync1 and orvansync2 first, while one at
        // orvansync1 scripts nothing else.
        if (chiave != QLatin1String("orvansync1"))
            desktop.quando(QStringLiteral("orvansync1"), QByteArray("<orvansync1><ses>S1</ses></orvansync1>"));
        if (chiave == QLatin1String("orvansync3"))
            desktop.quando(QStringLiteral("orvansync2"), QByteArray("<orvansync2></orvansync2>"));
        desktop.quando(chiave, risposta);
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, indirizzoDi(desktop.indirizzo()));
        auto *s = apriSync();
        QVERIFY(s);
        QVERIFY(sincronizza(s));
        // The button may come back before the last box is queued; this short wait also catches a
        // box too many.
        QTest::qWait(50);
        QCOMPARE(svuotaPopUp(), finestre);
        QCOMPARE(s->getArrayMessaggi().first(), ultimaRiga);
        QVERIFY(s->isSyncAbilitato());
    }

    // No run can start: the box shows why and the button is usable again.
    void senzaEsecuzione_data()
    {
        QTest::addColumn<bool>("databaseChiuso");
        QTest::addColumn<QString>("indirizzo");
        QTest::newRow("database closed") << true << QStringLiteral("127.0.0.1:1");
        QTest::newRow("empty address: http:///") << false << QString();
    }
    void senzaEsecuzione()
    {
        QFETCH(bool, databaseChiuso);
        QFETCH(QString, indirizzo);
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, indirizzo);
        // Closed before the screen opens, so the screen itself has to open without a database. The
        // next init opens it again.
        if (databaseChiuso)
            ResolverGenerico::getInstance().chiudiDatabase();
        auto *s = apriSync();
        QVERIFY(s);
        QVERIFY(sincronizza(s));
        QTest::qWait(50);
        const QStringList finestre = svuotaPopUp();
        QCOMPARE(finestre.size(), 1);
        QVERIFY2(finestre.first().startsWith(SyncView::ERRORE_SYNC + QLatin1Char('\n')), qPrintable(finestre.first()));
        // The reason is not spelled out here, only its consistency: the newest log line must equal
        // the box text once the heading and its line feed, the + 1, are skipped.
        QCOMPARE(s->getArrayMessaggi().first(), finestre.first().mid(SyncView::ERRORE_SYNC.size() + 1));
        QVERIFY(s->isSyncAbilitato());
    }

    // The run belongs to the client: the screen can be left mid-run, the run
    // ends on its own, and the screen built again starts idle with an empty log.
    void lasciataDuranteLEsecuzione()
    {
        DesktopFinto desktop;
        desktop.genera(QStringLiteral("xs"), 5, 1000);
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, indirizzoDi(desktop.indirizzo()));
        auto *s = apriSync();
        QVERIFY(s);
        QVERIFY(s->isPrimoSync());
        s->sincronizza();
        QVERIFY(!s->isSyncAbilitato());
        s->attivazione(); // becoming active again puts it back to idle
        QVERIFY(s->isSyncAbilitato());
        // A second run is started with no wait for the first, then the screen is left at once.
        // From here on s must not be used, as going back yields a new screen.
        s->sincronizza();
        s->apriImpostazioni();
        QCOMPARE(nav->getSchermataCorrente()->getTitolo(), ImpostazioniSyncView::TITOLO);
        // With the sync screen gone there is no button to watch, so the stored date becoming
        // non-zero is the sign that a run reached its end.
        QVERIFY(QTest::qWaitFor([] { return Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE) != 0; },
                                20000));
        // Gives whatever is still going after the date was stored time to finish before the new
        // screen is examined.
        QTest::qWait(200);
        nav->popView();
        auto *tornata = qobject_cast<SyncView *>(nav->getSchermataCorrente());
        QVERIFY(tornata);
        QVERIFY(tornata->isSyncAbilitato());
        QCOMPARE(tornata->getMessaggi(), QString());
        QVERIFY(!tornata->isPrimoSync());
        // Two runs were started against the same five records, and the table still holds five
        // rows.
        QCOMPARE(conta(QStringLiteral("soggetti")), 5);
        svuotaPopUp(); // nothing of the runs is owed to the new screen
    }

    void navigazione_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("profondita");
        QTest::newRow("settings button") << "impostazioni" << ImpostazioniSyncView::TITOLO << 3;
        QTest::newRow("information button") << "info" << SyncInfoView::TITOLO << 3;
        // From depth 2 the other buttons push one screen and reach 3, while back pops to HOME
        // alone, with its empty title.
        QTest::newRow("back button") << "indietro" << QString() << 1;
    }
    void navigazione()
    {
        QFETCH(QString, azione);
        QFETCH(QString, titolo);
        QFETCH(int, profondita);
        auto *s = apriSync();
        QVERIFY(s);
        if (azione == QLatin1String("impostazioni"))
            s->apriImpostazioni();
        else if (azione == QLatin1String("info"))
            s->apriInfo();
        else
            s->indietro();
        QCOMPARE(nav->getProfondita(), profondita);
        QCOMPARE(nav->getSchermataCorrente()->getTitolo(), titolo);
    }

    // The address is stored as typed and the next run posts to it.
    void indirizzo_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::newRow("host and port") << QStringLiteral("192.168.1.10:8080");
        QTest::newRow("blanks kept") << QStringLiteral(" pc-studio ");
        QTest::newRow("emptied") << QString();
    }
    void indirizzo()
    {
        QFETCH(QString, digitato);
        // A value to start from shows that the screen fills its field from the preference, and
        // that saving replaces it even with an empty string.
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, QStringLiteral("vecchio:1"));
        nav->pushView(NomiSchermate::HOME);
        nav->pushView(NomiSchermate::IMPOSTAZIONI_SYNC);
        auto *i = qobject_cast<ImpostazioniSyncView *>(nav->getSchermataCorrente());
        QVERIFY(i);
        QCOMPARE(i->getIndirizzoServer(), QStringLiteral("vecchio:1"));
        i->setIndirizzoServer(digitato);
        i->salva();
        // Saving neither closes the screen nor raises a box.
        QCOMPARE(nav->getSchermataCorrente(), i);
        QCOMPARE(svuotaPopUp(), QStringList());
        QCOMPARE(Preferenze::getPreferenzaString(Preferenze::INDIRIZZO_SERVER), digitato);
        QCOMPARE(SyncView::getUrl(), QStringLiteral("http://") + digitato + QLatin1Char('/'));
    }

    void indirizzoNonSalvato()
    {
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, QStringLiteral("pc:80"));
        nav->pushView(NomiSchermate::HOME);
        nav->pushView(NomiSchermate::IMPOSTAZIONI_SYNC);
        auto *i = qobject_cast<ImpostazioniSyncView *>(nav->getSchermataCorrente());
        QVERIFY(i);
        // Setting the field changes the screen only; the preference waits for salva, so leaving
        // with home drops "altro:81".
        i->setIndirizzoServer(QStringLiteral("altro:81"));
        i->home();
        // home goes straight down to the bottom of the stack, leaving HOME alone.
        QCOMPARE(nav->getProfondita(), 1);
        QCOMPARE(Preferenze::getPreferenzaString(Preferenze::INDIRIZZO_SERVER), QStringLiteral("pc:80"));
    }

    // A saved address is where the next run from the sync screen posts.
    void indirizzoUsato()
    {
        DesktopFinto desktop;
        nav->pushView(NomiSchermate::HOME);
        nav->pushView(NomiSchermate::SYNC);
        qobject_cast<SyncView *>(nav->getSchermataCorrente())->apriImpostazioni();
        auto *i = qobject_cast<ImpostazioniSyncView *>(nav->getSchermataCorrente());
        QVERIFY(i);
        i->setIndirizzoServer(indirizzoDi(desktop.indirizzo()));
        i->salva();
        i->indietro();
        // Fetched again after going back, since the pointer used to open the settings may belong
        // to a screen that is gone.
        auto *s = qobject_cast<SyncView *>(nav->getSchermataCorrente());
        QVERIFY(s);
        QVERIFY(sincronizza(s));
        QCOMPARE(svuotaPopUp(), QStringList{SyncView::COMPLETATA});
        // The completion box says the run ended well; a message in the double says it went to the
        // address just saved. The double holds no generated records, and the run must complete all
        // the same.
        QVERIFY(!desktop.messaggi().isEmpty());
    }
};

ORVAN_TEST(TestSchermateSync)
#include "tst_schermate.moc"
