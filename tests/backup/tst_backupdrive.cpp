// SPDX-License-Identifier: LicenseRef-Proprietary
#include "backup/DriveFinto.h"
#include "SupportoDrive.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "M.h"
#include "backup/GestoreBackupDrive.h"
#include "common/DefinizioniCommon.h"
#include "common/FileId.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "database/ConnessioneDB.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"
#include "drive/AccessoDrive.h"
#include "drive/GestoreDrive.h"

#include <QFile>
#include <QTest>

namespace {
const QString PASSWORD = QStringLiteral("Utente2024x");

QByteArray leggi(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fileDatabase()
{
    return ResolverGenerico::getInstance().getFileDatabase();
}

} // namespace

// The backup manager over the real adapter, the fake drive and a real
// database keyed with the user's password.
class TestBackupDrive : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<DriveFinto> drive;
    std::shared_ptr<GestoreBackupDrive> gb;
    std::unique_ptr<ListenerProva> l;
    std::unique_ptr<Traccia> traccia;

    void accedi()
    {
        gb->inizializza(nullptr);
        QVERIFY(QTest::qWaitFor([this] { return !drive->segreti.filter(QStringLiteral("at-")).isEmpty(); }, 10000));
        QTest::qWait(50);
        QCOMPARE(esiti(*l), QStringList());
    }
    QStringList esegui(const std::function<void()> &operazione) { return ::esegui(*l, operazione); }
    QString cartella() const
    {
        for (const DriveFinto::File &f : drive->file())
            if (f.titolo == QLatin1String("Orvan"))
                return f.id;
        return QString();
    }

private slots:
    void init()
    {
        ambiente.azzera();
        traccia = std::make_unique<Traccia>(Traccia::Categorie::Tutte);
        SupportoPratiche::apriDatabase();
        Resolver::getInstance().ricifraDatabase(PASSWORD, QString());
        drive = std::make_unique<DriveFinto>();
        PortachiaviMemoria::installa();
        AccessoDrive::setApriBrowser(&DriveFinto::apriNelBrowser);
        l = std::make_unique<ListenerProva>();
        gb = std::make_shared<GestoreBackupDrive>();
        gb->setCartella(QStringLiteral("Orvan"));
        gb->setPrefisso(QStringLiteral("Orvan Mobile Backup"));
        gb->impostaAPI(QStringLiteral("studio-app"), QStringLiteral("segreto-cliente"), QStringLiteral("http://127.0.0.1"),
                       QStringLiteral("drive"));
        gb->setConfigurazione(drive->configurazione());
        gb->setListener(l.get());
    }
    void cleanup()
    {
        const QString testo = Traccia::righe().join(u'\n');
        for (const QString &s : drive->segreti + QStringList{PASSWORD, QStringLiteral("segreto-cliente")})
            QVERIFY2(!testo.contains(s), qPrintable(s));
        gb.reset();
        QCoreApplication::sendPostedEvents();
        l.reset();
        traccia.reset();
        AccessoDrive::setApriBrowser({});
        Portachiavi::setFabbrica({});
        drive.reset();
    }

    void parametriMancanti()
    {
        gb->impostaAPI(QStringLiteral("studio-app"), QString(), QStringLiteral("http://127.0.0.1"), QStringLiteral("drive"));
        gb->inizializza(nullptr);
        QCOMPARE(esiti(*l), QStringList{"errore:" + M::BACKUP_PARAMETRI_NON_IMPOSTATI});
        QCOMPARE(esegui([&] { gb->eseguiBackup(); }), QStringList{"errore:" + GestoreBackupDrive::NON_INIZIALIZZATO});
        QCOMPARE(drive->server().numeroRichieste(), 0);
    }

    // The first backup creates the folder once and uploads the file under the dated title.
    void primoBackup()
    {
        Orologio::fissa(QDateTime(QDate(2014, 5, 7), QTime(23, 30)).toMSecsSinceEpoch());
        accedi();
        QCOMPARE(esegui([&] { gb->eseguiBackup(); }), QStringList{"completato"});
        QCOMPARE(drive->cartelleCreate, 1);
        QCOMPARE(esegui([&] { gb->eseguiBackup(); }), QStringList{"completato"});
        QCOMPARE(drive->cartelleCreate, 1);
        const QList<DriveFinto::File> backup = drive->figli(cartella());
        QCOMPARE(backup.size(), 2);
        for (const DriveFinto::File &f : backup) {
            QCOMPARE(f.titolo, QStringLiteral("Orvan Mobile Backup 2014-05-07.sqlite"));
            QCOMPARE(f.mimeType, GestoreDrive::MIMETYPEOCTET);
            QCOMPARE(f.contenuto, leggi(fileDatabase()));
        }
    }

    void cartellaIntrovabile()
    {
        drive->nascondiCreate = true;
        accedi();
        const QString atteso = "errore:" + M::BACKUP_IMPOSSIBILE_TROVARE_CARTELLA + " Orvan";
        QCOMPARE(esegui([&] { gb->eseguiBackup(); }), QStringList{atteso});
        QCOMPARE(esegui([&] { gb->eseguiBackup(); }), QStringList{atteso});
        QCOMPARE(drive->cartelleCreate, 1);
        QCOMPARE(drive->caricamenti, 0);
    }

    // With the built-in password in use nothing leaves the device.
    void senzaPasswordNessunBackup()
    {
        accedi();
        Resolver::getInstance().ricifraDatabase(Resolver::PASSWORD_DEFAULT, QString());
        const int prima = drive->server().numeroRichieste();
        QCOMPARE(esegui([&] { gb->eseguiBackup(); }), QStringList{"errore:" + GestoreBackup::SERVE_PASSWORD});
        QCOMPARE(drive->server().numeroRichieste(), prima);
    }

    void puntiRipristino()
    {
        accedi();
        QCOMPARE(esegui([&] { gb->getListaFileRestore(); }), QStringList{"setDati"});
        QCOMPARE(titoli(l->ultimiDati()), QStringList());
        const QString id = drive->aggiungiCartella(QStringLiteral("Orvan"));
        for (const char *t : {"Orvan Mobile Backup 2014-05-08.sqlite", "appunti.txt", "copia.sqlite",
                                 "Orvan Mobile Backup 2014-05-07.sqlite"})
            drive->aggiungiFile(QString::fromUtf8(t), id);
        drive->perPagina = 1;
        QCOMPARE(esegui([&] { gb->getListaFileRestore(); }), QStringList{"setDati"});
        QCOMPARE(titoli(l->ultimiDati()), (QStringList{"Orvan Mobile Backup 2014-05-08.sqlite", "copia.sqlite",
                                                       "Orvan Mobile Backup 2014-05-07.sqlite"}));
    }

    // A restore puts the backup in place byte for byte; the previous file is the ".old" copy.
    void ripristino()
    {
        accedi();
        QCOMPARE(esegui([&] { gb->eseguiBackup(); }), QStringList{"completato"});
        const DriveFinto::File copia = drive->figli(cartella()).first();
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO comuni (id,ts,citta,cap,provincia,codicefiscale) VALUES (?,0,?,?,?,?)"),
            {QStringLiteral("9"), QStringLiteral("Lecce"), QStringLiteral("73100"), QStringLiteral("LE"), QStringLiteral("E506")});
        const QByteArray attuale = leggi(fileDatabase());
        QVERIFY(attuale != copia.contenuto);
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, false);

        QCOMPARE(esegui([&] { gb->eseguiRestore(copia.id); }), QStringList{"completato"});
        QCOMPARE(leggi(fileDatabase()), copia.contenuto);
        QCOMPARE(leggi(ResolverGenerico::getInstance().getFileOld()), attuale);
        QVERIFY(!QFile::exists(GestoreBackupDrive::getFileRipristino()));
        QVERIFY(Preferenze::getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, false));
        auto c = ConnessioneDB::apriConChiave(fileDatabase(), GeneratoreChiavi::chiave(PASSWORD));
        QVERIFY(c);
    }

    void ripristinoFallito_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("caso");
        QTest::newRow("truncated download") << QByteArray(4096, 'a') << "tronca";
        QTest::newRow("zero bytes") << QByteArray() << "";
        QTest::newRow("not whole pages") << QByteArray(1500, 'a') << "";
        QTest::newRow("unknown id (404)") << QByteArray(4096, 'a') << "404";
        QTest::newRow("no download address") << QByteArray(4096, 'a') << "senzaUrl";
        QTest::newRow("renewal refused") << QByteArray(4096, 'a') << "invalid_grant";
    }
    // Every failure keeps the current database byte for byte.
    void ripristinoFallito()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, caso);
        const QString id = drive->aggiungiFile(QStringLiteral("x.sqlite"), QStringLiteral("c"), contenuto);
        accedi();
        drive->troncaDownload = caso == QLatin1String("tronca");
        drive->senzaDownloadUrl = caso == QLatin1String("senzaUrl");
        if (caso == QLatin1String("invalid_grant")) {
            drive->prossimaApi401 = true;
            drive->rifiutaRefresh = true;
        }
        const QByteArray attuale = leggi(fileDatabase());
        const QStringList r = esegui([&] { gb->eseguiRestore(caso == QLatin1String("404") ? QStringLiteral("nessuno") : id); });
        QCOMPARE(r.size(), 1);
        QVERIFY2(r.first().startsWith("errore:" + M::BACKUP_ERRORE_RIPRISTINO_OK + ": "), qPrintable(r.first()));
        QCOMPARE(leggi(fileDatabase()), attuale);
        QVERIFY(!QFile::exists(GestoreBackupDrive::getFileRipristino()));
        QVERIFY(!QFile::exists(ResolverGenerico::getInstance().getFileOld()));
    }

    // Dropped by its screen mid-operation, the manager lives until it has reported.
    void viveFinoAlRisultato()
    {
        accedi();
        std::weak_ptr<GestoreBackupDrive> debole = gb;
        gb->eseguiBackup();
        gb.reset();
        QVERIFY(!debole.expired());
        QVERIFY(QTest::qWaitFor([this] { return drive->caricamenti == 1; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return debole.expired(); }, 5000));
        QCOMPARE(esiti(*l), QStringList{"completato"});
    }
};

ORVAN_TEST(TestBackupDrive)
#include "tst_backupdrive.moc"
