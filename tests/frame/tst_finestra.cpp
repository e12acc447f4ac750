// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RaccoltaAvvisi.h"
#include "testlib/RegistroTest.h"

#include "Orvan.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class TestFinestra : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void splashPoiPrimaSchermata()
    {
        RaccoltaAvvisi::avvisi().clear();
        RaccoltaAvvisi::installa();
        Orvan app;
        app.inizializza();
        QQmlApplicationEngine engine;
        QQuickWindow *finestra = app.caricaFinestra(engine);
        QVERIFY(finestra);
        QCOMPARE(finestra->color(), QColor(0x30, 0x30, 0x30));
        app.avvia();

        auto *splash = finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        auto *pila = finestra->findChild<QQuickItem *>(QStringLiteral("pila"));
        QVERIFY(pila);
        QTRY_VERIFY(pila->property("currentItem").value<QQuickItem *>());
        auto *pagina = pila->property("currentItem").value<QQuickItem *>();
        QCOMPARE(pagina->property("schermata").value<QObject *>(), app.getNavigatore()->getSchermataCorrente());
        QTest::qWait(Orvan::DURATA_MINIMA_SPLASH - 500);
        QVERIFY(splash->isVisible()); // at least two seconds
        QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible(), 2000);

        // Every kind of change leaves the new page fully shown.
        for (int t : {int(Transizione::Nessuna), int(Transizione::Dissolvenza), int(Transizione::SlidePush)}) {
            app.getNavigatore()->pushView(QStringLiteral("EulaView"), QVariant(), t);
            QTRY_VERIFY(pila->property("currentItem").value<QQuickItem *>() != pagina);
            pagina = pila->property("currentItem").value<QQuickItem *>();
            QTRY_COMPARE(pagina->opacity(), 1.0);
            QTRY_VERIFY(!pila->property("busy").toBool());
            QCOMPARE(pagina->opacity(), 1.0);
        }
        RaccoltaAvvisi::rimuovi();
        QVERIFY2(RaccoltaAvvisi::avvisi().isEmpty(), qPrintable(RaccoltaAvvisi::avvisi().join(QLatin1Char('\n'))));
    }
};

ORVAN_TEST(TestFinestra)
#include "tst_finestra.moc"
