// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/HelperFile.h"
#include "eccezioni/EccezioneUtente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {
// Runs f and hands back the text of the EccezioneUtente it throws, or an empty string if it ends
// normally. Tests can then compare a refusal as a plain value. An exception of another type is not
// caught here and reaches the test framework.
QString messaggio(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    }
    return QString();
}

// Returns a marker text when the file cannot be opened, so a missing or locked file cannot compare
// equal to an empty one.
QByteArray leggi(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<illeggibile>");
    return f.readAll();
}
} // namespace

// Checks HelperFile against a real file system, with two roots: the data folder given by Ambiente
// and an external folder that follows HOME. Before each test, and before each data row, init()
// points HOME at a new scratch folder, so what one test leaves there is not seen by the next.
// Refusals are read through messaggio() and file contents through leggi(). After a refused
// operation the tests usually also look at the disk, since a correct error text alone would not
// show that existing data survived.
class TestHelperFile : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Holds the value from before the first init(), which overwrites HOME. It has to be read in
    // initTestCase(), because by the time a test runs the variable already names a scratch folder.
    QByteArray homeOriginale;
    // Owns the scratch home. Assigning a new one destroys the old object, and QTemporaryDir then
    // deletes its folder with what the test left in it.
    std::unique_ptr<QTemporaryDir> home;

private slots:
    void initTestCase() { homeOriginale = qgetenv("HOME"); }
    // HOME belongs to the whole process, so it is put back for whatever runs after this class.
    void cleanupTestCase() { qputenv("HOME", homeOriginale); }

    void init()
    {
        ambiente.azzera();
        // The external folder is the user's home: point it at a scratch folder.
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(home->path()));
    }

    void cartelleDiBase()
    {
        QCOMPARE(HelperFile::getCartellaApp(), ambiente.cartellaInstallazione());
        QCOMPARE(HelperFile::getCartellaInterna(), ambiente.cartellaDati());
        QCOMPARE(HelperFile::getCartellaEsterna(), home->path());
    }

    void scriveTuttoIlContenuto()
    {
        const QString file = ambiente.cartellaDati() + QStringLiteral("/scaricato.sqlite");
        QByteArray dati(100000, '\0');
        // The multiplier 7 is odd, so the low byte goes through all 256 values: 0, 7, 14 and so
        // on, with i = 37 giving 259, that is 3. Zero bytes and line ends are among them, so a
        // text-mode write or a stop at the first zero would show up in the comparison.
        for (int i = 0; i < dati.size(); ++i)
            dati[i] = char(i * 7);
        HelperFile::scriviByteSuFile(file, dati);
        QCOMPARE(leggi(file), dati);
        // A shorter content replaces the whole file, nothing of the old one stays.
        HelperFile::scriviByteSuFile(file, QByteArrayLiteral("corto"));
        QCOMPARE(leggi(file), QByteArrayLiteral("corto"));
        // Empty content is a valid write: the file must shrink from the five bytes of "corto" to
        // none, not be left alone.
        HelperFile::scriviByteSuFile(file, QByteArray());
        QCOMPARE(QFileInfo(file).size(), qint64(0));
        // No temporary file is left beside it.
        QCOMPARE(QDir(ambiente.cartellaDati()).entryList({QStringLiteral("scaricato*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("scaricato.sqlite")});
    }

    void fileLeggibileSoloDallUtente()
    {
        const QString file = ambiente.cartellaDati() + QStringLiteral("/privato.bin");
        HelperFile::scriviByteSuFile(file, QByteArrayLiteral("x"));
        // Qt reports the rights of the current user in the User flags beside those of the owner.
        // They depend on who runs the test, so they are masked out and exactly owner read and
        // write must remain.
        QCOMPARE(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // A file that was open to others is narrowed when it is written again.
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
        HelperFile::scriviByteSuFile(file, QByteArrayLiteral("y"));
        QVERIFY(!(QFileInfo(file).permissions() & (QFile::ReadOther | QFile::ReadGroup)));
    }

    void erroriDiScrittura()
    {
        // Neither parent folder exists. The write must fail and not create them on the way.
        const QString manca = ambiente.cartellaDati() + QStringLiteral("/non/esiste/file.bin");
        QVERIFY(!messaggio([&] { HelperFile::scriviByteSuFile(manca, QByteArrayLiteral("x")); }).isEmpty());
        QVERIFY(!QFileInfo::exists(manca));

        // A folder in the way: refused, the folder and what it holds stay.
        const QString cartella = ambiente.cartellaDati() + QStringLiteral("/cartella");
        Ambiente::scriviFile(cartella + QStringLiteral("/dentro.txt"), QByteArrayLiteral("resta"));
        QVERIFY(!messaggio([&] { HelperFile::scriviByteSuFile(cartella, QByteArrayLiteral("x")); }).isEmpty());
        QCOMPARE(leggi(cartella + QStringLiteral("/dentro.txt")), QByteArrayLiteral("resta"));

        // A null path has to be refused with a message as well.
        QVERIFY(!messaggio([&] { HelperFile::scriviByteSuFile(QString(), QByteArrayLiteral("x")); }).isEmpty());
    }

    void scritturaFallitaLasciaIlFileDiPrima()
    {
        // The short first write is the content that must survive the failed second one.
        const QString file = ambiente.cartellaDati() + QStringLiteral("/orvan.sqlite");
        HelperFile::scriviByteSuFile(file, QByteArrayLiteral("database buono"));

        // The file-size limit makes the system refuse the write half-way, as a full disk would.
        struct Limite
        {
            // The limits found at the start, needed by the destructor to put them back.
            rlimit prima{};
            void (*gestore)(int) = nullptr;
            Limite()
            {
                getrlimit(RLIMIT_FSIZE, &prima);
                // Passing the limit raises SIGXFSZ, whose default action ends the process. Once it
                // is ignored, the write call returns an error that the code under test can handle.
                // It must be ignored before the limit goes down.
                gestore = std::signal(SIGXFSZ, SIG_IGN);
                rlimit basso = prima;
                // Lowers the soft limit alone. An unprivileged process cannot raise its hard limit
                // again, so lowering that one too could make the restore fail.
                basso.rlim_cur = 4096;
                setrlimit(RLIMIT_FSIZE, &basso);
            }
            ~Limite()
            {
                // Reverse order of the constructor: the limit goes up first, so the low limit and
                // the default signal action are never active together.
                setrlimit(RLIMIT_FSIZE, &prima);
                std::signal(SIGXFSZ, gestore);
            }
        };
        // Declared outside the block so that the checks run after Limite is destroyed. The limit
        // covers the whole process, and a test log written to a file would be hit by it too.
        QString errore;
        {
            Limite limite;
            // 1 << 20 is 1048576 bytes against a limit of 4096, so the beginning fits and the rest
            // is refused.
            errore = messaggio([&] { HelperFile::scriviByteSuFile(file, QByteArray(1 << 20, 'x')); });
        }
        QVERIFY(!errore.isEmpty());
        QCOMPARE(leggi(file), QByteArrayLiteral("database buono"));
        // A partial file whose name starts like the target's would appear here as a second entry.
        QCOMPARE(QDir(ambiente.cartellaDati()).entryList({QStringLiteral("orvan*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("orvan.sqlite")});
    }

    void sottocartelle_data()
    {
        QTest::addColumn<bool>("esterna");
        QTest::newRow("esterna") << true;
        QTest::newRow("interna") << false;
    }

    void sottocartelle()
    {
        QFETCH(bool, esterna);
        // Lets the same checks run on both roots: the data row decides which of the two functions
        // is called, and base below must follow the same choice.
        const auto crea = [esterna](const QString &nome) {
            return esterna ? HelperFile::getSottocartellaEsterna(nome) : HelperFile::getSottocartellaInterna(nome);
        };
        const QString base = esterna ? home->path() : ambiente.cartellaDati();

        const QString c = crea(QStringLiteral("Backup"));
        QCOMPARE(QFileInfo(c).absoluteFilePath(), QFileInfo(base + QStringLiteral("/Backup")).absoluteFilePath());
        QVERIFY(QFileInfo(c).isDir());
        // This file is the witness for the second call: if the folder were emptied or created
        // anew, a.txt would be gone.
        Ambiente::scriviFile(c + QStringLiteral("/a.txt"), QByteArrayLiteral("a"));
        QCOMPARE(crea(QStringLiteral("Backup")), c); // an existing folder is returned as it is
        QVERIFY(QFileInfo::exists(c + QStringLiteral("/a.txt")));

        // A plain file already has the wanted name, so the folder can be neither created nor
        // returned.
        Ambiente::scriviFile(base + QStringLiteral("/occupato"), QByteArrayLiteral("file"));
        QCOMPARE(messaggio([&] { crea(QStringLiteral("occupato")); }),
                 QStringLiteral("Il percorso di destinazione esiste, ma non è una cartella"));

        // Common Linux file systems allow 255 bytes in a name, so 300 letters pass the check on
        // the name but make the creation itself fail.
        const QString lungo(300, QLatin1Char('a'));
        const QString errore = messaggio([&] { crea(lungo); });
        QVERIFY2(errore.startsWith(QStringLiteral("Errore durante la creazione: ")), qPrintable(errore));
        // The prefix alone is not enough: some reason must follow it.
        QVERIFY(errore.size() > QStringLiteral("Errore durante la creazione: ").size());
    }

    // A name must be one plain path component. From the home folder "../fuori" would land beside
    // it, "a/b" one level too deep, and "." would be the root itself, which a delete would then
    // remove.
    void nomiCheEsconoDallaCartella_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("vuoto") << "";
        QTest::newRow("punto") << ".";
        QTest::newRow("due punti") << "..";
        QTest::newRow("risale") << "../fuori";
        QTest::newRow("sottopercorso") << "a/b";
        QTest::newRow("assoluto") << "/tmp";
        // On Unix a backslash is an ordinary character in a file name, yet it is refused like the
        // slash.
        QTest::newRow("barra rovescia") << "..\\fuori";
    }

    void nomiCheEsconoDallaCartella()
    {
        QFETCH(QString, nome);
        const QString atteso = QStringLiteral("Il nome della cartella non è valido");
        QCOMPARE(messaggio([&] { HelperFile::getSottocartellaEsterna(nome); }), atteso);
        QCOMPARE(messaggio([&] { HelperFile::getSottocartellaInterna(nome); }), atteso);
        // The delete function has a message of its own for an empty name, checked in
        // eliminaSottocartella().
        if (!nome.isEmpty())
            QCOMPARE(messaggio([&] { HelperFile::eliminaSottocartellaEsterna(nome); }), atteso);
    }

    void cartellaPrincipaleMancante()
    {
        // Points HOME at a folder that was never created. The missing root must be reported, not
        // made on demand; the next init() sets HOME again.
        qputenv("HOME", QFile::encodeName(home->path() + QStringLiteral("/sparita")));
        QCOMPARE(messaggio([] { HelperFile::getSottocartellaEsterna(QStringLiteral("x")); }),
                 QStringLiteral("Cartella principale non esistente"));
    }

    void eliminaSottocartella()
    {
        const QString c = HelperFile::getSottocartellaEsterna(QStringLiteral("Vecchia"));
        // Several levels deep, so the delete has to be recursive to succeed.
        Ambiente::scriviFile(c + QStringLiteral("/x/y/z.txt"), QByteArrayLiteral("z"));
        HelperFile::eliminaSottocartellaEsterna(QStringLiteral("Vecchia"));
        QVERIFY(!QFileInfo::exists(c));
        // Nothing of that name: nothing happens.
        HelperFile::eliminaSottocartellaEsterna(QStringLiteral("Vecchia"));

        QCOMPARE(messaggio([] { HelperFile::eliminaSottocartellaEsterna(QString()); }),
                 QStringLiteral("Il nome della cartella da eliminare non può essere vuoto"));

        // The delete is meant for folders: a file of that name is refused and must still be there
        // afterwards.
        Ambiente::scriviFile(home->path() + QStringLiteral("/note.txt"), QByteArrayLiteral("n"));
        QCOMPARE(messaggio([] { HelperFile::eliminaSottocartellaEsterna(QStringLiteral("note.txt")); }),
                 QStringLiteral("Il nome note.txt è un file e non una directory"));
        QVERIFY(QFileInfo::exists(home->path() + QStringLiteral("/note.txt")));
    }

    void collegamentoVersoFuori()
    {
        // A link in the external folder to a folder elsewhere: only the link goes.
        QTemporaryDir fuori;
        Ambiente::scriviFile(fuori.path() + QStringLiteral("/prezioso.txt"), QByteArrayLiteral("p"));
        const QString link = home->path() + QStringLiteral("/Link");
        // The first argument is the target, the second the link to create.
        QVERIFY(QFile::link(fuori.path(), link));
        QCOMPARE(HelperFile::getSottocartellaEsterna(QStringLiteral("Link")), link);
        HelperFile::eliminaSottocartellaEsterna(QStringLiteral("Link"));
        // isSymLink() looks at the link itself. exists() follows it, and would also be false for a
        // link left dangling because its target had been deleted.
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(leggi(fuori.path() + QStringLiteral("/prezioso.txt")), QByteArrayLiteral("p"));

        // A link inside the deleted folder is removed as a link too.
        const QString c = HelperFile::getSottocartellaEsterna(QStringLiteral("Contiene"));
        QVERIFY(QFile::link(fuori.path(), c + QStringLiteral("/dentro")));
        HelperFile::eliminaSottocartellaEsterna(QStringLiteral("Contiene"));
        QVERIFY(!QFileInfo::exists(c));
        QCOMPARE(leggi(fuori.path() + QStringLiteral("/prezioso.txt")), QByteArrayLiteral("p"));
    }

    // The split is at the last separator of either kind. In "a/b\c.txt" the slash is at index 1
    // and the backslash at 3, so the cut is at 3 and gives "c.txt" and "a/b".
    void partiDelPercorso_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cartella");
        QTest::newRow("barre") << "/dati/orvan/orvan.sqlite" << "orvan.sqlite" << "/dati/orvan";
        QTest::newRow("barre rovesce") << "C:\\dati\\orvan.sqlite" << "orvan.sqlite" << "C:\\dati";
        QTest::newRow("entrambe, vince l'ultima: rovescia") << "a/b\\c.txt" << "c.txt" << "a/b";
        QTest::newRow("entrambe, vince l'ultima: barra") << "a\\b/c.txt" << "c.txt" << "a\\b";
        // With nothing to split at, both functions return the whole text, so the folder part is
        // the file name and not empty.
        QTest::newRow("senza separatore") << "orvan.sqlite" << "orvan.sqlite" << "orvan.sqlite";
        QTest::newRow("finisce col separatore") << "a/b/" << "" << "a/b";
        QTest::newRow("nessun percorso") << QString() << "" << "";
    }

    void partiDelPercorso()
    {
        QFETCH(QString, percorso);
        QFETCH(QString, file);
        QFETCH(QString, cartella);
        QCOMPARE(HelperFile::getSoloNomeFile(percorso), file);
        QCOMPARE(HelperFile::getSoloNomeCartella(percorso), cartella);
    }
};

ORVAN_TEST(TestHelperFile)
#include "tst_helperfile.moc"
