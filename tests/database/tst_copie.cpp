// SPDX-License-Identifier: LicenseRef-Proprietary
// The safety copies of the database when a killed app left a journal beside it.
#include "SupportoDB.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "database/FileDatabase.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"

#include <QFileInfo>
#include <QTest>

namespace {
ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// The start-up does more than set things up here: it also makes the dated copy that one of the
// tests looks at.
void avvio()
{
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    Resolver::setFabbricaSeedComuni({});
}

// Follows the rule of the open, where an empty password means the default one, so that the tests
// can read the files directly with the same key.
QByteArray chiaveDi(const QString &password)
{
    return GeneratoreChiavi::chiave(password.isEmpty() ? Resolver::PASSWORD_DEFAULT : password);
}

// A database with one committed row, closed.
void databaseConUnaRiga(const QString &password)
{
    Resolver::inizializza(password);
    resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Pisa')"));
    resolver().chiudiDatabase();
}

// Stricter than a check of the group and other bits: the permissions must be exactly these. Qt
// reports the rights of the current user beside those of the owner, hence the four flags. Mode
// 0600 on one's own file passes, 0700 does not.
bool soloUtente(const QString &file)
{
    return QFileInfo(file).permissions() == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}
} // namespace

// Each test commits a known row, leaves a journal beside the closed file and then copies or
// restores. The result must hold the committed state by itself, because a copy of the database
// file alone would lack what the journal still has to undo.
class TestCopieCoerenti : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    enum Copia { Datata, Old };

private slots:
    void init()
    {
        ambiente.azzera();
        SupportoDB::svuota(ambiente.cartellaDati());
        avvio();
    }

    void copiaConGiornale_data()
    {
        QTest::addColumn<int>("copia");
        QTest::addColumn<QString>("password");
        // The two kinds of copy are crossed with the default and the user's password, since a copy
        // made at start-up comes before any password is typed.
        QTest::newRow("copia datata all'avvio") << int(Datata) << QString();
        QTest::newRow("copia datata, password dell'utente") << int(Datata) << QStringLiteral("Avvocato2024");
        QTest::newRow("copia .old prima dell'apertura") << int(Old) << QString();
        QTest::newRow("copia .old, password dell'utente") << int(Old) << QStringLiteral("Avvocato2024");
    }

    void copiaConGiornale()
    {
        QFETCH(int, copia);
        QFETCH(QString, password);
        databaseConUnaRiga(password);
        const QString file = resolver().getFileDatabase();
        const QByteArray chiave = chiaveDi(password);
        // Taken while the file is closed and has no journal, so it is the committed state that the
        // copies are compared with.
        const QStringList atteso = SupportoDB::statoDaSolo(file, chiave);
        QCOMPARE(atteso.first(), QStringLiteral("ok"));
        SupportoDB::lasciaGiornaleCaldo(file, chiave);
        // Proves that the test can fail: if the file alone still matched, a plain copy of its
        // bytes would pass too.
        QVERIFY(SupportoDB::statoDaSolo(file, chiave) != atteso); // the file alone is not the committed database

        // The next start, as the app makes it after a kill: nothing opened yet.
        Resolver::resetPerTest();
        avvio();
        QString fatta;
        if (copia == Datata) {
            // No call is needed for this copy, because avvio() has just made it.
            fatta = resolver().getCartellaDatabase() + QLatin1Char('/') + FileDatabase::NOME_COPIA_DATATA;
        } else {
            QVERIFY(resolver().creaFileOld());
            fatta = resolver().getFileOld();
        }
        QCOMPARE(SupportoDB::statoDaSolo(fatta, chiave), atteso);
        QCOMPARE(SupportoDB::valori(fatta, chiave, QStringLiteral("SELECT citta FROM comuni")), QStringList{QStringLiteral("Pisa")});
        QVERIFY(soloUtente(fatta));
        QVERIFY(!QFileInfo::exists(fatta + QStringLiteral(".parziale")));
        // A journal beside the copy would mean that it is not complete by itself.
        QVERIFY(!QFileInfo::exists(fatta + QStringLiteral("-journal")));
        // The database itself opens as it was committed.
        Resolver::inizializza(password);
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT citta FROM comuni")), QStringList{QStringLiteral("Pisa")});
        QVERIFY(!ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("sospesa")));
    }

    void ripristinoSopraUnGiornale()
    {
        databaseConUnaRiga(QString());
        QVERIFY(resolver().creaFileOld());
        Resolver::inizializza(QString());
        // Committed after the copy was made, so the live file has 0 rows and the .old one has
        // "Pisa".
        resolver().eseguiQueryUpdate(QStringLiteral("DELETE FROM comuni"));
        resolver().chiudiDatabase();
        const QString file = resolver().getFileDatabase();
        SupportoDB::lasciaGiornaleCaldo(file, chiaveDi(QString()));

        // The journal belonged to the file the copy replaces: it must not be
        // played back over the restored one.
        QVERIFY(resolver().ripristinaOld());
        // SQLite finds a journal by the name of the database, so one left here would be applied to
        // the restored file at the next open.
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
        Resolver::inizializza(QString());
        // Pages of another file written over this one could leave rows readable and the structure
        // broken, so the whole file is checked as well as the row.
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT citta FROM comuni")), QStringList{QStringLiteral("Pisa")});
        QVERIFY(!ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("sospesa")));
    }
};

ORVAN_TEST(TestCopieCoerenti)
#include "tst_copie.moc"
