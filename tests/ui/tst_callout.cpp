// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "views/common/CalloutControl.h"
#include "views/common/CalloutData.h"
#include "views/common/CalloutModal.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
struct Contatore : QObject
{
    int indietro = 0;
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Back)
            ++indietro;
        return false;
    }
};
} // namespace

// The open-panel flag must be cleared however a panel goes, or an editor
// behind it would never let the user leave.
class TestCalloutControl : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        CalloutControl::resetPerTest();
    }

    void flagFalsoAllAvvio() { QVERIFY(!CalloutControl::isCalloutAperto()); }

    void chiusura_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("close of the panel") << "close";
        QTest::newRow("Back key") << "indietro";
        QTest::newRow("panel destroyed while open") << "pannello distrutto";
        QTest::newRow("owner control destroyed") << "proprietario distrutto";
        QTest::newRow("date picker cancelled") << "annulla data";
        QTest::newRow("date picker confirmed") << "conferma data";
    }
    void chiusura()
    {
        QFETCH(QString, via);
        auto proprietario = std::make_unique<QObject>();
        auto pannello = std::make_unique<CalloutData>();
        QSignalSpy chiuso(pannello.get(), &CalloutModal::chiuso);
        QSignalSpy flag(&CalloutControl::getInstance(), &CalloutControl::calloutApertoCambiato);
        pannello->open(proprietario.get(), true);
        QVERIFY(CalloutControl::isCalloutAperto());
        QVERIFY(pannello->isAperto());
        QVERIFY(pannello->isModale());

        if (via == QLatin1String("close"))
            pannello->close();
        else if (via == QLatin1String("indietro"))
            QVERIFY(pannello->tastoIndietro());
        else if (via == QLatin1String("pannello distrutto"))
            pannello.reset();
        else if (via == QLatin1String("proprietario distrutto"))
            proprietario.reset();
        else if (via == QLatin1String("annulla data"))
            pannello->annulla();
        else
            pannello->conferma();

        QVERIFY(!CalloutControl::isCalloutAperto());
        QCOMPARE(flag.count(), 2);
        if (pannello) {
            QVERIFY(!pannello->isAperto());
            QCOMPARE(chiuso.count(), 1);
            const bool conCommit = via == QLatin1String("conferma data");
            QCOMPARE(chiuso.first().at(0).toBool(), conCommit);
            QCOMPARE(chiuso.first().at(1).isValid(), conCommit);
        }
    }

    void unSoloFlagNonUnConteggio()
    {
        // Closing any panel clears the flag, whatever other panel is still open.
        CalloutModal a;
        CalloutModal b;
        a.open(nullptr, true);
        b.open(nullptr, true);
        a.close();
        QVERIFY(!CalloutControl::isCalloutAperto());
        QVERIFY(b.isAperto());
        b.close();
        QVERIFY(!CalloutControl::isCalloutAperto());
    }

    void pannelloChiusoDistruttoNonToccaIlFlag()
    {
        CalloutModal aperto;
        aperto.open(nullptr, true);
        {
            CalloutModal mai;
            Q_UNUSED(mai);
        }
        QVERIFY(CalloutControl::isCalloutAperto());
        aperto.close();
    }

    void closeSenzaAperturaNonNotifica()
    {
        CalloutModal p;
        QSignalSpy chiuso(&p, &CalloutModal::chiuso);
        p.close(true, 1);
        QCOMPARE(chiuso.count(), 0);
        QVERIFY(!CalloutControl::isCalloutAperto());
        QVERIFY(!p.tastoIndietro()); // Back is not the panel's while it is closed
    }

    void bloccaBackInghiotteIlTasto()
    {
        QQuickWindow finestra;
        auto *controllo = new QQuickItem(finestra.contentItem());
        Contatore schermo; // what the screen surface would still see
        finestra.installEventFilter(&schermo);
        CalloutModal p;
        p.setBloccaBack(true);
        p.open(controllo, true);
        QVERIFY(p.tastoIndietro());
        QVERIFY(p.isAperto()); // swallowed, not closed
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(&finestra, &premuto);
        QCOMPARE(schermo.indietro, 0);
        p.close();
        QCoreApplication::sendEvent(&finestra, &premuto);
        QCOMPARE(schermo.indietro, 1); // listening stops with the panel
        QVERIFY(!CalloutControl::isCalloutAperto());
    }

    void senzaBloccoBackNonAscolta()
    {
        QQuickWindow finestra;
        auto *controllo = new QQuickItem(finestra.contentItem());
        Contatore schermo;
        finestra.installEventFilter(&schermo);
        CalloutModal p;
        p.open(controllo, true);
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(&finestra, &premuto);
        QCOMPARE(schermo.indietro, 1);
        p.close();
    }
};

ORVAN_TEST(TestCalloutControl)
#include "tst_callout.moc"
