// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Notifier.h"
#include "eccezioni/EccezioneUtente.h"
#include "timer/ProcessoTimer.h"

#include <QElapsedTimer>
#include <QTest>

namespace {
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
        QCOMPARE(c.esecuzioni, 0);
        QTRY_COMPARE_WITH_TIMEOUT(c.esecuzioni, 1, 3000);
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
        QVERIFY(c.isContinua());
    }

    void distruttoMentreArmato()
    {
        auto c = std::make_unique<Contatore>();
        c->avvia(5);
        c.reset();
        QTest::qWait(30); // no tick may reach the destroyed object
    }

    void notifyOrdineEErrori()
    {
        QStringList chiamate;
        auto primo = Notifier::crea([&] {
            chiamate << QStringLiteral("primo");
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
        QCOMPARE(Notifier::numeroListener(), std::size_t(1));
        Notifier::notify();
        QCOMPARE(n, 1);
        Notifier::removeEventListener(c);
        Notifier::removeEventListener(c); // not registered any more: nothing happens
        Notifier::notify();
        QCOMPARE(n, 1);
    }

    void callbackCheAggiunge()
    {
        // The length is read again before each call: one added during notify runs too.
        int tardivo = 0;
        auto secondo = Notifier::crea([&] { ++tardivo; });
        auto primo = Notifier::crea([&] { Notifier::addEventListener(secondo); });
        Notifier::addEventListener(primo);
        Notifier::notify();
        QCOMPARE(tardivo, 1);
    }
};

ORVAN_TEST(TestTimer)
#include "tst_timer.moc"
