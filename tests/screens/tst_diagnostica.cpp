// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoSchermate.h"
#include "testlib/Ambiente.h"
#include "testlib/ServerHttpProva.h"
#include "testlib/RegistroTest.h"

#include "ImpostazioniBuild.h"
#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "control/Notifier.h"
#include "database/Resolver.h"
#include "diagnostics/TestVari.h"
#include "diagnostics/TestView.h"
#include "objects/Soggetto.h"
#include "views/common/PopUpOk.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

QStringList campioni()
{
    return resolver().getValoriCampoQuery(QStringLiteral("SELECT cognome FROM soggetti WHERE id = ?"),
                                          {TestOrvan::ID_CAMPIONE});
}

QStringList cambiSoggetti()
{
    return resolver().getValoriCampoQuery(QStringLiteral("SELECT ts FROM modifiche WHERE tabella = ?"),
                                          {Definizioni::TABELLASOGGETTI});
}

// The product's hook with the reports it hears kept for the test.
class TestOrvanAscoltato : public TestOrvan
{
public:
    static TestOrvanAscoltato &installa()
    {
        auto hook = std::make_unique<TestOrvanAscoltato>();
        TestOrvanAscoltato &r = *hook;
        setInstance(std::move(hook));
        return r;
    }
    void errore(const EccezioneUtente &errore) override { errori << errore.getMessage(); }

    QStringList errori;
};

// 3 March 2014, 9:00 in Rome.
const qint64 ADESSO = QDateTime(QDate(2014, 3, 3), QTime(9, 0)).toMSecsSinceEpoch();
} // namespace

class TestDiagnostica : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        HooksProva::installa();
        creaDatabasePredefinito();
        Resolver::inizializza(QString());
        Orologio::fissa(ADESSO);
    }

    void hookInstallatoAllAvvio()
    {
        QVERIFY(dynamic_cast<TestOrvan *>(&TestVari::getInstance()));
        TestVari::resetPerTest();
        TestVari::getInstance().esegui(); // the plain hook does nothing
        QVERIFY(!dynamic_cast<TestOrvan *>(&TestVari::getInstance()));
        QVERIFY(cambiSoggetti().isEmpty());
    }

    void esegui_data()
    {
        QTest::addColumn<bool>("esistevaGia");
        QTest::addColumn<int>("volte");
        QTest::newRow("tabella vuota") << false << 1;
        QTest::newRow("due volte di fila") << false << 2;
        QTest::newRow("un contatto con lo stesso id arrivato dal desktop") << true << 1;
    }
    void esegui()
    {
        QFETCH(bool, esistevaGia);
        QFETCH(int, volte);
        if (esistevaGia) {
            Soggetto s;
            s.setIdProposto(TestOrvan::ID_CAMPIONE);
            s.setCognome(QStringLiteral("Verdi"));
            s.setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCLIENTE);
            s.salva();
            QCOMPARE(campioni(), QStringList{QStringLiteral("Verdi")});
        }
        Orologio::fissa(ADESSO + 60000);
        for (int i = 0; i < volte; ++i)
            TestVari::getInstance().esegui();
        QVERIFY(campioni().isEmpty());
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLASOGGETTI), 0u);
        // The change log holds the time of the run: the next sync sends the contacts.
        QCOMPARE(cambiSoggetti(), QStringList{QString::number(ADESSO + 60000)});
    }

    void databaseChiusoFermaIlHook()
    {
        // The failure stops the run and reaches the hook's listener, not its caller.
        TestOrvanAscoltato &hook = TestOrvanAscoltato::installa();
        resolver().chiudiDatabase();
        QVERIFY_THROWS_NO_EXCEPTION(TestVari::getInstance().esegui());
        QCOMPARE(hook.errori, QStringList{ResolverGenerico::NON_INIZIALIZZATO});
        Resolver::inizializza(QString());
        QVERIFY(campioni().isEmpty());
        QVERIFY(cambiSoggetti().isEmpty());
    }

    void databaseChiusoNellaTraccia()
    {
        // The product's own listener writes the failure to the trace.
        resolver().chiudiDatabase();
        QTest::ignoreMessage(QtDebugMsg, qPrintable(ResolverGenerico::NON_INIZIALIZZATO));
        QVERIFY_THROWS_NO_EXCEPTION(TestVari::getInstance().esegui());
    }
};

class TestSchermataDiagnostica : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;

    TestView *schermata() const { return qobject_cast<TestView *>(nav->getSchermataCorrente()); }

private slots:
    void init()
    {
        ambiente.azzera();
        HooksProva::installa();
        nav = std::make_unique<Navigatore>();
        registraPerProva(*nav);
        nav->pushView(QStringLiteral("OrvanHomeView"));
        nav->pushView(QStringLiteral("TestView"));
        QVERIFY(schermata());
    }
    void cleanup()
    {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aspetto()
    {
        QCOMPARE(schermata()->getTitolo(), QStringLiteral("TestView"));
        QVERIFY(schermata()->getTestoCallback().isEmpty());
    }

    void notificaUnaVoltaPerPressione()
    {
        QCOMPARE(Notifier::numeroListener(), std::size_t(1));
        for (int giro = 0; giro < 2; ++giro) {
            QSignalSpy ricevuti(schermata(), &TestView::callbackRicevuto);
            QVERIFY(ricevuti.isValid());
            schermata()->provaNotifier();
            QCOMPARE(ricevuti.count(), 1);
            QCOMPARE(schermata()->getTestoCallback(), QStringLiteral("Funziona!"));
            schermata()->provaNotifier();
            QCOMPARE(ricevuti.count(), 2);
            // Popped and pushed again: still one callback, not two.
            nav->popView();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(Notifier::numeroListener(), std::size_t(0));
            nav->pushView(QStringLiteral("TestView"));
            QCOMPARE(Notifier::numeroListener(), std::size_t(1));
        }
    }

    void schermataRitirataNonSenteLaNotifica()
    {
        // In the app a popped screen lives on until its page is gone; from
        // the pop on, a broadcast must not reach it.
        QObject pagina;
        nav->legaPagina(&pagina, schermata());
        QPointer<TestView> vecchia = schermata();
        QSignalSpy sentiti(vecchia.data(), &TestView::callbackRicevuto);
        nav->popView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vecchia);
        Notifier::notify();
        QCOMPARE(sentiti.count(), 0);
        QVERIFY(vecchia->getTestoCallback().isEmpty());
        QCOMPARE(Notifier::numeroListener(), std::size_t(0));

        // Pushed again while the old one still lives: only the new one hears it.
        nav->pushView(QStringLiteral("TestView"));
        QVERIFY(schermata() != vecchia);
        QSignalSpy nuovi(schermata(), &TestView::callbackRicevuto);
        Notifier::notify();
        QCOMPARE(nuovi.count(), 1);
        QCOMPARE(sentiti.count(), 0);
        QCOMPARE(Notifier::numeroListener(), std::size_t(1));
    }

    void avvioApreIlDatabasePredefinito_data()
    {
        QTest::addColumn<bool>("passwordUtente");
        QTest::newRow("password predefinita") << false;
        QTest::newRow("password dell'utente: non apre nulla") << true;
    }
    void avvioApreIlDatabasePredefinito()
    {
        QFETCH(bool, passwordUtente);
        if (passwordUtente)
            creaDatabaseUtente(QStringLiteral("Avvocato#2024"), true);
        else
            creaDatabasePredefinito();
        ServerHttpProva desktop;
        schermata()->setTesto(desktop.indirizzo(QStringLiteral("/")));
        schermata()->avviaSync();
        QCOMPARE(resolver().isInizializzato(), !passwordUtente);
        QVERIFY(!PopUpOk::getInstance().isAperto()); // nothing is shown either way
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("TestView"));
        if (passwordUtente) {
            QTest::qWait(200);
            QCOMPARE(desktop.numeroRichieste(), 0); // no open, no sync
            return;
        }
        // A real run posts its first message with the pass value to the address as typed.
        QVERIFY(desktop.attendiRichieste(1));
        const RichiestaHttp prima = desktop.richieste().first();
        QCOMPARE(prima.metodo, QByteArray("POST"));
        QCOMPARE(prima.soloPercorso(), QStringLiteral("/"));
        const QString corpo = QString::fromUtf8(prima.corpo);
        QVERIFY2(corpo.contains(QStringLiteral("orvansync1")), qPrintable(corpo.left(200)));
        QVERIFY(corpo.contains(QStringLiteral("<pas>") + QString::fromLatin1(ImpostazioniBuild::PASS_SYNC) + QStringLiteral("</pas>"))
                || QUrl::fromPercentEncoding(prima.corpo).contains(QStringLiteral("<pas>") + QString::fromLatin1(ImpostazioniBuild::PASS_SYNC)));
        QTest::qWait(100);
        QVERIFY(!PopUpOk::getInstance().isAperto());
    }
};

ORVAN_TEST(TestDiagnostica)
ORVAN_TEST(TestSchermataDiagnostica)
#include "tst_diagnostica.moc"
