// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Definizioni.h"
#include "common/Preferenze.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTest>
#include <limits>

namespace {
const QString CHIAVE = QStringLiteral("Chiave di prova");

// What the store holds for a key, as text, bypassing the typed API.
QString grezzo(const QString &chiave)
{
    // Opens the store's file directly as INI, so a test sees the text as it was written and not
    // after the typed getters have interpreted it. A missing key gives an empty string here, just
    // as a key written empty does.
    QSettings s(Preferenze::getFile(), QSettings::IniFormat);
    return s.value(chiave).toString();
}

// Who wrote the lock a row leaves in the store's place.
enum class Proprietario { Nessuno, Morto, Questo, Vivo };
} // namespace

class TestPreferenze : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    // `scritta` keeps two cases apart that look alike: a key never written gives the default,
    // while a key written as empty stays empty and ignores it.
    void stringa_data()
    {
        QTest::addColumn<bool>("scritta");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("predefinito");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("mai scritta: il predefinito") << false << QString() << "def" << "def";
        QTest::newRow("mai scritta senza predefinito: vuota") << false << QString() << QString() << QString();
        QTest::newRow("scritta vuota: vuota, qualunque il predefinito") << true << QString() << "def" << QString();
        QTest::newRow("testo con accenti e spazi") << true << "Città è lì" << "def" << "Città è lì";
        // A leading @ introduces encoded values in QSettings' INI format, so such a text has to be
        // escaped on writing to come back as plain text.
        QTest::newRow("testo che inizia con @") << true << "@Variant(x)" << "" << "@Variant(x)";
    }
    void stringa()
    {
        QFETCH(bool, scritta);
        QFETCH(QString, valore);
        QFETCH(QString, predefinito);
        QFETCH(QString, atteso);
        if (scritta)
            Preferenze::setPreferenzaString(CHIAVE, valore);
        QCOMPARE(Preferenze::getPreferenzaString(CHIAVE, predefinito), atteso);
    }

    // Only the exact text "1" is true. "true" and " 1" are false even when the default is true,
    // since nothing is trimmed or interpreted; the default counts only for an empty value.
    void booleano_data()
    {
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<bool>("predefinito");
        QTest::addColumn<bool>("atteso");
        QTest::newRow("1 vero") << "1" << false << true;
        QTest::newRow("0 falso") << "0" << true << false;
        QTest::newRow("parola: falso") << "true" << true << false;
        QTest::newRow("vuoto: il predefinito vero") << "" << true << true;
        QTest::newRow("vuoto: il predefinito falso") << "" << false << false;
        QTest::newRow("spazio e 1: falso") << " 1" << true << false;
    }
    void booleano()
    {
        QFETCH(QString, memorizzato);
        QFETCH(bool, predefinito);
        QFETCH(bool, atteso);
        // The string setter is used on purpose in place of the boolean one, because it can store
        // texts that the boolean setter would not produce.
        Preferenze::setPreferenzaString(CHIAVE, memorizzato);
        QCOMPARE(Preferenze::getPreferenzaBoolean(CHIAVE, predefinito), atteso);
    }

    void booleanoScrittoComeCifra()
    {
        Preferenze::setPreferenzaBoolean(CHIAVE, true);
        QCOMPARE(grezzo(CHIAVE), QStringLiteral("1"));
        Preferenze::setPreferenzaBoolean(CHIAVE, false);
        QCOMPARE(grezzo(CHIAVE), QStringLiteral("0"));
    }

    // The text is read as a number, cut to its integer part and wrapped to 32 bits: "12.9" gives
    // 12, "-1" gives 4294967295, and 4294967298 minus 4294967296 leaves 2. Text that is no number
    // gives 0, not the default 7, which is kept for an empty value. 1e300 is an exact multiple of
    // 2^32 as a double, so it gives 0.
    void interoSenzaSegno_data()
    {
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<quint32>("predefinito");
        QTest::addColumn<quint32>("atteso");
        QTest::newRow("colore") << "16719647" << 7u << 16719647u;
        QTest::newRow("frazione: la parte intera") << "12.9" << 7u << 12u;
        QTest::newRow("non numero: 0 qualunque il predefinito") << "abc" << 7u << 0u;
        QTest::newRow("meno uno: 2^32-1") << "-1" << 7u << 4294967295u;
        QTest::newRow("2^32: 0") << "4294967296" << 7u << 0u;
        QTest::newRow("oltre 2^32: modulo") << "4294967298" << 7u << 2u;
        QTest::newRow("enorme: definito") << "1e300" << 7u << 0u;
        QTest::newRow("infinito: 0") << "inf" << 7u << 0u;
        QTest::newRow("nan: 0") << "nan" << 7u << 0u;
        QTest::newRow("vuoto: il predefinito") << "" << 7u << 7u;
    }
    void interoSenzaSegno()
    {
        QFETCH(QString, memorizzato);
        QFETCH(quint32, predefinito);
        QFETCH(quint32, atteso);
        Preferenze::setPreferenzaString(CHIAVE, memorizzato);
        QCOMPARE(Preferenze::getPreferenzaUInt(CHIAVE, predefinito), atteso);
    }

    // Unlike the unsigned getter, this one answers junk with the default: "mille" gives 42 here
    // and would give 0 there. The words for infinity and NaN, which a number parser may accept,
    // count as junk too.
    void numeroLetto_data()
    {
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<double>("atteso");
        QTest::newRow("millisecondi") << "1396000000123" << 1396000000123.0;
        QTest::newRow("decimali col punto") << "0.5" << 0.5;
        QTest::newRow("negativo") << "-3" << -3.0;
        QTest::newRow("non numero: il predefinito") << "mille" << 42.0;
        QTest::newRow("nan: il predefinito") << "NaN" << 42.0;
        QTest::newRow("inf: il predefinito") << "inf" << 42.0;
        QTest::newRow("meno inf: il predefinito") << "-inf" << 42.0;
        QTest::newRow("Infinity: il predefinito") << "Infinity" << 42.0;
        QTest::newRow("vuoto: il predefinito") << "" << 42.0;
    }
    void numeroLetto()
    {
        QFETCH(QString, memorizzato);
        QFETCH(double, atteso);
        Preferenze::setPreferenzaString(CHIAVE, memorizzato);
        QCOMPARE(Preferenze::getPreferenzaNumber(CHIAVE, 42), atteso);
    }

    // Numbers are stored in plain digits and without an exponent, so 1e21 becomes a 1 followed by
    // 21 zeros and 1e-7 becomes "0.0000001". Whole values get no decimal point.
    void numeroScrittoInCifre_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("testo");
        QTest::newRow("millisecondi interi") << 1396000000123.0 << "1396000000123";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("colore") << 16719647.0 << "16719647";
        QTest::newRow("decimali") << 0.25 << "0.25";
        QTest::newRow("grande senza esponente") << 1e21 << "1000000000000000000000";
        QTest::newRow("piccolo senza esponente") << 1e-7 << "0.0000001";
        QTest::newRow("negativo") << -1396000000123.0 << "-1396000000123";
    }
    void numeroScrittoInCifre()
    {
        QFETCH(double, valore);
        QFETCH(QString, testo);
        Preferenze::setPreferenzaNumber(CHIAVE, valore);
        QCOMPARE(grezzo(CHIAVE), testo);
        // The digits must also read back as the same value, so a shorter text that lost precision
        // would fail here.
        QCOMPARE(Preferenze::getPreferenzaNumber(CHIAVE), valore);
    }

    void numeroInfinitoNonScritto_data()
    {
        QTest::addColumn<double>("valore");
        QTest::newRow("più infinito") << std::numeric_limits<double>::infinity();
        QTest::newRow("meno infinito") << -std::numeric_limits<double>::infinity();
    }
    void numeroInfinitoNonScritto()
    {
        // Refused like junk, without an error: the former value stays.
        QFETCH(double, valore);
        // A known good value is written first. Without it the test could not tell a refused write
        // from one that erased the key.
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 1396000000123.0);
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, valore);
        QCOMPARE(grezzo(Definizioni::ULTIMA_SINCRONIZZAZIONE), QStringLiteral("1396000000123"));
        QCOMPARE(Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE), 1396000000123.0);
    }

    void numeroRiletto()
    {
        // Every double written reads back exactly, however many digits it needs.
        const double valori[] = {0.1, 1.0 / 3.0, 1396000000123.5, std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(), 9007199254740993.0};
        // The values stretch the plain notation both ways: the largest double has 309 digits
        // before the point, and the smallest has over 300 zeros after it. 9007199254740993 is 2^53
        // + 1, which a double cannot hold, so the compiler has already rounded it to
        // 9007199254740992 and that is what must come back.
        for (double v : valori) {
            Preferenze::setPreferenzaNumber(CHIAVE, v);
            QCOMPARE(Preferenze::getPreferenzaNumber(CHIAVE), v);
            // An "e" in the stored text would mean that a very large or very small value had
            // slipped into exponent form.
            QVERIFY(!grezzo(CHIAVE).contains(QLatin1Char('e')));
        }
    }

    void scritturaDurevole()
    {
        Preferenze::setPreferenzaUInt(Preferenze::BACKGROUND, 0xFF1F1F);
        // A store reopened from the file (a later run) sees the write.
        Preferenze::resetPerTest();
        QCOMPARE(Preferenze::getPreferenzaUInt(Preferenze::BACKGROUND), 0xFF1F1Fu);
        // The colour is stored in decimal: 0xFF1F1F is 255 * 65536 + 31 * 256 + 31, which is
        // 16719647.
        QCOMPARE(grezzo(Preferenze::BACKGROUND), QStringLiteral("16719647"));
    }

    void eliminaPreferenzeRiscriveLeBloccate()
    {
        // The result is dropped: the call is made only so that the instance exists before the
        // preferences are cleared.
        OperazioniPianificateOrvan::getInstance();
        // Each value written here differs from what its getter gives for a missing key, so finding
        // the default afterwards proves that the key was removed and not merely left untouched.
        Preferenze::setPreferenzaUInt(Preferenze::BACKGROUND, 5);
        Preferenze::setPreferenzaBoolean(Definizioni::VISUALIZZA_VISTA_MENSILE, false);
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 1396000000123.0);

        Preferenze::eliminaPreferenze();

        QSettings s(Preferenze::getFile(), QSettings::IniFormat);
        QStringList chiavi = s.allKeys();
        // Sorted so that the comparison does not depend on the order in which the store lists its
        // keys. The list is exact: one leftover key fails it.
        chiavi.sort();
        QCOMPARE(chiavi, (QStringList{QStringLiteral("PREFERENZE_INIZIALIZZATE"), QStringLiteral("STATISTICHE_ATTIVE"),
                                      QStringLiteral("USA_BACKGROUND_IMAGE")}));
        QCOMPARE(grezzo(QStringLiteral("PREFERENZE_INIZIALIZZATE")), QStringLiteral("1"));
        QCOMPARE(grezzo(QStringLiteral("STATISTICHE_ATTIVE")), QStringLiteral("1"));
        QCOMPARE(grezzo(QStringLiteral("USA_BACKGROUND_IMAGE")), QStringLiteral("0"));
        QCOMPARE(Preferenze::getPreferenzaUInt(Preferenze::BACKGROUND), 0u);
        QCOMPARE(Preferenze::getPreferenzaUInt(Preferenze::FOREGROUND), 0u);
        QVERIFY(Preferenze::getPreferenzaBoolean(Definizioni::VISUALIZZA_VISTA_MENSILE, Definizioni::VISUALIZZA_VISTA_MENSILE_DEFAULT));
        QVERIFY(!Preferenze::getPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, Definizioni::EULA2_ACCETTATO_DEFAULT));
        // The encryption flag was not set in this test, and clearing does not create it: it is
        // absent from the list above and reads as false.
        QVERIFY(!Preferenze::getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO));
        QCOMPARE(Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE), 0.0);
    }

    void eliminaPreferenzeConservaLaCifratura()
    {
        // Clearing must not hide the password field of a database keyed with the user's password.
        OperazioniPianificateOrvan::getInstance();
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, true);
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        Preferenze::eliminaPreferenze();
        // The flag outlives the clearing with its value, while the accepted licence, written just
        // after it, is removed in the same pass.
        QVERIFY(Preferenze::getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO));
        QVERIFY(!Preferenze::getPreferenzaBoolean(Definizioni::EULA2_ACCETTATO));
    }

    void negozioIllegibile()
    {
        // A store that cannot be read gives every default and reports nothing.
        Ambiente::scriviFile(Preferenze::getFile(), QByteArray("\xff\xfe[[[\x00garbage", 14));
        // Drops the store already open, so that the next read has to open the file with the
        // garbage in it.
        Preferenze::resetPerTest();
        QCOMPARE(Preferenze::getPreferenzaString(CHIAVE, QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(Preferenze::getPreferenzaBoolean(CHIAVE, true), true);
    }

    // A lock found in the store's place when the app starts. Its owner is
    // gone when its process is gone, when it names this very run, or when it
    // never wrote its name (a run killed between creating the lock and writing
    // into it): taken over at once, not left to age until the first write
    // gives up waiting. A live owner's lock is left alone.
    void bloccoTrovatoAllAvvio_data()
    {
        // The placeholders are filled in when the row runs, because the process id of the live
        // owner is known only once that process has been started. Rows without placeholders go
        // through the replacement unchanged.
        QTest::addColumn<QByteArray>("contenuto"); // "%pid" and "%nome": the owner's
        QTest::addColumn<int>("proprietario");
        QTest::addColumn<bool>("ripreso");
        // The lock as QLockFile writes it: pid, program name, host, machine and boot ids.
        const QByteArray scritto = "%pid\n%nome\n" + QSysInfo::machineHostName().toUtf8() + '\n'
                                   + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
        QTest::newRow("processo che non esiste più") << scritto << int(Proprietario::Morto) << true;
        // A restart (a container, a service manager) may give the new run the killed one's pid.
        QTest::newRow("pid ripreso da questa esecuzione") << scritto << int(Proprietario::Questo) << true;
        QTest::newRow("vuoto: ucciso prima di scrivervi") << QByteArray() << int(Proprietario::Nessuno) << true;
        QTest::newRow("solo un a capo") << QByteArray("\n") << int(Proprietario::Nessuno) << true;
        // The length is given explicitly because these are raw bytes rather than text. No usable
        // owner can be read from them, so the lock is treated like an empty one.
        QTest::newRow("spazzatura") << QByteArray("\x01\xffnon un blocco\n-7\n", 18) << int(Proprietario::Nessuno) << true;
        QTest::newRow("processo vivo di un altro programma") << scritto << int(Proprietario::Vivo) << false;
    }
    void bloccoTrovatoAllAvvio()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(int, proprietario);
        QFETCH(bool, ripreso);
        QProcess vivo;
        qint64 pid = 0;
        // The lock names this program by default, so for the rows of a dead owner and of this run
        // it is the process id that tells the cases apart.
        QString nome = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        switch (Proprietario(proprietario)) {
        // The largest 32-bit number stands for a process that does not exist.
        case Proprietario::Morto: pid = std::numeric_limits<qint32>::max(); break;
        case Proprietario::Questo: pid = QCoreApplication::applicationPid(); break;
        case Proprietario::Vivo:
            // A real child process plays the live owner. The lock must carry its program name as
            // well as its id, since QLockFile treats a lock as stale when the running process has
            // another name.
            vivo.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(vivo.waitForStarted());
            pid = vivo.processId();
            nome = QStringLiteral("sleep");
            break;
        case Proprietario::Nessuno: break;
        }
        contenuto.replace("%pid", QByteArray::number(pid)).replace("%nome", nome.toUtf8());
        const QString blocco = Preferenze::getFile() + QStringLiteral(".lock");
        Ambiente::scriviFile(blocco, contenuto);
        // The lock has to be on disk before this reset, since it is the next opening of the store
        // that finds it.
        Preferenze::resetPerTest(); // the next start

        // The read works in both cases, with the lock taken over or left in place, and it does not
        // wait for the owner.
        QCOMPARE(Preferenze::getPreferenzaString(CHIAVE, QStringLiteral("d")), QStringLiteral("d"));
        // Checked after a read alone and before any write, which shows that a stale lock is dealt
        // with on opening the store.
        QCOMPARE(QFile::exists(blocco), !ripreso);
        if (!ripreso) {
            // Still its owner's, as it was: the next write waits for it.
            QFile f(blocco);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), contenuto);
            // The child would sleep for a minute, so it is ended and waited for here. The row
            // stops at this point because the writes below would have to wait on the lock that was
            // left in place.
            vivo.kill();
            vivo.waitForFinished();
            return;
        }
        // The start writes its preferences, and the lock is gone again.
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        QCOMPARE(grezzo(DefinizioniCommon::STATISTICHE_ATTIVE), QStringLiteral("1"));
        // An ordinary write after start-up must also get through and take its own lock away again.
        Preferenze::setPreferenzaString(CHIAVE, QStringLiteral("scritta"));
        QCOMPARE(grezzo(CHIAVE), QStringLiteral("scritta"));
        QVERIFY(!QFile::exists(blocco));
    }

    void versione()
    {
        QVERIFY(!Preferenze::getVersioneStringa().isEmpty());
        QString cifre;
        // The numeric version is made of the digits of the text version put side by side, so a
        // text like "2.10.4" would give 2104. Two versions with different numbers of digits
        // therefore do not always compare in release order.
        for (QChar c : Preferenze::getVersioneStringa())
            if (c.isDigit())
                cifre += c;
        QCOMPARE(Preferenze::getVersione(), cifre.toInt());
    }
};

ORVAN_TEST(TestPreferenze)
#include "tst_preferenze.moc"
