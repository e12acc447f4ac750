// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoDB.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "ImpostazioniBuild.h"
#include "OperazioniPianificateOrvan.h"
#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "database/AggiornamentoOrvan.h"
#include "database/ErroreDB.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <sqlite3.h>

namespace {
// The user-chosen password of these tests. It must differ from Resolver::PASSWORD_DEFAULT, because
// several tests expect the key of one to fail on a file made with the other.
const QString PASSWORD = QStringLiteral("Avvocato2024");

// Runs f and turns its outcome into text that QCOMPARE can check. When f returns normally the
// fallback text comes back, so a comparison with an expected message fails instead of passing
// unnoticed. Only EccezioneUtente is caught; an exception of an unrelated type goes on to the
// caller.
QString messaggioDi(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    }
    return QStringLiteral("<nessun errore>");
}

// The start-up of the product, as the login finds it.
void avvio()
{
    // The start-up runs first and the factory is emptied after it, so the empty one is what the
    // next open finds. A test that wants a seed has to set its factory after this call.
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    // These tests look at the open alone; the real seed has tests of its own.
    Resolver::setFabbricaSeedComuni({});
}

// Looks the instance up at each call. Tests replace it through setInstance and avvio(), so a
// reference kept across such a step could point to a destroyed resolver.
ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// True when the owner can both read and write and no read or write bit is set for group or others.
// Mode 0600 passes, 0640 fails on ReadGroup, and 0400 fails for want of WriteOwner. Execute bits
// are not looked at.
bool soloUtente(const QString &file)
{
    const auto p = QFileInfo(file).permissions();
    const auto altri = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    return (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner) && !(p & altri);
}
} // namespace

// Opening, keys and the password in use, against real encrypted files.
class TestApertura : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // QtTest calls this before each test function. The folders are emptied before avvio(), so the
    // start-up finds no database left by the test before.
    void init()
    {
        ambiente.azzera();
        SupportoDB::svuota(ambiente.cartellaDati());
        SupportoDB::svuota(ambiente.cartellaInstallazione());
        avvio();
    }

    // An open with no password on an empty folder makes a new file, keyed with the default
    // password. The test reads that file from outside the resolver, then checks what the open left
    // in the preferences.
    void nuovoFileCifratoEPrivato()
    {
        // The listener is set before the open because the event list compared below begins with
        // the open's first message.
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());

        const QString file = resolver().getFileDatabase();
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(soloUtente(file));
        // A plain SQLite file begins with this text, so its absence shows that the header is
        // encrypted along with the data.
        QVERIFY(!SupportoDB::leggiFile(file).startsWith("SQLite format 3"));
        // Not readable as a plain database, nor with the key of another password.
        QCOMPARE(messaggioDi([&] { SupportoDB::valori(file, {}, QStringLiteral("SELECT count(*) FROM sqlite_master")); }),
                 QStringLiteral("file is encrypted or is not a database"));
        QCOMPARE(messaggioDi([&] {
                     SupportoDB::valori(file, GeneratoreChiavi::chiave(PASSWORD), QStringLiteral("SELECT count(*) FROM sqlite_master"));
                 }),
                 QStringLiteral("file is encrypted or is not a database"));
        // The key of the default password reads it, tables and version included.
        QCOMPARE(SupportoDB::valori(file, GeneratoreChiavi::chiave(Resolver::PASSWORD_DEFAULT),
                                    QStringLiteral("SELECT versione FROM informazioni")),
                 QStringList{QStringLiteral("140406")});

        // The whole list is compared, so an extra event or a changed order fails too.
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Apertura del database"), QStringLiteral("completato")}));
        // The flag is "0" although the file was just shown to be encrypted: it tells whether a
        // password other than the default is in use, not whether the content is encrypted.
        QCOMPARE(Preferenze::getPreferenzaString(DefinizioniCommon::DATABASECIFRATO), QStringLiteral("0"));
        QVERIFY(!Preferenze::getPreferenzaBoolean(DefinizioniCommon::BUNDLECOPIATO));
        // Without an argument the call answers for the default password. It is true here and turns
        // false in ricifraturaPoiRiapertura once the key has changed.
        QVERIFY(Resolver::isPasswordUtilizzata());
        QVERIFY(Resolver::isPasswordUtilizzata(Resolver::PASSWORD_DEFAULT));
        QVERIFY(!Resolver::isPasswordUtilizzata(PASSWORD));
        QVERIFY(resolver().isInizializzato());
    }

    // Takes the bytes of the database and of the preferences, makes two opens fail, and expects
    // both files to be identical afterwards. A failed open may therefore write nothing, not even a
    // preference.
    void passwordErrataNonCambiaNulla()
    {
        Resolver::inizializza(PASSWORD);
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Roma')"));
        // Closed first, so that the bytes read below are those of a file at rest and the next open
        // starts from the disk.
        resolver().chiudiDatabase();
        const QString file = resolver().getFileDatabase();
        const QByteArray prima = SupportoDB::leggiFile(file);
        const QByteArray preferenzePrima = SupportoDB::leggiFile(Preferenze::getFile());

        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        QCOMPARE(messaggioDi([] { Resolver::inizializza(QStringLiteral("Sbagliata99")); }), ResolverGenerico::PASSWORD_ERRATA);
        // No password stands for the default one, which is just as wrong for a file keyed with
        // PASSWORD.
        QCOMPARE(messaggioDi([] { Resolver::inizializza(QString()); }), ResolverGenerico::PASSWORD_ERRATA);

        QVERIFY(!resolver().isInizializzato());
        // After a failed open getConnection throws; it does not hand out a half-open connection.
        QCOMPARE(messaggioDi([] { resolver().getConnection(); }), ResolverGenerico::NON_INIZIALIZZATO);
        QCOMPARE(SupportoDB::leggiFile(file), prima);
        QCOMPARE(SupportoDB::leggiFile(Preferenze::getFile()), preferenzePrima);
        QVERIFY(!ascolto.eventi.contains(QStringLiteral("completato")));

        // A failure does not wear the resolver out: the same instance opens with the right
        // password and still finds the one row.
        Resolver::inizializza(PASSWORD);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 1u);
    }

    // Builds a file by hand with the old key, which depends on a salt as well as the password, and
    // opens it twice. The first open must convert it in place with its rows kept; the second must
    // find nothing left to convert.
    void fileDellaChiaveVecchiaConvertitoUnaVolta()
    {
        const QString file = resolver().getFileDatabase();
        const QByteArray vecchia = GeneratoreChiavi::chiaveVecchia(PASSWORD, QString::fromLatin1(ImpostazioniBuild::SALT_DEFAULT));
        // The file has to be in place before the first open, or the open would make a new one with
        // the current key and there would be nothing to convert.
        SupportoDB::creaDatabase(file, vecchia,
                                 {QStringLiteral("CREATE TABLE comuni (id VARCHAR(50) PRIMARY KEY, ts BIGINT, citta VARCHAR(50), "
                                                 "cap VARCHAR(5), provincia VARCHAR(2), codicefiscale VARCHAR(4))"),
                                  QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('7', 0, 'Bari')")});

        const Traccia trace;
        Resolver::inizializza(PASSWORD);
        QVERIFY(Traccia::contiene(QStringLiteral("DATABASE: trovato archivio cifrato da convertire in modo portabile!")));
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT citta FROM comuni")), QStringList{QStringLiteral("Bari")});
        // The resolver lets go of the file before SupportoDB opens it separately with each of the
        // two keys.
        resolver().chiudiDatabase();

        // Now keyed the current way only.
        QCOMPARE(SupportoDB::valori(file, GeneratoreChiavi::chiave(PASSWORD), QStringLiteral("SELECT citta FROM comuni")),
                 QStringList{QStringLiteral("Bari")});
        QCOMPARE(messaggioDi([&] { SupportoDB::valori(file, vecchia, QStringLiteral("SELECT citta FROM comuni")); }),
                 QStringLiteral("file is encrypted or is not a database"));

        // The first open has already logged a line with "da convertire", so the check for its
        // absence below relies on a new Traccia starting with no earlier lines.
        const Traccia seconda;
        Resolver::inizializza(PASSWORD);
        QVERIFY(Traccia::contiene(QStringLiteral("DATABASE: apertura archivio in modo portabile")));
        QVERIFY(!Traccia::contiene(QStringLiteral("da convertire")));
    }

    // Changes the key from the default password to PASSWORD with a transaction still open, then
    // reopens the file. The row of that transaction must survive the change.
    void ricifraturaPoiRiapertura()
    {
        Resolver::inizializza(QString());
        QVERIFY(resolver().beginTransaction());
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Lecce')"));
        // A transaction left open is committed before the new key.
        resolver().ricifraDatabase(PASSWORD, QString());
        QVERIFY(!resolver().isTransazioneAperta());

        // The change of key itself sets the flag, before any reopening.
        QCOMPARE(Preferenze::getPreferenzaString(DefinizioniCommon::DATABASECIFRATO), QStringLiteral("1"));
        QVERIFY(ResolverGenerico::isDatabaseCifrato());
        QVERIFY(Resolver::isPasswordUtilizzata(PASSWORD));
        QVERIFY(!Resolver::isPasswordUtilizzata());

        resolver().chiudiDatabase();
        // The old key is refused from now on: an empty password means the default one, which no
        // longer fits the file.
        QCOMPARE(messaggioDi([] { Resolver::inizializza(QString()); }), ResolverGenerico::PASSWORD_ERRATA);
        const Traccia trace;
        Resolver::inizializza(PASSWORD);
        QVERIFY(Traccia::contiene(QStringLiteral("DATABASE: apertura archivio in modo portabile")));
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT citta FROM comuni")), QStringList{QStringLiteral("Lecce")});
        // The user's password keeps the flag: only the default one clears it.
        QVERIFY(ResolverGenerico::isDatabaseCifrato());
    }

    // Changing the key needs an open database. The call throws without one and the flag stays
    // unset, so the preferences never claim a password that the file does not have.
    void ricifraturaSenzaDatabaseAperto()
    {
        QCOMPARE(messaggioDi([] { resolver().ricifraDatabase(PASSWORD, QString()); }), ResolverGenerico::NON_INIZIALIZZATO);
        QVERIFY(!ResolverGenerico::isDatabaseCifrato());
    }

    // Takes the trace through a first open, a change of key, a refused open and a good one, then
    // searches every line for the passwords and their keys.
    void nienteSegretiNellaTraccia()
    {
        const QString nuova = QStringLiteral("Riservata77x");
        const Traccia trace;
        Resolver::inizializza(PASSWORD);
        resolver().ricifraDatabase(nuova, QString());
        resolver().chiudiDatabase();
        // The old password is refused here. The helper is used only to swallow the exception, so
        // that the lines logged by a failed open are searched as well.
        messaggioDi([] { Resolver::inizializza(PASSWORD); });
        Resolver::inizializza(nuova);
        // With no lines at all the loops below would pass without checking anything.
        QVERIFY(!Traccia::righe().isEmpty());
        for (const QString &segreto : {PASSWORD, nuova, Resolver::PASSWORD_DEFAULT}) {
            const QByteArray chiave = GeneratoreChiavi::chiave(segreto);
            for (const QString &riga : Traccia::righe()) {
                QVERIFY2(!riga.contains(segreto), qPrintable(riga));
                // Hex digits may be logged in either case, so case is ignored here. In Base64 case
                // is part of the value, so the next check compares exactly.
                QVERIFY2(!riga.contains(QString::fromLatin1(chiave.toHex()), Qt::CaseInsensitive), qPrintable(riga));
                QVERIFY2(!riga.contains(QString::fromLatin1(chiave.toBase64())), qPrintable(riga));
            }
        }
    }

    // A second open without a close in between must replace the connection. The pending row is
    // dropped, not committed, unlike in ricifraDatabase.
    void riaperturaChiudeLaPrecedente()
    {
        Resolver::inizializza(QString());
        QVERIFY(resolver().beginTransaction());
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Como')"));
        Resolver::inizializza(QString());
        // The old connection went, and its uncommitted row with it.
        QVERIFY(!resolver().isTransazioneAperta());
        // SQLite rolls back what was not committed when a connection closes, hence 0 rows instead
        // of 1.
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);
        // A true result means that this call started the transaction, so no state of the old
        // connection has carried over to the new one.
        QVERIFY(resolver().beginTransaction());
        resolver().commitTransazione();
    }

    // The hook that runs after the database is open throws. The error must reach the caller with
    // its own message, and the resolver must end up closed although the file itself had opened.
    void erroreDopoAperturaChiude()
    {
        // Overrides this one hook and inherits the rest, so the open gets as far as the hook by
        // its normal path.
        struct Fallisce : OperazioniPianificateOrvan
        {
            void dopoAperturaDatabase() override { throw EccezioneUtente(QStringLiteral("dopo apertura fallita")); }
        };
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        // init() has already run the start-up with the usual instance, so the singleton is reset
        // before the failing one goes in.
        OperazioniPianificate::resetPerTest();
        OperazioniPianificate::setInstance(std::make_unique<Fallisce>());
        QCOMPARE(messaggioDi([] { Resolver::inizializza(QString()); }), QStringLiteral("dopo apertura fallita"));
        QVERIFY(!resolver().isInizializzato());
        QCOMPARE(messaggioDi([] { resolver().beginTransaction(); }), ResolverGenerico::NON_INIZIALIZZATO);
        // A listener takes "completato" as the end of a good open, so it must not arrive when the
        // open throws.
        QVERIFY(!ascolto.eventi.contains(QStringLiteral("completato")));
    }

    // Installs the bare base class. Its product-specific methods throw a message that names what
    // is not overridden, so a forgotten override shows at the first call.
    void resolverGenericoSenzaProdotto()
    {
        ResolverGenerico::setInstance(std::make_unique<ResolverGenerico>());
        QCOMPARE(messaggioDi([] { (void)ResolverGenerico::getInstance().getFileDatabase(); }),
                 QStringLiteral("getNomeDatabase non implementato"));
        // The static open goes through the installed instance, so it stops at the same missing
        // file name.
        QCOMPARE(messaggioDi([] { Resolver::inizializza(QString()); }), QStringLiteral("getNomeDatabase non implementato"));
        QCOMPARE(messaggioDi([] { (void)ResolverGenerico::getInstance().getNuovoOggetto(Definizioni::COMUNE); }),
                 QStringLiteral("Metodo Resolver.getNuovoOggetto non sovrascritto"));
        QCOMPARE(messaggioDi([] { (void)ResolverGenerico::getInstance().getQueryCompleta(Definizioni::COMUNE, QString()); }),
                 QStringLiteral("getQueryCompleta non implementato"));
        // This one has a usable default, false, and does not throw.
        QVERIFY(!ResolverGenerico::getInstance().isRegistraModifiche());
    }

    // Each rejected row isolates one rule: seven characters with three classes fail on length
    // alone, while ten characters of one or two classes fail on variety alone.
    void passwordValida_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valida");
        QTest::newRow("vuota") << QString() << false;
        QTest::newRow("sette caratteri") << QStringLiteral("Abcde1x") << false;
        QTest::newRow("solo minuscole") << QStringLiteral("abcdefghij") << false;
        QTest::newRow("minuscole e cifre") << QStringLiteral("abcdefgh12") << false;
        QTest::newRow("tre classi") << QStringLiteral("Abcdefgh1") << true;
        QTest::newRow("password predefinita") << Resolver::PASSWORD_DEFAULT << true;
        // No digit here: capitals, small letters and a symbol already make three classes.
        QTest::newRow("lettere e simboli") << QStringLiteral("Abcdefgh!") << true;
        // Accented letters must count towards the length. Without é, à, è and ì only six
        // characters are left, fewer than the seven refused above.
        QTest::newRow("lettere accentate") << QStringLiteral("Perché9àèì") << true;
    }

    void passwordValida()
    {
        QFETCH(QString, password);
        QFETCH(bool, valida);
        QCOMPARE(ResolverGenerico::isPasswordValida(password), valida);
    }
};

// The seed of an empty municipality table, as the open starts it.
class SeedProva : public SeedComuni
{
public:
    // Static because the tests never hold the seed: the factory makes it inside the open and it
    // may be gone before the checks. The values outlive each test, so TestSeedComuni::init()
    // resets them.
    static inline int creati = 0;
    static inline bool lanciaAllAvvio = false;
    static inline QStringList risposte;
    RiferimentoListener ascolto;

    SeedProva() { ++creati; }
    void setListener(ProgressListener *l) override { ascolto = l; }
    // Either throws before any event is sent, or announces the work and arms the timer. A failed
    // start thus leaves no "Creazione comuni Italiani" in the listener's list.
    void setComuniBundleAsync() override
    {
        if (lanciaAllAvvio)
            throw EccezioneUtente(QStringLiteral("seme non avviabile"));
        ascolto->info(QStringLiteral("Creazione comuni Italiani"));
        setContinua(false);
        // Nothing is written yet. run() comes later from the event loop, so the open returns while
        // the table is still empty.
        inizializzaTimer(50);
    }

protected:
    void run() override
    {
        auto &r = ResolverGenerico::getInstance();
        // True only when this call started the transaction. If one was already open, its owner
        // must commit it, so the commit below is skipped.
        const bool mia = r.beginTransaction();
        r.eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES (?, 0, ?)"),
                            {QStringLiteral("1"), QStringLiteral("Aosta")});
        // Asks a question in the middle of the work and records the answer, so that a test can see
        // who replies when no user is involved.
        ascolto->richiedi(QStringLiteral("domanda?"), [](bool si) { risposte << (si ? QStringLiteral("si") : QStringLiteral("no")); });
        if (mia)
            r.commitTransazione();
        // Reported after the commit, so a listener that counts the rows at this point finds them.
        ascolto->completato();
        deleteLater(); // a started seed owns itself
    }
};

// Checks when an open starts the seed, how many are made and who destroys them. Each test sets its
// factory after init(), because avvio() clears it.
class TestSeedComuni : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        SupportoDB::svuota(ambiente.cartellaDati());
        SupportoDB::svuota(ambiente.cartellaInstallazione());
        avvio();
        // The counters belong to the class and survive from test to test; a leftover count would
        // break the checks on creati.
        SeedProva::creati = 0;
        SeedProva::lanciaAllAvvio = false;
        SeedProva::risposte.clear();
    }

    // The table is empty here too, but with no factory there is nothing to wait for, so the open
    // reports "completato" itself.
    void senzaSeedFinisceSubito()
    {
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Apertura del database"), QStringLiteral("completato")}));
    }

    // With an empty table the open hands its ending over to the seed: "completato" comes from
    // run() and not from the open.
    void tabellaVuotaAvviaIlSeedDopo()
    {
        Resolver::setFabbricaSeedComuni([] { return std::make_unique<SeedProva>(); });
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        // Back from the open before the rows are written.
        QCOMPARE(ascolto.eventi,
                 (QStringList{QStringLiteral("info:Apertura del database"), QStringLiteral("info:Creazione comuni Italiani")}));
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);

        // Turns the event loop until the count matches or the time runs out. Without a running
        // loop the seed's timer would never fire.
        QTRY_COMPARE(ascolto.conta(QStringLiteral("completato")), 1);
        // The seed's question got the answer "no", and the next check shows that no request was
        // recorded by the listener.
        QCOMPARE(SeedProva::risposte, QStringList{QStringLiteral("no")});
        QVERIFY(!ascolto.eventi.join(QLatin1Char('|')).contains(QStringLiteral("richiedi")));
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 1u);

        // Rows now: the next open ends at once and starts no seed.
        ascolto.eventi.clear();
        Resolver::inizializza(QString());
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Apertura del database"), QStringLiteral("completato")}));
        // Still 1 after two opens, as the second found one row in the table.
        QCOMPARE(SeedProva::creati, 1);
    }

    // An exception while starting the seed does not leave the open. It becomes a popup with its
    // message, then the open finishes as usual, so the application stays usable without the seed.
    void seedCheNonPartePopupPoiCompletato()
    {
        SeedProva::lanciaAllAvvio = true;
        Resolver::setFabbricaSeedComuni([] { return std::make_unique<SeedProva>(); });
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Apertura del database"),
                                              QStringLiteral("popupOk:seme non avviabile"), QStringLiteral("completato")}));
    }

    void seedMaiPartitoFinisceColResolver()
    {
        // QPointer turns null when its object is destroyed, so the test can follow the seed
        // without owning it.
        QPointer<SeedComuni> seme;
        // The factory refers to a local variable and must not be called once the test is over; the
        // next init() replaces it through avvio().
        Resolver::setFabbricaSeedComuni([&seme] {
            auto s = std::make_unique<SeedProva>();
            seme = s.get();
            return s;
        });
        Resolver::inizializza(QString());
        QVERIFY(seme); // its timer has not fired yet
        // The resolver ends (the app quits, a test resets it) first.
        ResolverGenerico::setInstance(std::make_unique<Resolver>());
        // A seed that has not run is still owned by the resolver and goes with it. Only run()
        // reaches deleteLater, so otherwise the timer would fire on a database that is gone.
        QVERIFY(seme.isNull());
    }

    void secondaAperturaDuranteIlSeed()
    {
        Resolver::setFabbricaSeedComuni([] { return std::make_unique<SeedProva>(); });
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        Resolver::inizializza(QString());
        QTRY_COMPARE(ascolto.conta(QStringLiteral("completato")), 1);
        // QTRY_COMPARE stops at the first match. The loop turns for another 120 ms, so that a late
        // second seed or a second "completato" would show in the counts below.
        QTest::qWait(120);
        // The pending seed serves both opens: no second seed is made.
        QCOMPARE(SeedProva::creati, 1);
        QCOMPARE(ascolto.conta(QStringLiteral("completato")), 1);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 1u);
    }
};

// The database file, its copies and the reference files.
class TestFileDatabase : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    QString bundle() const { return ambiente.cartellaInstallazione() + QStringLiteral("/bundle"); }

private slots:
    void init()
    {
        ambiente.azzera();
        SupportoDB::svuota(ambiente.cartellaDati());
        SupportoDB::svuota(ambiente.cartellaInstallazione());
        avvio();
    }

    // The folder alone decides the flag: it stays empty without a folder and becomes "1" with one,
    // whether or not a database lies inside.
    void copiaIniziale_data()
    {
        QTest::addColumn<bool>("cartella");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("bundleCopiato");
        QTest::addColumn<int>("comuni");
        QTest::newRow("nessuna cartella bundle") << false << false << QString() << 0;
        QTest::newRow("cartella bundle senza file") << true << false << QStringLiteral("1") << 0;
        QTest::newRow("database iniziale nel bundle") << true << true << QStringLiteral("1") << 2;
    }

    void copiaIniziale()
    {
        QFETCH(bool, cartella);
        QFETCH(bool, file);
        QFETCH(QString, bundleCopiato);
        QFETCH(int, comuni);
        if (cartella)
            QDir().mkpath(bundle());
        const QString spedito = bundle() + QStringLiteral("/orvan.sqlite");
        if (file) {
            // Keyed with the password used for the open below, so the copy can be read as it is.
            SupportoDB::creaDatabase(spedito, GeneratoreChiavi::chiave(PASSWORD),
                                     {QStringLiteral("CREATE TABLE comuni (id VARCHAR(50) PRIMARY KEY, ts BIGINT, citta VARCHAR(50), "
                                                     "cap VARCHAR(5), provincia VARCHAR(2), codicefiscale VARCHAR(4))"),
                                      QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Roma'), ('2', 0, 'Lodi')")});
        }
        const QByteArray speditoPrima = SupportoDB::leggiFile(spedito);

        Resolver::inizializza(PASSWORD);
        QCOMPARE(Preferenze::getPreferenzaString(DefinizioniCommon::BUNDLECOPIATO), bundleCopiato);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), quint32(comuni));
        QVERIFY(soloUtente(resolver().getFileDatabase()));
        // No temporary copy may be left beside the database.
        QVERIFY(!QFileInfo::exists(resolver().getFileDatabase() + QStringLiteral(".parziale")));
        if (file)
            QCOMPARE(SupportoDB::leggiFile(spedito), speditoPrima);

        // Deleted later: the shipped file is not taken again.
        QVERIFY(resolver().eliminaDatabase());
        // In the third row the count goes from 2 to 0 although the shipped file is still in its
        // folder.
        Resolver::inizializza(PASSWORD);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);
    }

    // Goes twice through copy, change and restore. Both creaFileOld and ripristinaOld leave the
    // database closed, so an open is needed before the next query.
    void copiaOldERipristino()
    {
        Resolver::inizializza(QString());
        resolver().eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta) VALUES ('1', 0, 'Pisa')"));
        QVERIFY(!resolver().isOldEsistente());

        QVERIFY(resolver().creaFileOld());
        QVERIFY(!resolver().isInizializzato());
        QVERIFY(resolver().isOldEsistente());
        QVERIFY(soloUtente(resolver().getFileOld()));
        // The copy is byte for byte, so it keeps the same key and opens with the same password.
        QCOMPARE(SupportoDB::leggiFile(resolver().getFileOld()), SupportoDB::leggiFile(resolver().getFileDatabase()));

        Resolver::inizializza(QString());
        // Makes the live data differ from the copy, so "Pisa" can only come back from the .old
        // file.
        resolver().eseguiQueryUpdate(QStringLiteral("DELETE FROM comuni"));
        QVERIFY(resolver().ripristinaOld());
        QVERIFY(!resolver().isInizializzato());
        // Restoring copies the .old file and does not move it, so the same copy can be restored
        // again.
        QVERIFY(resolver().isOldEsistente());
        Resolver::inizializza(QString());
        QCOMPARE(resolver().getValoriCampoQuery(QStringLiteral("SELECT citta FROM comuni")), QStringList{QStringLiteral("Pisa")});

        // The .old file is replaced by a later copy.
        resolver().eseguiQueryUpdate(QStringLiteral("DELETE FROM comuni"));
        QVERIFY(resolver().creaFileOld());
        Resolver::inizializza(QString());
        QVERIFY(resolver().ripristinaOld());
        Resolver::inizializza(QString());
        // The second copy was taken from an empty table. A count of 1 would mean that the first
        // copy was still in place.
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);
        const QStringList resti = QDir(ambiente.cartellaDati()).entryList({QStringLiteral("*.parziale")});
        QVERIFY(resti.isEmpty());
    }

    // The missing copy is noticed before anything is closed, so a refused restore leaves the
    // running connection alone.
    void ripristinoSenzaOldNonChiude()
    {
        Resolver::inizializza(QString());
        QVERIFY(!resolver().ripristinaOld());
        QVERIFY(resolver().isInizializzato());
    }

    // The copy works from the file on disk and needs no earlier open by the same resolver, only
    // that the file exists.
    void copiaOldPrimaDellApertura()
    {
        QVERIFY(!resolver().creaFileOld()); // nothing to copy yet
        Resolver::inizializza(QString());
        resolver().chiudiDatabase();
        // Only init() empties the folders, so the file made above is still there.
        avvio(); // a fresh resolver that never opened
        QVERIFY(resolver().creaFileOld());
        QVERIFY(resolver().isOldEsistente());
    }

    // A copy that cannot be put in place returns false, leaves the database bytes as they were and
    // cleans up its temporary file.
    void copiaFallitaLasciaTutto()
    {
        Resolver::inizializza(QString());
        resolver().chiudiDatabase();
        const QByteArray prima = SupportoDB::leggiFile(resolver().getFileDatabase());
        // The .old place is taken by a folder: the copy cannot go there.
        QDir().mkpath(resolver().getFileOld());
        QVERIFY(!resolver().creaFileOld());
        QCOMPARE(SupportoDB::leggiFile(resolver().getFileDatabase()), prima);
        QVERIFY(!QFileInfo::exists(resolver().getFileOld() + QStringLiteral(".parziale")));
    }

    void eliminazione()
    {
        // Any value other than 0 will do: it makes the reset by eliminaDatabase visible.
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 1700000000000.0);
        Resolver::inizializza(QString());
        QVERIFY(resolver().eliminaDatabase());
        QVERIFY(!resolver().isDataBaseEsistente());
        QVERIFY(!resolver().isInizializzato());
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::ULTIMA_SINCRONIZZAZIONE), QStringLiteral("0"));

        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 5);
        QVERIFY(!resolver().eliminaDatabase()); // already gone
        // The reset goes with a real deletion. With no file to delete the call returns false and
        // the 5 stays.
        QCOMPARE(Preferenze::getPreferenzaString(Definizioni::ULTIMA_SINCRONIZZAZIONE), QStringLiteral("5"));
    }

    // Names are relative to the installation folder. Each call gives a connection of its own,
    // read-only and independent of the main database.
    void databaseEsterno()
    {
        const QString file = ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/prova.sqlite");
        QDir().mkpath(QFileInfo(file).absolutePath());
        SupportoDB::creaDatabase(file, {},
                                 {QStringLiteral("CREATE TABLE voci (id VARCHAR(50), citta VARCHAR(50))"),
                                  QStringLiteral("INSERT INTO voci VALUES ('1', 'Trento')")});
        Resolver::inizializza(QString());

        auto prima = resolver().getConnectionEsterna(QStringLiteral("tabelle/prova.sqlite"));
        auto seconda = resolver().getConnectionEsterna(QStringLiteral("tabelle/prova.sqlite"));
        QVERIFY(prima.get() != seconda.get());
        // Must come before the query: the cast below is valid only if rows of this type are built
        // as ComuneProva.
        registraOggettiProva();
        const ListaOggetti lista =
            resolver().getListaQuerySync(QStringLiteral("SELECT * FROM voci WHERE id = ?"), Definizioni::COMUNE, prima.get(),
                                         {QStringLiteral("1")});
        QCOMPARE(lista.size(), 1);
        QCOMPARE(static_cast<ComuneProva *>(lista.first().get())->citta, QStringLiteral("Trento"));
        prima.reset();
        // Dropping the first connection must not close the second, which still reads its row.
        QCOMPARE(seconda->prepara(QStringLiteral("SELECT citta FROM voci")).passo(), true);

        // Written out instead of using messaggioDi because the SQLite code is wanted, not the
        // message. QFAIL is reached only if the write went through.
        try {
            seconda->esegui(QStringLiteral("DELETE FROM voci"));
            QFAIL("scrittura riuscita su un database di sola lettura");
        } catch (const ErroreDB &e) {
            QCOMPARE(e.getCodicePrimario(), SQLITE_READONLY);
        }
        QCOMPARE(messaggioDi([] { (void)resolver().getConnectionEsterna(QStringLiteral("tabelle/manca.sqlite")); }),
                 ResolverGenerico::ESTERNO_NON_ESISTENTE);
        // The app's own database is untouched by all this.
        QVERIFY(resolver().isInizializzato());
    }

    void databaseEsternoFuoriDalleTabelle_data()
    {
        // {dati} and {installazione} stand for the folders of the test, made
        // anew for each case; {nomeDati} is the data folder's own name.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("bersaglio"); // the file the name would reach, made real
        // Climbs out of the installation folder and down into the data folder, so it reaches its
        // target only when the two are siblings.
        QTest::newRow("risale alla cartella dati")
            << QStringLiteral("../{nomeDati}/orvan.sqlite") << QStringLiteral("{dati}/orvan.sqlite");
        // Starts with "tabelle/" but resolves to bundle/orvan.sqlite, so a check on the prefix
        // alone would let it pass.
        QTest::newRow("esce da tabelle dentro l'installazione")
            << QStringLiteral("tabelle/../bundle/orvan.sqlite") << QStringLiteral("{installazione}/bundle/orvan.sqlite");
        QTest::newRow("risale passando da una sottocartella")
            << QStringLiteral("tabelle/voci/../../prova.sqlite") << QStringLiteral("{installazione}/prova.sqlite");
        QTest::newRow("radice dell'installazione") << QStringLiteral("prova.sqlite") << QStringLiteral("{installazione}/prova.sqlite");
        QTest::newRow("percorso assoluto altrove") << QStringLiteral("{dati}/orvan.sqlite") << QStringLiteral("{dati}/orvan.sqlite");
        // Absolute names are refused even when they point to a file in the right folder.
        QTest::newRow("percorso assoluto dentro tabelle")
            << QStringLiteral("{installazione}/tabelle/prova.sqlite") << QStringLiteral("{installazione}/tabelle/prova.sqlite");
        QTest::newRow("la cartella delle tabelle stessa") << QStringLiteral("tabelle/.") << QStringLiteral("{installazione}/tabelle/prova.sqlite");
        QTest::newRow("nome vuoto") << QString() << QStringLiteral("{installazione}/tabelle/prova.sqlite");
    }

    void databaseEsternoFuoriDalleTabelle()
    {
        QFETCH(QString, nome);
        QFETCH(QString, bersaglio);
        // The folders are known only while the test runs, so the rows carry placeholders. The text
        // is taken by value because replace() changes it in place.
        const auto sostituisci = [this](QString testo) {
            return testo.replace(QStringLiteral("{nomeDati}"), QFileInfo(ambiente.cartellaDati()).fileName())
                .replace(QStringLiteral("{dati}"), ambiente.cartellaDati())
                .replace(QStringLiteral("{installazione}"), ambiente.cartellaInstallazione());
        };
        nome = sostituisci(nome);
        bersaglio = sostituisci(bersaglio);
        // The open comes first, so a target that is the database itself already exists and is not
        // created over.
        Resolver::inizializza(QString());
        // The target must be real: a missing file has an error of its own, ESTERNO_NON_ESISTENTE,
        // and the test is to show that the name is what gets refused.
        if (!QFileInfo::exists(bersaglio)) {
            QDir().mkpath(QFileInfo(bersaglio).absolutePath());
            SupportoDB::creaDatabase(bersaglio, {}, {QStringLiteral("CREATE TABLE voci (id VARCHAR(50))")});
        }
        // The row that passes through tabelle/voci needs this folder, so that each step of its
        // path exists on disk.
        QDir().mkpath(ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/voci"));
        QCOMPARE(messaggioDi([&] { (void)resolver().getConnectionEsterna(nome); }), ResolverGenerico::ESTERNO_NON_VALIDO);
    }
};

// These Q_OBJECT classes are defined in a .cpp, so the moc output is included here, after the
// classes it refers to.
ORVAN_TEST(TestApertura)
ORVAN_TEST(TestSeedComuni)
ORVAN_TEST(TestFileDatabase)
#include "tst_connessione.moc"
