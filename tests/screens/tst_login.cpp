// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoSchermate.h"
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "ImpostazioniBuild.h"
#include "Orvan.h"
#include "common/Definizioni.h"
#include "common/DefinizioniCommon.h"
#include "common/Preferenze.h"
#include "database/ErroriDatabase.h"
#include "database/Resolver.h"
#include "stats/Stats.h"
#include "views/EulaView.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/login/LoginView.h"

#include <QDir>
#include <QPointer>
#include <QTest>

namespace {
const QString PASSWORD = QStringLiteral("Avvocato#2024");

QString fileDatabase()
{
    return ResolverGenerico::getInstance().getFileDatabase();
}
} // namespace

class TestLogin : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;

    LoginView *login() const { return qobject_cast<LoginView *>(nav->getSchermataCorrente()); }

    void avvia()
    {
        nav = std::make_unique<Navigatore>();
        registraPerProva(*nav);
        nav->pushView(QStringLiteral("LoginView"), QVariant(), Transizione::Nessuna);
        QVERIFY(login());
    }

    // The text of the box on screen, and the box closed.
    static QString chiudiPopUp()
    {
        const QString testo = PopUpOk::getInstance().getTesto();
        PopUpOk::getInstance().chiudi();
        return testo;
    }

private slots:
    void init()
    {
        ambiente.azzera();
        SeedProva::creati = 0;
        SeedProva::fallisce = false;
        HooksProva::installa();
    }
    void cleanup()
    {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void benvenuto_data()
    {
        QTest::addColumn<int>("database"); // 0 none, 1 default password, 2 user's password
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("campoPassword");
        QTest::addColumn<bool>("ripristino");
        QTest::newRow("primo avvio") << 0 << LoginView::benvenuto + " " + LoginView::consiglio << false << false;
        QTest::newRow("database senza password dell'utente")
            << 1 << LoginView::bentornato + " " + LoginView::consiglio << false << true;
        QTest::newRow("database con password dell'utente")
            << 2 << QStringLiteral("Bentornato. Inserisci la password.") << true << true;
    }
    void benvenuto()
    {
        QFETCH(int, database);
        QFETCH(QString, testo);
        QFETCH(bool, campoPassword);
        QFETCH(bool, ripristino);
        if (database == 1)
            creaDatabasePredefinito();
        else if (database == 2)
            creaDatabaseUtente(PASSWORD, true);
        avvia();
        QCOMPARE(login()->getTestoBenvenuto(), testo);
        QCOMPARE(login()->isPasswordVisibile(), campoPassword);
        QCOMPARE(login()->isRipristinoVisibile(), ripristino);
        QCOMPARE(login()->isFirstRun(), database == 0);
        QVERIFY(login()->isPulsantiAbilitati());
        QVERIFY(!login()->isOccupato());
    }

    void primoAvvioConSeedPoiCondizioni()
    {
        avvia();
        login()->login();
        // The seed runs 50 ms later: the status shows it meanwhile and the buttons wait.
        QCOMPARE(login()->getStato(), QStringLiteral("Creazione comuni Italiani"));
        QVERIFY(login()->isOccupato());
        QVERIFY(!login()->isPulsantiAbilitati());
        QVERIFY(ResolverGenerico::getInstance().isInizializzato());
        QVERIFY(!Preferenze::getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, true));
        QTRY_COMPARE(nav->getNomeCorrente(), QStringLiteral("EulaView"));
        QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("EulaView")});
        QCOMPARE(SeedProva::creati, 1);
        QCOMPARE(nav->getSchermataCorrente()->getTitolo(), QStringLiteral("Condizioni D'Uso"));
    }

    void condizioniGiaAccettate()
    {
        creaDatabasePredefinito();
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        avvia();
        login()->login();
        QCOMPARE(login()->getStato(), QStringLiteral("Apertura del database"));
        QTRY_COMPARE(nav->getNomi(), QStringList{QStringLiteral("OrvanHomeView")});
        QCOMPARE(SeedProva::creati, 0);
    }

    // While the open is on, neither button acts: no second open, no second seed.
    void pulsantiFermiDuranteLApertura()
    {
        avvia();
        QPointer<LoginView> schermata = login();
        schermata->login();
        schermata->login();
        schermata->apriRipristino();
        QCOMPARE(HooksProva::aperture, 1);
        QCOMPARE(SeedProva::creati, 1);
        QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("LoginView")});
        QTRY_COMPARE(nav->getNomeCorrente(), QStringLiteral("EulaView"));
        QCOMPARE(SeedProva::creati, 1);
    }

    // The seed's error box belongs to the window: it stays once the login has gone.
    void seedFallitoProsegue()
    {
        SeedProva::fallisce = true;
        avvia();
        login()->login();
        QTRY_COMPARE(nav->getNomeCorrente(), QStringLiteral("EulaView"));
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(chiudiPopUp(), SeedProva::ERRORE);
    }

    void passwordDellUtente_data()
    {
        QTest::addColumn<QString>("digitata");
        QTest::addColumn<QString>("messaggio"); // empty: the open succeeds
        QTest::newRow("campo vuoto: la predefinita non apre") << QString() << ResolverGenerico::PASSWORD_ERRATA;
        QTest::newRow("password robusta ma sbagliata") << QStringLiteral("Sbagliata#99") << ResolverGenerico::PASSWORD_ERRATA;
        QTest::newRow("password debole rifiutata prima di aprire")
            << QStringLiteral("abc") << QStringLiteral("La password inserita non è corretta");
        QTest::newRow("password giusta") << PASSWORD << QString();
    }
    void passwordDellUtente()
    {
        QFETCH(QString, digitata);
        QFETCH(QString, messaggio);
        creaDatabaseUtente(PASSWORD, true);
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        const QByteArray prima = leggiFile(fileDatabase());
        avvia();
        login()->setPassword(digitata);
        login()->login();
        if (messaggio.isEmpty()) {
            QVERIFY(!PopUpOk::getInstance().isAperto());
            QTRY_COMPARE(nav->getNomi(), QStringList{QStringLiteral("OrvanHomeView")});
            return;
        }
        QCOMPARE(chiudiPopUp(), messaggio);
        QVERIFY(!PopUpOk::getInstance().isAperto());
        // A failed open leaves no "Apertura del database" behind.
        QVERIFY(login()->getStato().isEmpty());
        QVERIFY(!login()->isOccupato());
        QVERIFY(login()->isPulsantiAbilitati()); // the user may try again
        QVERIFY(!ResolverGenerico::getInstance().isInizializzato());
        QCOMPARE(leggiFile(fileDatabase()), prima);
        QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("LoginView")});
    }

    // The engine's own words (English, naming its parts) go to the trace;
    // the user reads what happened and what to do.
    void aperturaNonRiuscitaInItaliano()
    {
        avvia();
        QVERIFY(QDir().mkpath(fileDatabase())); // a folder where the file should be
        const Traccia traccia(Traccia::Categorie::Tutte);
        login()->login();
        QCOMPARE(chiudiPopUp(), ErroriDatabase::ERRORE_DATABASE);
        QVERIFY(Traccia::contiene(QStringLiteral("orvan.database"), QStringLiteral("unable to open database file")));
        QVERIFY(!login()->isOccupato());
        QVERIFY(login()->isPulsantiAbilitati());
    }

    // Preferences cleared (or a restored copy): the file is keyed with the
    // user's password but the field is hidden. The wrong-key failure brings
    // the field back, so the user is never locked out.
    void campoNascostoPasswordRichiestaDopoErrore()
    {
        creaDatabaseUtente(PASSWORD, false);
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        avvia();
        QVERIFY(!login()->isPasswordVisibile());
        login()->login();
        QCOMPARE(chiudiPopUp(), ResolverGenerico::PASSWORD_ERRATA);
        QVERIFY(login()->isPasswordVisibile());
        QCOMPARE(login()->getTestoBenvenuto(), QStringLiteral("Bentornato. Inserisci la password."));
        login()->setPassword(PASSWORD);
        login()->login();
        QTRY_COMPARE(nav->getNomi(), QStringList{QStringLiteral("OrvanHomeView")});
        QVERIFY(ResolverGenerico::getInstance().isInizializzato());
    }

    void codiceDiagnostica_data()
    {
        QTest::addColumn<bool>("campoVisibile");
        QTest::newRow("campo password mostrato") << true;
        QTest::newRow("campo nascosto: il codice non conta") << false;
    }
    void codiceDiagnostica()
    {
        QFETCH(bool, campoVisibile);
        creaDatabaseUtente(PASSWORD, campoVisibile);
        avvia();
        login()->setPassword(QString::fromLatin1(ImpostazioniBuild::CODICE_DIAGNOSTICA));
        login()->login();
        if (!campoVisibile) {
            // The hidden field counts as empty: the default password, the wrong key.
            QCOMPARE(chiudiPopUp(), ResolverGenerico::PASSWORD_ERRATA);
            QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("LoginView")});
            return;
        }
        QCOMPARE(nav->getNomi(), (QStringList{QStringLiteral("LoginView"), QStringLiteral("TestView")}));
        QVERIFY(!ResolverGenerico::getInstance().isInizializzato());
        QVERIFY(!PopUpOk::getInstance().isAperto());
        nav->popView();
        QVERIFY(login());
        QCOMPARE(login()->getTestoBenvenuto(), QStringLiteral("Bentornato. Inserisci la password."));
    }

    void ripristinoDalLogin()
    {
        creaDatabasePredefinito();
        avvia();
        login()->apriRipristino();
        QCOMPARE(nav->getNomi(), (QStringList{QStringLiteral("LoginView"), QStringLiteral("RipristinoView")}));
        QCOMPARE(nav->getSchermataCorrente()->getTitolo(), QStringLiteral("Ripristino Dati"));
    }

    // Back from the screens pushed over it, the login is the one the user
    // left: the password field asked for stays, the opening is not counted
    // again, and the failed open left no progress text.
    void tornoAlLogin_data()
    {
        QTest::addColumn<bool>("diagnostica");
        QTest::newRow("ripristino") << false;
        QTest::newRow("diagnostica") << true;
    }
    void tornoAlLogin()
    {
        QFETCH(bool, diagnostica);
        creaDatabaseUtente(PASSWORD, false);
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        StatisticheProva statistiche;
        avvia();
        QPointer<LoginView> prima = login();
        prima->login();
        QCOMPARE(chiudiPopUp(), ResolverGenerico::PASSWORD_ERRATA);
        QVERIFY(prima->isPasswordVisibile());
        QVERIFY(prima->getStato().isEmpty());
        QVERIFY(prima->isPulsantiAbilitati());

        if (diagnostica) {
            prima->setPassword(QString::fromLatin1(ImpostazioniBuild::CODICE_DIAGNOSTICA));
            prima->login();
        } else {
            prima->apriRipristino();
        }
        QCOMPARE(nav->getProfondita(), 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nav->popView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(prima);
        QCOMPARE(login(), prima.data());
        QVERIFY(login()->isPasswordVisibile());
        QCOMPARE(login()->getTestoBenvenuto(), QStringLiteral("Bentornato. Inserisci la password."));
        QVERIFY(!login()->isOccupato());
        QCOMPARE(statistiche.pagine(), QStringList{Stats::APERTURA_PROGRAMMA});

        login()->setPassword(PASSWORD);
        login()->login();
        QTRY_COMPARE(nav->getNomi(), QStringList{QStringLiteral("OrvanHomeView")});
    }

    void paginaApertura()
    {
        StatisticheProva statistiche;
        avvia();
        QCOMPARE(statistiche.pagine(), QStringList{Stats::APERTURA_PROGRAMMA});
    }
};

class TestEula : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;
    int uscite = 0;

private slots:
    void init()
    {
        ambiente.azzera();
        uscite = 0;
        Orvan::setUscita([this] { ++uscite; });
        nav = std::make_unique<Navigatore>();
        registraPerProva(*nav);
        nav->pushView(QStringLiteral("EulaView"));
    }
    void cleanup()
    {
        nav.reset();
        Orvan::setUscita({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void accetto()
    {
        auto *eula = qobject_cast<EulaView *>(nav->getSchermataCorrente());
        QVERIFY(eula);
        eula->accetto();
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::EULA2_ACCETTATO), QStringLiteral("1"));
        QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("OrvanHomeView")});
        QCOMPARE(uscite, 0);
    }

    void nonAccettoEsceSenzaSalvare()
    {
        auto *eula = qobject_cast<EulaView *>(nav->getSchermataCorrente());
        QVERIFY(eula);
        eula->nonAccetto();
        QCOMPARE(uscite, 1);
        QVERIFY(Preferenze::getPreferenzaString(Definizioni::EULA2_ACCETTATO).isEmpty());
        QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("EulaView")});
    }
};

// The login in the real window, typed with real key events.
class TestLoginFinestra : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    // Back from the diagnostic screen the field is empty: the password typed
    // then is the whole text, and it opens the database.
    void passwordDopoIlCodiceDiagnostica()
    {
        creaDatabaseUtente(PASSWORD, true);
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        AppFinestra app;
        QVERIFY(app.avvia());
        QVERIFY(app.attendiPagina(NomiSchermate::LOGIN));
        QVERIFY(app.scrivi(app.elemento("password"), QString::fromLatin1(ImpostazioniBuild::CODICE_DIAGNOSTICA)));
        QVERIFY(app.clic("btnLogin"));
        QVERIFY(app.attendiPagina(NomiSchermate::TEST));

        QTest::keyClick(app.finestra, Qt::Key_Escape); // the Back key
        QVERIFY(app.attendiPagina(NomiSchermate::LOGIN));
        auto *campo = app.elemento("password");
        QVERIFY(campo && campo->isVisible());
        QCOMPARE(campo->property("text").toString(), QString());
        QVERIFY(app.scrivi(campo, PASSWORD));
        QVERIFY(app.clic("btnLogin"));
        QVERIFY(app.attendiPagina(NomiSchermate::HOME));
        QVERIFY(!PopUpOk::getInstance().isAperto());
        QVERIFY(ResolverGenerico::getInstance().isInizializzato());
    }
};

ORVAN_TEST(TestLogin)
ORVAN_TEST(TestEula)
ORVAN_TEST(TestLoginFinestra)
#include "tst_login.moc"
