// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RaccoltaAvvisi.h"
#include "testlib/RegistroTest.h"

#include "Orvan.h"
#include "RegistroSchermate.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "database/Resolver.h"
#include "views/EulaView.h"
#include "views/OrvanHomeView.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/login/LoginView.h"
#include "control/PraticaUtil.h"
#include "objects/ListaDBObject.h"
#include "objects/Soggetto.h"
#include "views/pratiche/DatiPraticaView.h"
#include "views/pratiche/PraticaView.h"
#include "views/pratiche/PraticheView.h"
#include "views/comuni/ComuniView.h"
#include "views/contatti/ContattiView.h"
#include "views/contatti/Contatto.h"
#include "views/note/NoteView.h"
#include "views/ricerca/RicercaView.h"
#include "views/strumenti/StrumentiView.h"
#include "objects/Appuntamento.h"
#include "views/agenda/AgendaMeseView.h"
#include "views/agenda/AppuntamentoView.h"
#include "views/agenda/ListaAppuntamentiView.h"
#include "views/agenda/RinviaAppuntamentoView.h"
#include "views/calcoli/CalcoliView.h"
#include "views/calcoli/ContributoUnificatoView.h"
#include "views/calcoli/TariffeView.h"
#include "backup/DriveFinto.h"
#include "M.h"
#include "drive/AccessoDrive.h"
#include "views/database/BackupView.h"
#include "views/database/CifraturaView.h"

#include "testlib/DesktopFinto.h"
#include "views/sync/SyncView.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

using App = AppFinestra;
} // namespace

// From an empty data folder to the home menu, and a second start.
class TestPercorso : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }
    void cleanup() { RaccoltaAvvisi::rimuovi(); }

    void primoAvvioPoiSecondo()
    {
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        {
            App app;
            QVERIFY(app.avvia());
            auto *splash = app.finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
            QVERIFY(splash && splash->isVisible());
            QTRY_VERIFY(app.paginaDi(QStringLiteral("LoginView")));
            auto *login = qobject_cast<LoginView *>(app.nav().getSchermataCorrente());
            QVERIFY(login);
            QCOMPARE(login->getTestoBenvenuto(), LoginView::benvenuto + QLatin1Char(' ') + LoginView::consiglio);
            QVERIFY(!app.elemento("gruppo")->isVisible());
            QVERIFY(!app.elemento("btnRipristino")->isVisible());
            QCOMPARE(app.elemento("textBenvenuto")->property("text").toString(), login->getTestoBenvenuto());

            QVERIFY(QMetaObject::invokeMethod(app.elemento("btnLogin"), "clicked"));
            QCOMPARE(login->getStato(), QStringLiteral("Creazione comuni Italiani"));
            QVERIFY(!app.elemento("btnLogin")->isEnabled());
            QVERIFY(app.elemento("busy")->isVisible());

            QTRY_VERIFY_WITH_TIMEOUT(app.paginaDi(QStringLiteral("EulaView")), 60000);
            QCOMPARE(app.nav().getSchermataCorrente()->getTitolo(), QStringLiteral("Condizioni D'Uso"));
            QVERIFY(!PopUpOk::getInstance().isAperto()); // the seed went well
            QVERIFY(QMetaObject::invokeMethod(app.elemento("btnAccetto"), "clicked"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
            QCOMPARE(app.nav().getNomi(), QStringList{QStringLiteral("OrvanHomeView")});

            auto &resolver = ResolverGenerico::getInstance();
            QCOMPARE(resolver.getNumeroOggetti(Definizioni::TABELLACOMUNI), 9048u);
            QFile file(resolver.getFileDatabase());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!file.read(16).startsWith("SQLite format 3")); // encrypted as a whole
        }
        Ambiente::riavvia();
        {
            App app;
            QVERIFY(app.avvia());
            QTRY_VERIFY(app.paginaDi(QStringLiteral("LoginView")));
            auto *login = qobject_cast<LoginView *>(app.nav().getSchermataCorrente());
            QCOMPARE(login->getTestoBenvenuto(), LoginView::bentornato + QLatin1Char(' ') + LoginView::consiglio);
            QVERIFY(!app.elemento("gruppo")->isVisible());
            QVERIFY(app.elemento("btnRipristino")->isVisible());
            QVERIFY(QMetaObject::invokeMethod(app.elemento("btnLogin"), "clicked"));
            QCOMPARE(login->getStato(), QStringLiteral("Apertura del database"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
            QCOMPARE(app.nav().getNomi(), QStringList{QStringLiteral("OrvanHomeView")});
            QCOMPARE(ResolverGenerico::getInstance().getNumeroOggetti(Definizioni::TABELLACOMUNI), 9048u);
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }

    // Every frame screen's page loads in the real window without a QML warning.
    // Every screen the navigator knows, from its own list, over the first one.
    void paginaSenzaAvvisi_data()
    {
        QTest::addColumn<QString>("schermata");
        Navigatore navigatore;
        registraSchermate(navigatore);
        const QStringList nomi = navigatore.getRegistrate();
        QVERIFY(nomi.contains(Orvan::PRIMA_SCHERMATA));
        for (const QString &nome : nomi)
            if (nome != Orvan::PRIMA_SCHERMATA)
                QTest::newRow(qPrintable(nome)) << nome;
    }
    void paginaSenzaAvvisi()
    {
        QFETCH(QString, schermata);
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        {
            App app;
            QVERIFY(app.avvia());
            QTRY_VERIFY(app.paginaDi(QStringLiteral("LoginView")));
            app.nav().pushView(schermata);
            QTRY_VERIFY(app.paginaDi(schermata));
            QCOMPARE(app.pagina()->property("schermata").value<QObject *>()->property("titolo").toString(),
                     app.nav().getSchermataCorrente()->getTitolo());
            QTest::qWait(50);
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }
};

ORVAN_TEST(TestPercorso)

// A case file made in the real app: from the home menu to the list, a new
// civil case file with a phase and a party saved, back to the list showing
// it, and the app started again with the case file still there.
class TestPercorsoPratica : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static int righeLista(App &app)
    {
        auto *lista = app.elemento("lista");
        auto *vista = lista ? lista->property("vista").value<QQuickItem *>() : nullptr;
        return vista ? vista->property("count").toInt() : -1;
    }

private slots:
    void init() { ambiente.azzera(); }
    void cleanup() { RaccoltaAvvisi::rimuovi(); }

    void nuovaPraticaSalvataEDopoRiavvio()
    {
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Pratiche"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticheView")));
            QVERIFY(app.elemento("listaVuota")->isVisible());
            QVERIFY(QMetaObject::invokeMethod(app.elemento("btnNuovo"), "clicked"));
            auto *lista = qobject_cast<PraticheView *>(app.nav().getSchermataCorrente());
            QVERIFY(lista && lista->getCalloutClassi()->isAperto());
            lista->scegliClasse(0);
            QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticaView")));

            auto *pv = qobject_cast<PraticaView *>(app.nav().getSchermataCorrente());
            auto *dati = pv->getViewDatiPratica();
            QTRY_VERIFY(dati->getCalloutNuovaFase()->isAperto());
            dati->getCalloutNuovaFase()->scegli(1);
            QCOMPARE(dati->getTestoFase(), QStringLiteral("Appello"));
            auto *numero = app.elemento("numero");
            QVERIFY(numero);
            numero->setProperty("text", QStringLiteral("42"));
            QVERIFY(QMetaObject::invokeMethod(numero, "textEdited"));
            auto *oggetto = app.elemento("oggetto");
            oggetto->setProperty("text", QStringLiteral("Rossi contro Bianchi"));
            QVERIFY(QMetaObject::invokeMethod(oggetto, "textEdited"));
            auto contatto = std::make_shared<Soggetto>();
            contatto->setCognome(QStringLiteral("Rossi"));
            contatto->setNome(QStringLiteral("Mario"));
            contatto->setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCLIENTE);
            contatto->salva();
            PraticaUtil::addContattoPratica(contatto.get());
            QVERIFY(QMetaObject::invokeMethod(app.elemento("btnSalva"), "clicked"));

            QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticheView")));
            QVERIFY(!PopUpOk::getInstance().isAperto());
            QTRY_COMPARE(righeLista(app), 1);
            lista = qobject_cast<PraticheView *>(app.nav().getSchermataCorrente());
            QCOMPARE(lista->getPratiche()->at(0)->toString(), QStringLiteral("42/%1 Rossi contro Bianchi (Aperta)").arg(Orologio::adessoData().date().year()));
        }
        Ambiente::riavvia();
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Pratiche"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticheView")));
            QTRY_COMPARE(righeLista(app), 1);
            auto *lista = qobject_cast<PraticheView *>(app.nav().getSchermataCorrente());
            lista->apri(0);
            QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticaView")));
            QCOMPARE(PraticaUtil::getFasi()->size(), 1);
            QCOMPARE(PraticaUtil::getContattiPratica()->size(), 1);
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }

    // A finger drawn across the panels, the lists included, moves them one
    // panel at a time; the slide ends with the animation, and until then
    // neither a tap on a tab nor a second swipe moves anything.
    void scorrimentoColDito()
    {
        App app;
        QVERIFY(app.entraFinoAllaHome());
        qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Pratiche"));
        QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticheView")));
        QVERIFY(QMetaObject::invokeMethod(app.elemento("btnNuovo"), "clicked"));
        qobject_cast<PraticheView *>(app.nav().getSchermataCorrente())->scegliClasse(0);
        QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticaView")));
        auto *pv = qobject_cast<PraticaView *>(app.nav().getSchermataCorrente());
        QTRY_VERIFY(pv->getViewDatiPratica()->getCalloutNuovaFase()->isAperto());
        pv->getViewDatiPratica()->getCalloutNuovaFase()->scegli(1);
        QTRY_VERIFY(pv->isCanClick());
        QCOMPARE(pv->getTotalWidth(), qMin(app.finestra->width(), app.finestra->height()));

        auto *area = app.elemento("area");
        auto *fila = app.elemento("fila");
        QVERIFY(area && fila);
        const QPoint centro = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        const auto trascina = [&](QPoint spostamento) {
            const QPoint da = centro - spostamento / 2;
            QTest::mousePress(app.finestra, Qt::LeftButton, {}, da);
            for (int passo = 1; passo <= 10; ++passo)
                QTest::mouseMove(app.finestra, da + spostamento * passo / 10, 5);
            QTest::mouseRelease(app.finestra, Qt::LeftButton, {}, da + spostamento, 5);
        };
        const int passo = int(area->width() / 2);
        // The stack takes no touches while the page slides in.
        QTRY_VERIFY(!app.finestra->findChild<QQuickItem *>(QStringLiteral("pila"))->property("busy").toBool());
        struct Gesto
        {
            QPoint spostamento;
            int pannello;
        };
        const Gesto gesti[] = {
            {{-passo, 0}, 1},  // to the left: the next panel
            {{-passo, 0}, 2},
            {{-passo, 0}, 2},  // past the last: still
            {{0, -passo}, 2},  // vertical: still
            {{passo, 0}, 1},   // to the right: the previous panel
        };
        for (const Gesto &g : gesti) {
            trascina(g.spostamento);
            QTRY_VERIFY(pv->isCanClick());
            QCOMPARE(pv->getIndiceBottoneOld(), g.pannello);
            QCOMPARE(app.elemento("topBar")->property("currentIndex").toInt(), g.pannello);
            QCOMPARE(fila->x(), -g.pannello * pv->getTotalWidth());
        }

        trascina({-passo, 0});
        QVERIFY(!pv->isCanClick());
        app.elemento("topBar")->setProperty("currentIndex", 0);
        trascina({-passo, 0});
        QTRY_VERIFY(pv->isCanClick());
        QCOMPARE(pv->getIndiceBottoneOld(), 2);
        QCOMPARE(app.elemento("topBar")->property("currentIndex").toInt(), 2);
        QCOMPARE(fila->x(), -2 * pv->getTotalWidth());
    }
};

ORVAN_TEST(TestPercorsoPratica)

// The office's other records in the real app, from the home menu's buttons:
// a contact saved and found again by the global search, a note saved, the
// municipalities filtered; all of it still there after a restart.
class TestPercorsoArchivio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static void premi(App &app, const QString &pulsante)
    {
        qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(pulsante);
    }
    static void scrivi(App &app, const char *campo, const QString &testo, const char *segnale = "textEdited")
    {
        auto *c = app.elemento(campo);
        QVERIFY2(c, campo);
        c->setProperty("text", testo);
        if (segnale)
            QVERIFY(QMetaObject::invokeMethod(c, segnale));
    }
    static bool clic(App &app, const char *nome)
    {
        auto *b = app.elemento(nome);
        return b && QMetaObject::invokeMethod(b, "clicked");
    }
    static void comuniFiltrati(App &app)
    {
        premi(app, QStringLiteral("Strumenti"));
        QTRY_VERIFY(app.paginaDi(QStringLiteral("StrumentiView")));
        qobject_cast<StrumentiView *>(app.nav().getSchermataCorrente())->apriComuni();
        QTRY_VERIFY(app.paginaDi(QStringLiteral("ComuniView")));
        auto *comuni = qobject_cast<ComuniView *>(app.nav().getSchermataCorrente());
        scrivi(app, "testoRicerca", QStringLiteral("Nard"), nullptr);
        QTRY_VERIFY(comuni->getComuni()->size() >= 2);
        // In the seed's order: Nardò before Nardodipace.
        QStringList citta;
        for (int i = 0; i < comuni->getComuni()->size(); ++i)
            citta << comuni->getComuni()->aspetto(i).etichetta;
        QVERIFY(citta.contains(QStringLiteral("Nardò (73048)")));
        QVERIFY(citta.indexOf(QStringLiteral("Nardò (73048)")) < citta.indexOf(QStringLiteral("Nardodipace (89824)")));
        QVERIFY(clic(app, "btnIndietro"));
        QTRY_VERIFY(app.paginaDi(QStringLiteral("StrumentiView")));
        QVERIFY(clic(app, "btnIndietro"));
        QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
    }

private slots:
    void init() { ambiente.azzera(); }
    void cleanup() { RaccoltaAvvisi::rimuovi(); }

    void contattoNotaEComuni()
    {
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            premi(app, QStringLiteral("Contatti"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ContattiView")));
            QVERIFY(app.elemento("listaVuota")->isVisible());
            QVERIFY(clic(app, "btnNuovo"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("Contatto")));
            scrivi(app, "cognome", QStringLiteral("D'Amico"));
            scrivi(app, "nome", QStringLiteral("Luca"));
            QVERIFY(clic(app, "btnSalva"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ContattiView")));
            QVERIFY(!PopUpOk::getInstance().isAperto());
            QTRY_COMPARE(qobject_cast<ContattiView *>(app.nav().getSchermataCorrente())->getContatti()->size(), 1);
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));

            premi(app, QStringLiteral("Ricerca"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("RicercaView")));
            scrivi(app, "testoRicerca", QStringLiteral("d'am"), nullptr);
            auto *ricerca = qobject_cast<RicercaView *>(app.nav().getSchermataCorrente());
            QTRY_COMPARE(ricerca->getRisultati()->size(), 1);
            ricerca->apri(0);
            QTRY_VERIFY(app.paginaDi(QStringLiteral("Contatto")));
            QCOMPARE(app.elemento("cognome")->property("text").toString(), QStringLiteral("D'Amico"));
            QVERIFY(clic(app, "btnEsci"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("RicercaView")));
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));

            premi(app, QStringLiteral("Note"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("NoteView")));
            QVERIFY(clic(app, "btnNuovo"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("NotaView")));
            scrivi(app, "titoloNota", QStringLiteral("Promemoria"), nullptr);
            scrivi(app, "testo", QStringLiteral("Depositare la memoria"), nullptr);
            QVERIFY(clic(app, "btnSalva"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("NoteView")));
            QCOMPARE(qobject_cast<NoteView *>(app.nav().getSchermataCorrente())->getNote()->size(), 1);
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));

            comuniFiltrati(app);
        }
        Ambiente::riavvia();
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            premi(app, QStringLiteral("Contatti"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ContattiView")));
            auto *contatti = qobject_cast<ContattiView *>(app.nav().getSchermataCorrente());
            QCOMPARE(contatti->getContatti()->aspetto(0).etichetta, QStringLiteral("D'Amico Luca"));
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
            premi(app, QStringLiteral("Note"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("NoteView")));
            auto *note = qobject_cast<NoteView *>(app.nav().getSchermataCorrente());
            QCOMPARE(note->getNote()->aspetto(0).etichetta, QStringLiteral("Promemoria"));
            QCOMPARE(note->getNote()->aspetto(0).messaggio, QStringLiteral("Depositare la memoria"));
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
            comuniFiltrati(app);
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }
};

ORVAN_TEST(TestPercorsoArchivio)

// The user's own password and a backup, in the real app: the password set
// from the home menu's "Cifratura" button, a backup to the fake drive and
// its restore from the tools menu, then a restart asking for the password.
class TestPercorsoCifratura : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static inline const QString PASSWORD = QStringLiteral("Studio2024x");

    static bool clic(App &app, const char *nome)
    {
        auto *b = app.elemento(nome);
        return b && b->isVisible() && b->isEnabled() && QMetaObject::invokeMethod(b, "clicked");
    }
    static void scrivi(App &app, const char *campo, const QString &testo)
    {
        auto *c = app.elemento(campo);
        QVERIFY2(c, campo);
        c->setProperty("text", testo);
        QVERIFY(QMetaObject::invokeMethod(c, "textEdited"));
    }
    static QString chiudiBox()
    {
        if (!QTest::qWaitFor([] { return PopUpOk::getInstance().isAperto(); }, 20000))
            return QString();
        const QString testo = PopUpOk::getInstance().getTesto();
        PopUpOk::getInstance().chiudi();
        return testo;
    }

private slots:
    void init()
    {
        ambiente.azzera();
        PortachiaviMemoria::installa();
        AccessoDrive::setApriBrowser(&DriveFinto::apriNelBrowser);
    }
    void cleanup()
    {
        RaccoltaAvvisi::rimuovi();
        ConfigurazioneDrive::setPerProva(nullptr);
        AccessoDrive::setApriBrowser({});
        Portachiavi::setFabbrica({});
    }

    void passwordBackupERipristino()
    {
        DriveFinto drive;
        const ConfigurazioneDrive configurazione = drive.configurazione();
        ConfigurazioneDrive::setPerProva(&configurazione);
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Cifratura"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("CifraturaView")));
            QVERIFY(!app.elemento("vecchiaPassword")->isVisible());
            QCOMPARE(app.elemento("btnCifra")->property("text").toString(), QStringLiteral("Crea Password"));
            scrivi(app, "password", PASSWORD);
            scrivi(app, "confermaPassword", PASSWORD);
            QVERIFY(clic(app, "btnCifra"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
            QCOMPARE(chiudiBox(), CifraturaView::COMPLETATA);

            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Strumenti"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("StrumentiView")));
            qobject_cast<StrumentiView *>(app.nav().getSchermataCorrente())->apriBackup();
            QTRY_VERIFY(app.paginaDi(QStringLiteral("BackupView")));
            QVERIFY(clic(app, "btnInizializza"));
            QTRY_VERIFY_WITH_TIMEOUT(!drive.segreti.filter(QStringLiteral("at-")).isEmpty(), 10000);
            QTest::qWait(100);
            QVERIFY(!PopUpOk::getInstance().isAperto());
            QVERIFY(clic(app, "btnBackup"));
            QCOMPARE(chiudiBox(), M::BACKUP_OPERAZIONE_COMPLETATA);
            QCOMPARE(drive.caricamenti, 1);
            const QByteArray copia = drive.file().last().contenuto;

            QVERIFY(clic(app, "btnRipristino"));
            auto *backup = qobject_cast<BackupView *>(app.nav().getSchermataCorrente());
            QTRY_COMPARE(backup->getTitoliPunti().size(), 1);
            backup->seleziona(0);
            QTRY_VERIFY(CodaPopUpSiNo::getInstance().isAperto());
            CodaPopUpSiNo::getInstance().rispondi(true);
            QCOMPARE(chiudiBox(), M::BACKUP_OPERAZIONE_COMPLETATA);
            QFile f(ResolverGenerico::getInstance().getFileDatabase());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), copia);
        }
        Ambiente::riavvia();
        {
            App app;
            QVERIFY(app.avvia());
            QTRY_VERIFY(app.paginaDi(QStringLiteral("LoginView")));
            QVERIFY(app.elemento("password")->isVisible());
            scrivi(app, "password", PASSWORD);
            QVERIFY(clic(app, "btnLogin"));
            QTRY_VERIFY_WITH_TIMEOUT(app.paginaDi(QStringLiteral("OrvanHomeView")), 60000);
            QVERIFY(Resolver::isPasswordUtilizzata(PASSWORD));
        }
    }
};

ORVAN_TEST(TestPercorsoCifratura)

// A sync from the real app: from the home menu to the sync settings, the
// address of a local desktop peer saved, a run from the sync screen that
// brings records in, and those records in their lists.
class TestPercorsoSync : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static bool clic(App &app, const char *nome)
    {
        auto *b = app.elemento(nome);
        return b && b->isEnabled() && QMetaObject::invokeMethod(b, "clicked");
    }

private slots:
    void init() { ambiente.azzera(); }
    void cleanup() { RaccoltaAvvisi::rimuovi(); }

    void recordDalPc()
    {
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        DesktopFinto desktop;
        desktop.genera(QStringLiteral("xs"), 3, 1000);
        desktop.genera(QStringLiteral("xp"), 2, 1000);
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Sync"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("SyncView")));
            QVERIFY(app.elemento("lblPrimoSync")->isVisible());
            QVERIFY(clic(app, "impostazioni"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ImpostazioniSyncView")));
            auto *campo = app.elemento("indirizzoServer");
            QVERIFY(campo);
            campo->setProperty("text", desktop.server().indirizzo(QString()).mid(int(qstrlen("http://"))));
            QVERIFY(QMetaObject::invokeMethod(campo, "textEdited"));
            QVERIFY(clic(app, "salva"));
            QVERIFY(clic(app, "indietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("SyncView")));

            QVERIFY(clic(app, "syncButton"));
            QVERIFY(!app.elemento("syncButton")->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(PopUpOk::getInstance().isAperto(), 30000);
            QCOMPARE(PopUpOk::getInstance().getTesto(), SyncView::COMPLETATA);
            PopUpOk::getInstance().chiudi();
            QVERIFY(app.elemento("syncButton")->isEnabled());
            QVERIFY(!app.elemento("messaggi")->property("text").toString().isEmpty());
            QCOMPARE(desktop.violazioni(), QStringList());
            QVERIFY(clic(app, "indietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));

            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Contatti"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ContattiView")));
            auto *contatti = qobject_cast<ContattiView *>(app.nav().getSchermataCorrente());
            QTRY_COMPARE(contatti->getContatti()->size(), 3);
            QVERIFY(contatti->getContatti()->aspetto(0).etichetta.startsWith(QStringLiteral("Rossi ")));
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Pratiche"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("PraticheView")));
            QTRY_COMPARE(qobject_cast<PraticheView *>(app.nav().getSchermataCorrente())->getPratiche()->size(), 2);
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));

            // Built again, the sync screen knows the run only through "UltimaSync".
            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Sync"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("SyncView")));
            QVERIFY(!app.elemento("lblPrimoSync")->isVisible());
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }
};

ORVAN_TEST(TestPercorsoSync)
// The calculators in the real app: from the home menu to each calculator,
// with a computation read back from the page on screen.
class TestPercorsoCalcoli : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static bool clic(App &app, const char *nome)
    {
        auto *b = app.elemento(nome);
        return b && QMetaObject::invokeMethod(b, "clicked");
    }
    // A check box of the variations' group, made by its repeater.
    static QQuickItem *casella(App &app, const char *nome)
    {
        auto *gruppo = app.elemento("gruppo");
        if (!gruppo)
            return nullptr;
        for (QQuickItem *c : gruppo->childItems())
            if (c->objectName() == QLatin1String(nome))
                return c;
        return nullptr;
    }
    void installaTabelle()
    {
        QDir().mkpath(ambiente.cartellaInstallazione() + QStringLiteral("/tabelle"));
        for (const char *file : {"contributo.sqlite", "tariffe2014.sqlite"})
            QVERIFY(QFile::copy(QStringLiteral(ORVAN_TABELLE_DIR "/") + QLatin1String(file),
                                ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/") + QLatin1String(file)));
    }

private slots:
    void init() { ambiente.azzera(); }
    void cleanup() { RaccoltaAvvisi::rimuovi(); }

    void dalMenuAiCalcoli()
    {
        installaTabelle();
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            qobject_cast<OrvanHomeView *>(app.nav().getSchermataCorrente())->premi(QStringLiteral("Calcoli"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("CalcoliView")));

            // The court filing fee of a civil case of 10,000 euro, on appeal.
            QVERIFY(clic(app, "btnCu"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ContributoUnificatoView")));
            auto *cu = qobject_cast<ContributoUnificatoView *>(app.nav().getSchermataCorrente());
            QCOMPARE(app.elemento("calloutClasse")->property("text").toString(), QStringLiteral("Civile - Cognizione"));
            cu->scegliValore(cu->getValori().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
            QTRY_COMPARE(app.elemento("calloutValori")->property("text").toString(),
                         QStringLiteral("Da 5200,01 a 26000,00"));
            // The first check box of the group: the appeal's increase.
            QQuickItem *appello = nullptr;
            QTRY_VERIFY((appello = casella(app, "variazione0")));
            QCOMPARE(appello->property("text").toString(), QStringLiteral("+50% Giudizio di impugnazione (appello, reclamo)"));
            QVERIFY(QMetaObject::invokeMethod(appello, "toggle"));
            QVERIFY(QMetaObject::invokeMethod(appello, "toggled"));
            QCOMPARE(cu->getSpunte().value(0), true);
            QVERIFY(clic(app, "btnCalcola"));
            QTRY_COMPARE(app.elemento("textRisultato")->property("text").toString(), QStringLiteral("355,50 €"));
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("CalcoliView")));

            // The 2014 tariff of the Tribunale, 5,200.01-26,000 euro.
            QVERIFY(clic(app, "btnTariffe"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("TariffeView")));
            auto *tariffe = qobject_cast<TariffeView *>(app.nav().getSchermataCorrente());
            tariffe->scegliDescrizione(
                tariffe->getDescrizioni().indexOf(QStringLiteral("Tribunale - giudizi ordinari e sommari di cognizione")));
            tariffe->scegliScaglione(tariffe->getEtichetteScaglioni().indexOf(QStringLiteral("Da 5200,01 a 26000,00")));
            auto *lista = app.elemento("lista");
            QVERIFY(lista);
            QStringList righe;
            QTRY_COMPARE(lista->childItems().size(), 6); // the five rows and their repeater
            for (QQuickItem *r : lista->childItems())
                if (r->property("etichetta").isValid())
                    righe << r->property("etichetta").toString() + QStringLiteral(" | ")
                                 + r->property("messaggio").toString();
            QCOMPARE(righe.first(),
                     QStringLiteral("Fase di studio della controversia | Min: 437,50  Standard: 875,00  Max: 1575,00"));
            QCOMPARE(righe.last(), QStringLiteral("Spese generali | Min: 314,63  Standard: 725,25  Max: 1353,45"));
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("CalcoliView")));
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("OrvanHomeView")));
            QVERIFY(!PopUpOk::getInstance().isAperto());
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }
};

ORVAN_TEST(TestPercorsoCalcoli)

// The agenda in the real app: from the home menu to the month, a hearing
// added on today's cell, the cell flagged, the hearing postponed to the
// next day, both events listed; all of it still there after a restart.
class TestPercorsoAgenda : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    template<typename T>
    static T *su(App &app) { return qobject_cast<T *>(app.nav().getSchermataCorrente()); }
    static bool clic(App &app, const char *nome)
    {
        auto *b = app.elemento(nome);
        return b && QMetaObject::invokeMethod(b, "clicked");
    }
    // The month view of today's month, on screen.
    static AgendaMeseView *mese(App &app)
    {
        su<OrvanHomeView>(app)->premi(QStringLiteral("Agenda"));
        if (!QTest::qWaitFor([&] { return app.paginaDi(QStringLiteral("AgendaMeseView")); }))
            return nullptr;
        return su<AgendaMeseView>(app);
    }
    // A tap in the middle of today's cell.
    static void toccaOggi(AgendaMeseView *v)
    {
        const int cella = v->getMese()->getCellaOggi();
        const int lato = v->getMese()->getSquareSize();
        const int x = (cella % 7) * lato + lato / 2;
        const int y = (cella / 7) * lato + lato / 2;
        v->mouseDownHandler(x, y);
        v->mouseUpHandler(x, y);
    }
    static QStringList messaggi(const ListaDBObject &lista)
    {
        QStringList r;
        for (int i = 0; i < lista.size(); ++i)
            r << lista.aspetto(i).messaggio;
        return r;
    }

private slots:
    void init() { ambiente.azzera(); }
    void cleanup() { RaccoltaAvvisi::rimuovi(); }

    void udienzaRinviataEDopoRiavvio()
    {
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            auto *m = mese(app);
            QVERIFY(m);
            const int oggi = m->getMese()->getCellaOggi();
            QVERIFY(oggi >= 0);
            QVERIFY(!m->getMese()->getArrayUdienze().at(oggi));
            toccaOggi(m);
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ListaAppuntamentiView")));
            QVERIFY(app.elemento("listaVuota")->isVisible());
            QVERIFY(clic(app, "btnNuovo"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("AppuntamentoView")));
            auto *e = su<AppuntamentoView>(app);
            e->scegliTipo(Appuntamento::CATEGORIA_UDIENZA);
            auto *descrizione = app.elemento("descrizione");
            QVERIFY(descrizione);
            descrizione->setProperty("text", QStringLiteral("Udienza Rossi"));
            QVERIFY(QMetaObject::invokeMethod(descrizione, "textEdited"));
            QVERIFY(clic(app, "btnSalva"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ListaAppuntamentiView")));
            QCOMPARE(messaggi(*su<ListaAppuntamentiView>(app)->getAppuntamenti()), QStringList{"Udienza Rossi"});
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("AgendaMeseView")));
            m = su<AgendaMeseView>(app);
            QVERIFY(m->getMese()->getArrayUdienze().at(oggi));

            toccaOggi(m);
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ListaAppuntamentiView")));
            su<ListaAppuntamentiView>(app)->changingHandler(0);
            QTRY_VERIFY(app.paginaDi(QStringLiteral("AppuntamentoView")));
            QVERIFY(app.elemento("btnRinvia")->isVisible());
            QVERIFY(clic(app, "btnRinvia"));
            QTRY_VERIFY(CodaPopUpSiNo::getInstance().isAperto());
            CodaPopUpSiNo::getInstance().rispondi(true);
            QTRY_VERIFY(app.paginaDi(QStringLiteral("RinviaAppuntamentoView")));
            auto *r = su<RinviaAppuntamentoView>(app);
            r->impostaData(r->getDataSelezionata().addDays(1));
            QVERIFY(clic(app, "btnRinvia"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ListaAppuntamentiView")));
            QCOMPARE(messaggi(*su<ListaAppuntamentiView>(app)->getAppuntamenti()),
                     QStringList{"(Rinviato) Udienza Rossi"});
            QVERIFY(clic(app, "btnIndietro"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("AgendaMeseView")));
            QVERIFY(clic(app, "btnLista"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ListaAppuntamentiView")));
            QCOMPARE(messaggi(*su<ListaAppuntamentiView>(app)->getAppuntamenti()),
                     (QStringList{"(Rinviato) Udienza Rossi", "Udienza Rossi"}));
        }
        Ambiente::riavvia();
        {
            App app;
            QVERIFY(app.entraFinoAllaHome());
            auto *m = mese(app);
            QVERIFY(m);
            QVERIFY(m->getMese()->getArrayUdienze().at(m->getMese()->getCellaOggi()));
            QVERIFY(clic(app, "btnLista"));
            QTRY_VERIFY(app.paginaDi(QStringLiteral("ListaAppuntamentiView")));
            QCOMPARE(messaggi(*su<ListaAppuntamentiView>(app)->getAppuntamenti()),
                     (QStringList{"(Rinviato) Udienza Rossi", "Udienza Rossi"}));
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }
};

ORVAN_TEST(TestPercorsoAgenda)
#include "tst_percorso.moc"
