// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/HelperAS.h"
#include "eccezioni/EccezioneUtente.h"

#include <QTest>

namespace {
// The message thrown, or "" when the password passes.
QString esito(const QString &password)
{
    try {
        HelperAS::controllaPasswordComplessa(password);
        return QString();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    }
}
} // namespace

class TestHelperAS : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        HelperAS::resetPerTest();
    }
    void cleanup() { HelperAS::resetPerTest(); }

    void regolePassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("messaggio");
        const QString corta = QStringLiteral("La password deve essere di almeno 8 caratteri");
        const QString minuscolo = QStringLiteral("La password deve contenere almeno un carattere minuscolo");
        const QString maiuscolo = QStringLiteral("La password deve contenere almeno un carattere maiuscolo");
        const QString numero = QStringLiteral("La password deve contenere almeno un numero");
        QTest::newRow("accettabile") << "Avvocato1" << "";
        QTest::newRow("esattamente 8 caratteri") << "Abcdefg1" << "";
        QTest::newRow("vuota") << "" << corta;
        QTest::newRow("7 caratteri, conta la lunghezza per prima") << "......." << corta;
        QTest::newRow("7 caratteri di ogni classe") << "Abcde12" << corta;
        QTest::newRow("maiuscole, cifre e un punto") << "ABCDEF1." << minuscolo;
        QTest::newRow("lettere accentate non contano") << QString::fromUtf8("ÀÈÌÒÙàèì1A") << minuscolo;
        QTest::newRow("senza maiuscole") << "abcdefg1" << maiuscolo;
        QTest::newRow("maiuscola accentata non conta") << QString::fromUtf8("abcdefgÈ1") << maiuscolo;
        QTest::newRow("senza cifre") << "Abcdefgh" << numero;
        QTest::newRow("cifre non ASCII non contano") << QString::fromUtf8("Abcdefg٣") << numero;
        QTest::newRow("blanchi e punteggiatura ammessi") << "Ab 1 !? x" << "";
    }

    void regolePassword()
    {
        QFETCH(QString, password);
        QFETCH(QString, messaggio);
        QCOMPARE(esito(password), messaggio);
    }

    void giudizioDelGeneratoreDiChiavi()
    {
        QString vista;
        HelperAS::setControlloRobustezza([&vista](const QString &p) {
            vista = p;
            return p != QLatin1String("Password1");
        });
        QCOMPARE(esito(QStringLiteral("Password1")), QStringLiteral("La password non è valida (errore validazione)"));
        QCOMPARE(vista, QStringLiteral("Password1"));
        QCOMPARE(esito(QStringLiteral("Avvocato1")), QString());
        // The judgement comes last: a password that already breaks a rule never reaches it.
        vista.clear();
        QCOMPARE(esito(QStringLiteral("avvocato1")), QStringLiteral("La password deve contenere almeno un carattere maiuscolo"));
        QVERIFY(vista.isEmpty());
    }

    void logScorrevole_data()
    {
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("chiamate");
        QTest::addColumn<int>("righe");
        QTest::newRow("limite 15, 20 chiamate: 16 righe") << 15 << 20 << 16;
        QTest::newRow("limite 100, 150 chiamate: 101 righe") << 100 << 150 << 101;
        QTest::newRow("sotto il limite") << 15 << 3 << 3;
        QTest::newRow("limite 0") << 0 << 5 << 1;
        QTest::newRow("limite negativo") << -4 << 5 << 1;
    }

    void logScorrevole()
    {
        QFETCH(int, limite);
        QFETCH(int, chiamate);
        QFETCH(int, righe);
        QStringList lista;
        QString testo;
        for (int i = 1; i <= chiamate; ++i)
            testo = HelperAS::infoMultipla(lista, QString::number(i), limite);
        QCOMPARE(lista.size(), righe);
        QCOMPARE(lista.first(), QString::number(chiamate));
        QCOMPARE(lista.last(), QString::number(chiamate - righe + 1));
        QCOMPARE(testo, lista.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    void logScorrevoleTestoIniziale()
    {
        QStringList lista;
        QCOMPARE(HelperAS::infoMultipla(lista, QStringLiteral("Avvio"), 15), QStringLiteral("Avvio\n"));
        QCOMPARE(HelperAS::infoMultipla(lista, QStringLiteral("Fine"), 15), QStringLiteral("Fine\nAvvio\n"));
    }

    void cloneDiUnaData()
    {
        const QDateTime d = QDateTime(QDate(2014, 3, 30), QTime(3, 0), Qt::LocalTime);
        QDateTime c = HelperAS::clone(d);
        QCOMPARE(c.toMSecsSinceEpoch(), d.toMSecsSinceEpoch());
        c.setTime(QTime(10, 0));
        QCOMPARE(d.time(), QTime(3, 0));
        QVERIFY(!HelperAS::clone(QDateTime()).isValid());
    }

    void versioneEDebug()
    {
        QCOMPARE(HelperAS::getVersione(), QStringLiteral("1.0.0"));
        // A build with assertions (the test build) is a debug build; a release one is not.
#ifdef NDEBUG
        const bool conAsserzioni = false;
#else
        const bool conAsserzioni = true;
#endif
        QCOMPARE(HelperAS::isDebugBuild(), conAsserzioni);
        // Under a debugger the description says so whatever the build.
        const QString descrizione = HelperAS::getDescrizioneDebug();
        QVERIFY2(descrizione == QLatin1String("debug")
                     || descrizione == (conAsserzioni ? QLatin1String("debug build") : QLatin1String("")),
                 qPrintable(descrizione));
    }
};

ORVAN_TEST(TestHelperAS)
#include "tst_helperas.moc"
