// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Dispositivo.h"
#include "SupportoSchermate.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Orvan.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "stats/Stats.h"
#include "views/OrvanHomeView.h"
#include "views/common/PopUpSiNo.h"
#include "views/impostazioni/ImpostazioniView.h"
#include "views/strumenti/StrumentiView.h"

#include <QDateTime>
#include <QTest>

namespace {
const QStringList NOVE = {"Contatti", "Agenda", "Pratiche", "Ricerca", "Calcoli",
                          "Note",     "Sync",   "Cifratura", "Strumenti"};

// 2 March 2014, 10:30 in Rome.
const qint64 ADESSO = QDateTime(QDate(2014, 3, 2), QTime(10, 30)).toMSecsSinceEpoch();
} // namespace

// The three menus against the recording statistics server: every button's
// page (or none) and the screen it opens.
class TestMenu : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<StatisticheProva> statistiche;
    std::unique_ptr<Navigatore> nav;
    int uscite = 0;

    template<typename T>
    T *apri(const QString &nome)
    {
        nav->pushView(nome);
        return qobject_cast<T *>(nav->getSchermataCorrente());
    }

private slots:
    void init()
    {
        ambiente.azzera();
        statistiche = std::make_unique<StatisticheProva>();
        // Statistics on, as the start-up hook leaves them.
        OperazioniPianificate::getInstance().avvioApplicazione();
        Orologio::fissa(ADESSO);
        uscite = 0;
        Orvan::setUscita([this] { ++uscite; });
        suDispositivo(160, 480, 800, QStringLiteral("iOS 17"));
        nav = std::make_unique<Navigatore>();
        registraPerProva(*nav);
    }
    void cleanup()
    {
        nav.reset();
        statistiche.reset();
        Orvan::setUscita({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void titoli_data()
    {
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("home") << "OrvanHomeView" << "Orvan Dozevude Varora";
        QTest::newRow("strumenti") << "StrumentiView" << "Strumenti";
        QTest::newRow("impostazioni") << "ImpostazioniView" << "Impostazioni";
    }
    void titoli()
    {
        QFETCH(QString, schermata);
        QFETCH(QString, titolo);
        QCOMPARE(apri<Schermata>(schermata)->getTitolo(), titolo);
        QCOMPARE(statistiche->pagine(), QStringList()); // opening a menu records nothing
    }

    void pulsantiHome_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("pulsanti");
        QTest::newRow("iOS: nove, senza uscita") << "iOS 17" << NOVE;
        QTest::newRow("Android: dieci, l'uscita per ultima") << "Android 13" << (NOVE + QStringList{"Esci"});
    }
    void pulsantiHome()
    {
        QFETCH(QString, os);
        QFETCH(QStringList, pulsanti);
        suDispositivo(160, 480, 800, os);
        QCOMPARE(apri<OrvanHomeView>("OrvanHomeView")->getPulsanti(), pulsanti);
    }

    void bottoniHome_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<QString>("pagina"); // empty: none recorded
        QTest::newRow("contatti") << "Contatti" << "ContattiView" << Stats::CONTATTI;
        QTest::newRow("agenda") << "Agenda" << "AgendaMeseView" << Stats::AGENDA;
        QTest::newRow("pratiche") << "Pratiche" << "PraticheView" << Stats::PRATICHE;
        QTest::newRow("ricerca") << "Ricerca" << "RicercaView" << Stats::RICERCA;
        QTest::newRow("calcoli, senza pagina") << "Calcoli" << "CalcoliView" << QString();
        QTest::newRow("note") << "Note" << "NoteView" << Stats::NOTE;
        QTest::newRow("sync") << "Sync" << "SyncView" << Stats::SYNC;
        QTest::newRow("cifratura") << "Cifratura" << "CifraturaView" << Stats::CIFRATURA;
        QTest::newRow("strumenti, senza pagina") << "Strumenti" << "StrumentiView" << QString();
        QTest::newRow("esci non c'è fuori da Android") << "Esci" << "OrvanHomeView" << QString();
    }
    void bottoniHome()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, schermata);
        QFETCH(QString, pagina);
        apri<OrvanHomeView>("OrvanHomeView")->premi(pulsante);
        QCOMPARE(nav->getNomeCorrente(), schermata);
        QCOMPARE(statistiche->pagine(), pagina.isEmpty() ? QStringList() : QStringList{pagina});
    }

    void altriControlliHome_data()
    {
        QTest::addColumn<int>("controllo");
        QTest::addColumn<QString>("schermata");
        QTest::newRow("sinistra: contatti del produttore") << 0 << "OrvanInfoView";
        QTest::newRow("destra: informazioni") << 1 << "OrvanMobileInfoView";
        QTest::newRow("richiesta demo") << 2 << "RichiediDemoViewNew";
    }
    void altriControlliHome()
    {
        QFETCH(int, controllo);
        QFETCH(QString, schermata);
        auto *home = apri<OrvanHomeView>("OrvanHomeView");
        if (controllo == 0)
            home->apriInfo();
        else if (controllo == 1)
            home->apriInfoMobile();
        else
            home->apriDemo();
        QCOMPARE(nav->getNomi(), (QStringList{"OrvanHomeView", schermata}));
        QVERIFY(nav->getDatiCorrenti().isNull());
        QCOMPARE(statistiche->pagine(), QStringList());
    }

    void demoSoloMobile_data()
    {
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<bool>("visibile");
        QTest::newRow("mai scritta: vale il predefinito") << QString() << true;
        QTest::newRow("falsa: il pulsante va") << "0" << false;
    }
    void demoSoloMobile()
    {
        QFETCH(QString, memorizzato);
        QFETCH(bool, visibile);
        if (!memorizzato.isNull())
            Preferenze::setPreferenzaString(Definizioni::SOLO_MOBILE, memorizzato);
        auto *home = apri<OrvanHomeView>("OrvanHomeView");
        QCOMPARE(home->isDemoVisibile(), visibile);
        QCOMPARE(home->getPulsanti(), NOVE); // the grid is the same either way
    }

    void agenda_data()
    {
        QTest::addColumn<QString>("vistaMensile");
        QTest::addColumn<QString>("schermata");
        QTest::newRow("mensile per predefinito") << QString() << "AgendaMeseView";
        QTest::newRow("mensile") << "1" << "AgendaMeseView";
        QTest::newRow("elenco") << "0" << "ListaAppuntamentiView";
    }
    void agenda()
    {
        QFETCH(QString, vistaMensile);
        QFETCH(QString, schermata);
        if (!vistaMensile.isNull())
            Preferenze::setPreferenzaString(Definizioni::VISUALIZZA_VISTA_MENSILE, vistaMensile);
        apri<OrvanHomeView>("OrvanHomeView")->premi(QStringLiteral("Agenda"));
        QCOMPARE(nav->getNomeCorrente(), schermata);
        // The month screen always gets the current date and time; the list nothing.
        if (schermata == QLatin1String("AgendaMeseView"))
            QCOMPARE(nav->getDatiCorrenti().toDateTime().toMSecsSinceEpoch(), ADESSO);
        else
            QVERIFY(nav->getDatiCorrenti().isNull());
        QCOMPARE(statistiche->pagine(), QStringList{Stats::AGENDA});
    }

    void uscita_data()
    {
        QTest::addColumn<int>("risposta"); // 1 yes, 0 no, -1 closed without answer
        QTest::addColumn<int>("usciteAttese");
        QTest::newRow("sì chiude l'app") << 1 << 1;
        QTest::newRow("no lascia tutto com'era") << 0 << 0;
        QTest::newRow("chiusa senza risposta") << -1 << 0;
    }
    void uscita()
    {
        QFETCH(int, risposta);
        QFETCH(int, usciteAttese);
        suDispositivo(160, 480, 800, QStringLiteral("Android 13"));
        apri<OrvanHomeView>("OrvanHomeView")->premi(QStringLiteral("Esci"));
        // Recorded at the press, before the question is answered.
        QCOMPARE(statistiche->pagine(), QStringList{Stats::USCITA});
        auto &coda = CodaPopUpSiNo::getInstance();
        QVERIFY(coda.isAperto());
        QCOMPARE(coda.getTesto(), QStringLiteral("Vuoi chiudere Orvan mobile?"));
        if (risposta < 0)
            coda.annulla();
        else
            coda.rispondi(risposta == 1);
        QCOMPARE(uscite, usciteAttese);
        QCOMPARE(nav->getNomi(), QStringList{"OrvanHomeView"});
        QCOMPARE(statistiche->pagine(), QStringList{Stats::USCITA});
    }

    void strumenti_data()
    {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("btnComuni") << 0 << "ComuniView" << Stats::COMUNI;
        QTest::newRow("btnTemi") << 1 << "TemiView" << Stats::TEMI;
        QTest::newRow("btnImpostazioni") << 2 << "ImpostazioniView" << Stats::IMPOSTAZIONI;
        QTest::newRow("btnBackup") << 3 << "BackupView" << Stats::BACKUP;
    }
    void strumenti()
    {
        QFETCH(int, pulsante);
        QFETCH(QString, schermata);
        QFETCH(QString, pagina);
        nav->pushView(QStringLiteral("OrvanHomeView"));
        auto *s = apri<StrumentiView>("StrumentiView");
        const QList<void (StrumentiView::*)()> azioni = {&StrumentiView::apriComuni, &StrumentiView::apriTemi,
                                                          &StrumentiView::apriImpostazioni, &StrumentiView::apriBackup};
        (s->*azioni.at(pulsante))();
        QCOMPARE(nav->getNomi(), (QStringList{"OrvanHomeView", "StrumentiView", schermata}));
        QCOMPARE(statistiche->pagine(), QStringList{pagina});
    }

    void impostazioni_data()
    {
        QTest::addColumn<bool>("agenda");
        QTest::addColumn<QString>("schermata");
        QTest::newRow("btnAgenda") << true << "ImpostazioniAgendaView";
        QTest::newRow("btnSync") << false << "ImpostazioniSyncView";
    }
    void impostazioni()
    {
        QFETCH(bool, agenda);
        QFETCH(QString, schermata);
        nav->pushView(QStringLiteral("OrvanHomeView"));
        auto *s = apri<ImpostazioniView>("ImpostazioniView");
        agenda ? s->apriAgenda() : s->apriSync();
        QCOMPARE(nav->getNomi(), (QStringList{"OrvanHomeView", "ImpostazioniView", schermata}));
        QCOMPARE(statistiche->pagine(), QStringList());
    }

    void indietroEHome()
    {
        nav->pushView(QStringLiteral("OrvanHomeView"));
        apri<StrumentiView>("StrumentiView")->apriImpostazioni();
        qobject_cast<ImpostazioniView *>(nav->getSchermataCorrente())->indietro();
        QCOMPARE(nav->getNomi(), (QStringList{"OrvanHomeView", "StrumentiView"}));
        qobject_cast<StrumentiView *>(nav->getSchermataCorrente())->indietro();
        QCOMPARE(nav->getNomi(), QStringList{"OrvanHomeView"});
        nav->pushView(QStringLiteral("StrumentiView"));
        apri<ImpostazioniView>("ImpostazioniView")->home();
        QCOMPARE(nav->getNomi(), QStringList{"OrvanHomeView"});
    }

    // Added to the display, the settings menu measures the shown area once.
    void impostazioniMisuranoLArea()
    {
        auto *s = apri<ImpostazioniView>("ImpostazioniView");
        s->mostrata(0, 0); // not laid out yet
        QCOMPARE(Properties::getMinResolution(), 480.0);
        s->mostrata(600, 700);
        QCOMPARE(Properties::getResX(), 600);
        QCOMPARE(Properties::getMinResolution(), 600.0);
        s->mostrata(300, 300);
        QCOMPARE(Properties::getMinResolution(), 600.0);
    }

    void griglia_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("lato");
        QTest::newRow("telefono") << 480 << 800 << 2 << 240;
        QTest::newRow("telefono, lato dispari") << 481 << 800 << 2 << 240;
        QTest::newRow("tablet: 1200 diviso 3") << 1200 << 1920 << 3 << 400;
        QTest::newRow("tablet orizzontale, frazione scartata") << 1920 << 1201 << 3 << 400;
    }
    void griglia()
    {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, colonne);
        QFETCH(int, lato);
        Properties::resetPerTest(); // the tablet answer is decided once per run
        suDispositivo(160, larghezza, altezza);
        auto *home = apri<OrvanHomeView>("OrvanHomeView");
        QCOMPARE(home->getColonne(), colonne);
        QCOMPARE(home->getLato(), lato);
        auto *strumenti = apri<StrumentiView>("StrumentiView");
        QCOMPARE(strumenti->getColumns(), colonne);
        QCOMPARE(strumenti->getSize(), lato);
        auto *impostazioni = apri<ImpostazioniView>("ImpostazioniView");
        QCOMPARE(impostazioni->getColumns(), colonne);
        QCOMPARE(impostazioni->getSize(), lato);
    }

    // Computed on first use and kept for the screen's life; a new screen computes again.
    void grigliaFissataAlPrimoUso()
    {
        auto *strumenti = apri<StrumentiView>("StrumentiView");
        QCOMPARE(strumenti->getSize(), 240);
        Properties::resetPerTest();
        suDispositivo(160, 1200, 1920);
        QCOMPARE(strumenti->getColumns(), 2);
        QCOMPARE(strumenti->getSize(), 240);
        auto *nuova = apri<StrumentiView>("StrumentiView");
        QCOMPARE(nuova->getColumns(), 3);
        QCOMPARE(nuova->getSize(), 400);
    }
};

ORVAN_TEST(TestMenu)
#include "tst_menu.moc"
