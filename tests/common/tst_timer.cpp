// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Notifier.h"
#include "eccezioni/EccezioneUtente.h"
#include "timer/ProcessoTimer.h"

#include <QElapsedTimer>
#include <QTest>
#include <array>

namespace {
// Checks a timer that rearms itself after each run, and a notifier that calls registered callbacks
// in order. Contatore counts its runs and can stop or throw on a chosen one; the runs happen only
// while the test lets the event loop turn, through QTRY_COMPARE_WITH_TIMEOUT or qWait. The
// notifier tests need no event loop, since notify calls the callbacks directly, and they rely on
// the reset before each test to start with no listener registered.
class Contatore : public ProcessoTimer
{
public:
    int esecuzioni = 0;
    int fermaDopo = -1;      // clears continua on that run
    int lanciaAlla = -1;     // throws on that run
    void avvia(int ms) { inizializzaTimer(ms); }

protected:
    void run() override
    {
        // Counted before anything can throw, so a failed run counts as well. The count is 1 on the
        // first run, so the -1 defaults never match.
        ++esecuzioni;
        if (esecuzioni == lanciaAlla)
            throw EccezioneUtente(QStringLiteral("guasto nel lavoro"));
        if (esecuzioni == fermaDopo)
            setContinua(false);
    }
};
} // namespace

class TestTimer : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void riarmaFinoAlloStop()
    {
        Contatore c;
        c.fermaDopo = 4;
        c.avvia(10);
        QTRY_COMPARE_WITH_TIMEOUT(c.esecuzioni, 4, 3000);
        QVERIFY(!c.isAttivo());
        // Six periods of 10 ms: had the timer been armed again, the count would have passed 4.
        QTest::qWait(60);
        QCOMPARE(c.esecuzioni, 4);
    }

    void unaSolaEsecuzione()
    {
        // The seed's pattern: continua cleared at the start of the only run.
        Contatore c;
        c.fermaDopo = 1;
        QElapsedTimer t;
        t.start();
        c.avvia(50);
        QVERIFY(c.isAttivo());
        // Starting only arms the timer; the first run waits for the event loop and is not made
        // inside avvia.
        QCOMPARE(c.esecuzioni, 0);
        QTRY_COMPARE_WITH_TIMEOUT(c.esecuzioni, 1, 3000);
        // Slightly under the 50 ms asked for, because a timer may fire a little early.
        QVERIFY(t.elapsed() >= 45);
        QTest::qWait(120);
        QCOMPARE(c.esecuzioni, 1);
    }

    void runCheLanciaNonRiarma()
    {
        Contatore c;
        c.lanciaAlla = 2;
        c.avvia(5);
        QTRY_COMPARE_WITH_TIMEOUT(c.esecuzioni, 2, 3000);
        QTest::qWait(50);
        QCOMPARE(c.esecuzioni, 2);
        QVERIFY(!c.isAttivo());
        // The flag is still set, so it was the exception that stopped the timer and not
        // setContinua.
        QVERIFY(c.isContinua());
    }

    void distruttoMentreArmato()
    {
        auto c = std::make_unique<Contatore>();
        c->avvia(5);
        // The event loop has not turned since avvia, so the first tick is still pending when the
        // object dies.
        c.reset();
        QTest::qWait(30); // no tick may reach the destroyed object
    }

    void notifyOrdineEErrori()
    {
        QStringList chiamate;
        auto primo = Notifier::crea([&] {
            chiamate << QStringLiteral("primo");
            // Thrown after the call is recorded: the list below then shows that the second
            // callback still runs.
            throw EccezioneUtente(QStringLiteral("richiamo non riuscito"));
        });
        auto secondo = Notifier::crea([&] { chiamate << QStringLiteral("secondo"); });
        Notifier::addEventListener(primo);
        Notifier::addEventListener(secondo);
        // The failure is swallowed, but not silently.
        QTest::ignoreMessage(QtDebugMsg, "richiamo non riuscito");
        Notifier::notify();
        QCOMPARE(chiamate, (QStringList{"primo", "secondo"}));
    }

    void rimozioneDiUnaRegistrazione()
    {
        int n = 0;
        auto c = Notifier::crea([&] { ++n; });
        Notifier::addEventListener(c);
        Notifier::addEventListener(c);
        Notifier::removeEventListener(c);
        // The same callback was registered twice and one removal takes away one registration: 2 -
        // 1 = 1.
        QCOMPARE(Notifier::numeroListener(), std::size_t(1));
        Notifier::notify();
        QCOMPARE(n, 1);
        Notifier::removeEventListener(c);
        Notifier::removeEventListener(c); // not registered any more: nothing happens
        Notifier::notify();
        QCOMPARE(n, 1);
    }

    // Three callbacks A, B and C; during the first broadcast the one at
    // "chi" removes the one at "cosa". A removed callback is never called
    // after its removal, and every other one is called once.
    void rimozioneDuranteNotify_data()
    {
        QTest::addColumn<int>("chi");
        QTest::addColumn<int>("cosa");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("dopo");
        // A is first in the list; when it leaves, B moves into its place and must still be called,
        // not skipped.
        QTest::newRow("A removes itself") << 0 << 0 << "ABC" << "BC";
        QTest::newRow("B removes itself") << 1 << 1 << "ABC" << "AC";
        QTest::newRow("C removes itself") << 2 << 2 << "ABC" << "AB";
        // B is removed before its turn, so the first broadcast already goes from A to C.
        QTest::newRow("A removes B, not yet called") << 0 << 1 << "AC" << "AC";
        QTest::newRow("A removes C, not yet called") << 0 << 2 << "AB" << "AB";
        QTest::newRow("C removes A, already called") << 2 << 0 << "ABC" << "BC";
    }
    void rimozioneDuranteNotify()
    {
        QFETCH(int, chi);
        QFETCH(int, cosa);
        QFETCH(QString, prima);
        QFETCH(QString, dopo);
        QString chiamate;
        std::array<Notifier::Callback, 3> c;
        // Limits the removal to the first broadcast; the second one must run over an unchanged
        // list.
        bool rimuovi = true;
        for (int i = 0; i < 3; ++i) {
            // The index is copied for each callback while the rest is held by reference, so
            // c[cosa] is looked up during the broadcast, when all three slots are filled.
            c[i] = Notifier::crea([&, i] {
                chiamate += QChar(u'A' + i);
                if (i == chi && rimuovi) {
                    rimuovi = false;
                    Notifier::removeEventListener(c[cosa]);
                }
            });
            Notifier::addEventListener(c[i]);
        }
        Notifier::notify();
        QCOMPARE(chiamate, prima);
        // One removal out of three leaves 2, whichever callback was removed and whether or not it
        // had been called.
        QCOMPARE(Notifier::numeroListener(), std::size_t(2));
        chiamate.clear();
        Notifier::notify();
        QCOMPARE(chiamate, dopo);
    }

    void callbackCheAggiunge()
    {
        // The length is read again before each call: one added during notify runs too.
        int tardivo = 0;
        auto secondo = Notifier::crea([&] { ++tardivo; });
        // Registers secondo again each time it runs, so the count of 1 below holds for a single
        // notify.
        auto primo = Notifier::crea([&] { Notifier::addEventListener(secondo); });
        Notifier::addEventListener(primo);
        Notifier::notify();
        QCOMPARE(tardivo, 1);
    }
};

ORVAN_TEST(TestTimer)
#include "tst_timer.moc"
