// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RaccoltaAvvisi.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "Orvan.h"
#include "RegistroSchermate.h"
#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "database/AggiornamentoGenerico.h"
#include "database/Resolver.h"
#include "diagnostics/TestVari.h"
#include "stats/GestoreStatistiche.h"
#include "views/EulaView.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/login/LoginView.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// What ends with the app at a restart; the files and the preferences stay.
void nuovaEsecuzione()
{
    Resolver::resetPerTest();
    AggiornamentoGenerico::resetPerTest();
    OperazioniPianificate::resetPerTest();
    TestVari::resetPerTest();
    PopUpOk::resetPerTest();
    CodaPopUpSiNo::resetPerTest();
    GestoreStatistiche::resetPerTest();
    Preferenze::resetPerTest();
}

// The real app in a real window, offscreen.
struct App
{
    Orvan orvan;
    QQmlApplicationEngine engine;
    QQuickWindow *finestra = nullptr;

    bool avvia()
    {
        orvan.inizializza();
        finestra = orvan.caricaFinestra(engine);
        if (!finestra)
            return false;
        orvan.avvia();
        return true;
    }
    Navigatore &nav() { return *orvan.getNavigatore(); }
    QQuickItem *pagina() const
    {
        auto *pila = finestra->findChild<QQuickItem *>(QStringLiteral("pila"));
        return pila ? pila->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    // The page on screen belongs to the navigator's live screen.
    bool paginaDi(const QString &nome)
    {
        QQuickItem *p = pagina();
        return nav().getNomeCorrente() == nome && p
               && p->property("schermata").value<QObject *>() == nav().getSchermataCorrente();
    }
    QQuickItem *elemento(const char *nome) const
    {
        QQuickItem *p = pagina();
        return p ? p->findChild<QQuickItem *>(QLatin1String(nome)) : nullptr;
    }
};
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
        nuovaEsecuzione();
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
#include "tst_percorso.moc"
