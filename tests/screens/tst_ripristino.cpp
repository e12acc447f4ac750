// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/SupportoViste.h"
#include "SupportoSchermate.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "common/Definizioni.h"
#include "common/DefinizioniCommon.h"
#include "common/Preferenze.h"
#include "database/AggiornamentoGenerico.h"
#include "database/ErroriDatabase.h"
#include "database/Resolver.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/database/AggiornamentoView.h"
#include "views/database/RipristinoView.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {
ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// Both paths are asked of the resolver at each call and never kept, so the tests look at the files
// the resolver itself names.
QString fileDatabase()
{
    return resolver().getFileDatabase();
}

QString fileOld()
{
    return resolver().getFileOld();
}

// Shown after the first press of a button, when two more are needed; ANCORA_1 follows the second
// press and differs in the singular "volta". The third press has no text of this kind, because it
// runs the action.
const QString ANCORA_2 = QStringLiteral("Per sicurezza, occorre premere il pulsante ancora 2 volte");
const QString ANCORA_1 = QStringLiteral("Per sicurezza, occorre premere il pulsante ancora 1 volta");
} // namespace

// The recovery screen on real files in the data folder.
class TestRipristino : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Made by mostra or by the test itself, never by init, so a test can put its files in place
    // before the screen looks at them.
    std::unique_ptr<Navigatore> nav;
    QByteArray database; // the bytes of the real database made in init

    // Gives null when the current view is of another type, which is how mostra notices that the
    // push did not end on this screen. The navigator must exist already.
    RipristinoView *schermata() const { return qobject_cast<RipristinoView *>(nav->getSchermataCorrente()); }

    void mostra()
    {
        nav = std::make_unique<Navigatore>();
        registraPerProva(*nav);
        nav->pushView(QStringLiteral("RipristinoView"));
        QVERIFY(schermata());
    }

    // Goes through the press methods and not the actions, so that the count of three is part of
    // what is tested. A character outside Latin-1 becomes 0 in toLatin1 and ends in the default
    // branch like any unknown letter.
    static void premi(RipristinoView *s, QChar pulsante)
    {
        switch (pulsante.toLatin1()) {
        case 'E': s->premiEliminaDatabase(); break;
        case 'R': s->premiAnnullaRipristino(); break;
        case 'P': s->premiEliminaPreferenze(); break;
        case 'A': s->premiAprile14(); break;
        default: QFAIL("pulsante sconosciuto");
        }
    }

private slots:
    // The database must be made after the data folder is reset, and its bytes are read before any
    // test touches it. Later comparisons with them show whether a file is the untouched database
    // or an exact copy of it.
    void init()
    {
        ambiente.azzera();
        HooksProva::installa();
        creaDatabasePredefinito();
        database = leggiFile(fileDatabase());
        QVERIFY(!database.isEmpty());
    }
    void cleanup()
    {
        nav.reset();
        // Objects handed to deleteLater wait for an event of their own; sending it here destroys
        // them now, before the next test resets the data folder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One letter per press, one message per press. In "EEPEEE" the two E count down to one more
    // press, P starts its own count at "2 volte", and the next E starts again at "2 volte" too:
    // the earlier two E are forgotten, and three new ones are needed to delete.
    void trePressioni_data()
    {
        QTest::addColumn<QString>("pressioni"); // E delete, R undo, P preferences
        QTest::addColumn<QStringList>("messaggi");
        QTest::newRow("tre di fila eliminano")
            << "EEE" << QStringList{ANCORA_2, ANCORA_1, RipristinoView::ELIMINATO};
        QTest::newRow("un altro pulsante fa ripartire il conto")
            << "EEPEEE" << QStringList{ANCORA_2, ANCORA_1, ANCORA_2, ANCORA_2, ANCORA_1, RipristinoView::ELIMINATO};
        // The third P deletes the preferences and clears the count, so the fourth is answered like
        // a first press and asks for two more.
        QTest::newRow("la quarta pressione è una prima")
            << "PPPP" << QStringList{ANCORA_2, ANCORA_1, RipristinoView::PREFERENZE_ELIMINATE, ANCORA_2};
    }
    void trePressioni()
    {
        QFETCH(QString, pressioni);
        QFETCH(QStringList, messaggi);
        mostra();
        QStringList visti;
        for (const QChar p : pressioni) {
            premi(schermata(), p);
            // Emptied after each press and gathered in order, so a message too many, or one that
            // comes a press early, makes the lists differ.
            visti << svuotaPopUp();
        }
        QCOMPARE(visti, messaggi);
    }

    // Looks at the file and the counter instead of the messages: two presses leave the database on
    // disk with a count of 2, the third removes it. After the action the type is -1 and the number
    // 0, meaning that no button is being counted.
    void soloLaTerzaAgisce()
    {
        mostra();
        schermata()->premiEliminaDatabase();
        schermata()->premiEliminaDatabase();
        QVERIFY(QFile::exists(fileDatabase()));
        QCOMPARE(schermata()->getNumeroClick(), 2);
        schermata()->premiEliminaDatabase();
        QVERIFY(!QFile::exists(fileDatabase()));
        QCOMPARE(schermata()->getTipoClick(), -1);
        QCOMPARE(schermata()->getNumeroClick(), 0);
    }

    // Each of the three buttons must follow the presence of its own file and of no other; the
    // mixed rows would show a button tied to the wrong one.
    void abilitazione_data()
    {
        QTest::addColumn<bool>("conDatabase");
        QTest::addColumn<bool>("conOld");
        QTest::addColumn<bool>("conAprile");
        QTest::newRow("solo il database") << true << false << false;
        QTest::newRow("nessun file") << false << false << false;
        QTest::newRow("tutti i file") << true << true << true;
        QTest::newRow("solo le copie") << false << true << true;
    }
    void abilitazione()
    {
        QFETCH(bool, conDatabase);
        QFETCH(bool, conOld);
        QFETCH(bool, conAprile);
        // init has already made the database, so the rows without it have to remove it, while the
        // other two files have to be written. Their content is arbitrary, since only their
        // existence matters here. All this comes before mostra, because the screen takes the
        // states when it is shown.
        if (!conDatabase)
            QVERIFY(QFile::remove(fileDatabase()));
        if (conOld)
            Ambiente::scriviFile(fileOld(), "old");
        if (conAprile)
            Ambiente::scriviFile(RipristinoView::getFileAprile14(), "aprile");
        mostra();
        QCOMPARE(schermata()->isEliminaAbilitato(), conDatabase);
        QCOMPARE(schermata()->isAnnullaAbilitato(), conOld);
        QCOMPARE(schermata()->isAprile14Abilitato(), conAprile);
        QVERIFY(RipristinoView::isPreferenzeAbilitato());
        // A disabled button does nothing, not even count.
        if (!conDatabase) {
            schermata()->premiEliminaDatabase();
            QVERIFY(!PopUpOk::getInstance().isAperto());
        }
        // The screen never disables a button again.
        QFile::remove(fileDatabase());
        // The results are ignored because in some rows these files were never there.
        QFile::remove(fileOld());
        QFile::remove(RipristinoView::getFileAprile14());
        // Activates the screen again with all three files gone. The states must still be those of
        // the first showing: in the row with every file, all three buttons stay enabled with
        // nothing behind them.
        schermata()->attivazione();
        QCOMPARE(schermata()->isEliminaAbilitato(), conDatabase);
        QCOMPARE(schermata()->isAnnullaAbilitato(), conOld);
        QCOMPARE(schermata()->isAprile14Abilitato(), conAprile);
    }

    // Calls the action directly, without the three presses. The old ".old" content must give way
    // to the exact bytes of the deleted database, so the last deletion can be undone.
    void eliminaDatabase()
    {
        Ambiente::scriviFile(fileOld(), "copia precedente");
        // Any value other than zero would do: it makes the reset to 0 visible. Reading back with a
        // default of -1 then tells a stored 0 from a key that was merely removed.
        Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, 1393752600000.0);
        Resolver::inizializza(QString()); // an open connection is closed first
        mostra();
        schermata()->eliminaDatabase();
        QCOMPARE(svuotaPopUp(), QStringList{RipristinoView::ELIMINATO});
        QVERIFY(!QFile::exists(fileDatabase()));
        QCOMPARE(leggiFile(fileOld()), database);
        QCOMPARE(Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, -1), 0.0);
        QVERIFY(!resolver().isInizializzato());
        // The button stays; the next deletion finds nothing and keeps ".old" as it is.
        QVERIFY(schermata()->isEliminaAbilitato());
        for (int i = 0; i < 3; ++i)
            schermata()->premiEliminaDatabase();
        // The first two of the three presses only ask for more, so the outcome of the deletion is
        // the last message.
        QCOMPARE(svuotaPopUp().constLast(), RipristinoView::ERRORE_ELIMINAZIONE);
        QCOMPARE(leggiFile(fileOld()), database);
    }

    // Without its ".old" copy the database is never deleted.
    void eliminaSenzaCopiaNonElimina()
    {
        // A folder that is not empty takes the place of the ".old" file, so the copy can neither
        // be written there nor easily clear the way. The deletion must then stop with an error,
        // leave the database byte for byte as it was and leave no partial copy behind.
        QDir().mkpath(fileOld() + QStringLiteral("/occupata"));
        mostra();
        schermata()->eliminaDatabase();
        QCOMPARE(svuotaPopUp(), QStringList{RipristinoView::ERRORE_ELIMINAZIONE});
        QCOMPARE(leggiFile(fileDatabase()), database);
        QVERIFY(!QFile::exists(fileDatabase() + QStringLiteral(".old.parziale")));
    }

    void annullaRipristino_data()
    {
        QTest::addColumn<bool>("conOld");
        QTest::newRow("con la copia .old") << true;
        QTest::newRow("senza copia .old") << false;
    }
    // The copies are plain text and not real databases, which is enough because the bytes are
    // compared and nothing opens the file again. The connection is opened first, since the restore
    // has to close it before the file under it is replaced. Without a copy the database must keep
    // its original bytes.
    void annullaRipristino()
    {
        QFETCH(bool, conOld);
        if (conOld)
            Ambiente::scriviFile(fileOld(), "copia di sicurezza");
        Resolver::inizializza(QString());
        mostra();
        schermata()->annullaRipristino();
        QCOMPARE(svuotaPopUp(),
                 QStringList{conOld ? RipristinoView::RIPRISTINATO : RipristinoView::ERRORE_RIPRISTINO});
        QCOMPARE(leggiFile(fileDatabase()), conOld ? QByteArray("copia di sicurezza") : database);
        if (conOld) {
            QCOMPARE(leggiFile(fileOld()), QByteArray("copia di sicurezza")); // stays in place
            QVERIFY(!resolver().isInizializzato());
        }
    }

    void eliminaPreferenze()
    {
        Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, QStringLiteral("192.168.1.10:8080"));
        mostra();
        schermata()->eliminaPreferenze();
        QCOMPARE(svuotaPopUp(), QStringList{RipristinoView::PREFERENZE_ELIMINATE});
        // Reads the file with a QSettings of its own, so that an absent key is not hidden by a
        // getter of Preferenze that returns a default.
        QSettings s(Preferenze::getFile(), QSettings::IniFormat);
        QVERIFY(!s.contains(Preferenze::INDIRIZZO_SERVER));
        // The start-up hooks write theirs again at once.
        QCOMPARE(s.value(QStringLiteral("PREFERENZE_INIZIALIZZATE")).toString(), QStringLiteral("1"));
        QCOMPARE(s.value(DefinizioniCommon::STATISTICHE_ATTIVE).toString(), QStringLiteral("1"));
    }

    // The database in use is saved to ".old" before the copy takes its place, whether or not an
    // older ".old" exists. With no database there is nothing to save, and the existing ".old" has
    // to survive.
    void aprile14_data()
    {
        QTest::addColumn<bool>("conDatabase");
        QTest::addColumn<bool>("conOld");
        QTest::newRow("database presente, .old sostituito") << true << true;
        QTest::newRow("database presente, senza .old") << true << false;
        QTest::newRow("senza database: .old intatto") << false << true;
    }
    void aprile14()
    {
        QFETCH(bool, conDatabase);
        QFETCH(bool, conOld);
        Ambiente::scriviFile(RipristinoView::getFileAprile14(), "copia del 23 aprile");
        if (conOld)
            Ambiente::scriviFile(fileOld(), "vecchio .old");
        if (conDatabase)
            Resolver::inizializza(QString());
        else
            QVERIFY(QFile::remove(fileDatabase()));
        mostra();
        // Taken before the action, which changes the files behind these two buttons. In the second
        // row ".old" comes into being and in the third the database does, yet the matching button
        // must stay disabled as it was.
        const bool prima[] = {schermata()->isEliminaAbilitato(), schermata()->isAnnullaAbilitato()};
        for (int i = 0; i < 3; ++i)
            schermata()->premiAprile14();
        QCOMPARE(svuotaPopUp(), (QStringList{ANCORA_2, ANCORA_1})); // and nothing after the action
        QVERIFY(!resolver().isInizializzato());
        QCOMPARE(leggiFile(fileDatabase()), QByteArray("copia del 23 aprile"));
        // The source is copied and not moved, so the same restore can be done again.
        QCOMPARE(leggiFile(RipristinoView::getFileAprile14()), QByteArray("copia del 23 aprile"));
        QCOMPARE(leggiFile(fileOld()), conDatabase ? database : QByteArray("vecchio .old"));
        QCOMPARE(schermata()->isEliminaAbilitato(), prima[0]);
        QCOMPARE(schermata()->isAnnullaAbilitato(), prima[1]);
    }

    // Builds its own navigator, because mostra pushes the recovery screen alone and there would be
    // no view underneath to go back to.
    void indietro()
    {
        nav = std::make_unique<Navigatore>();
        registraPerProva(*nav);
        nav->pushView(QStringLiteral("LoginView"));
        nav->pushView(QStringLiteral("RipristinoView"));
        schermata()->indietro();
        QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("LoginView")});
    }
};

namespace {
// Three versions after the current one; the second fails.
class AggiornamentoProva : public AggiornamentoGenerico
{
protected:
    // The base class fills in the ordinary upgrades first. The valid statements stand on both
    // sides of the invalid one, so the presence of prova3 tells whether the run went past the
    // failure.
    void setAggiornamenti(int v) override
    {
        AggiornamentoGenerico::setAggiornamenti(v);
        e(900001, v, QStringLiteral("CREATE TABLE prova1 (a)"));
        e(900002, v, QStringLiteral("ISTRUZIONE NON VALIDA"));
        e(900003, v, QStringLiteral("CREATE TABLE prova3 (a)"));
    }
};
} // namespace

// Tests the upgrade screen, which does its work as it is shown: whatever a test needs, from the
// database to the replaced upgrade list, must be ready before mostra. No database is made in init,
// so tests that do not create one see the screen with none open.
class TestAggiornamentoView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;

    AggiornamentoView *schermata() const { return qobject_cast<AggiornamentoView *>(nav->getSchermataCorrente()); }

    void mostra()
    {
        nav = std::make_unique<Navigatore>();
        registraPerProva(*nav);
        // The home view goes underneath so that continua has somewhere to return to.
        nav->pushView(QStringLiteral("OrvanHomeView"));
        nav->pushView(QStringLiteral("AggiornamentoView"));
        QVERIFY(schermata());
    }

private slots:
    void init()
    {
        ambiente.azzera();
        HooksProva::installa();
    }
    void cleanup()
    {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void domandaDopoIstruzioneFallita_data()
    {
        QTest::addColumn<bool>("prosegui");
        QTest::newRow("sì: prosegue con la prossima") << true;
        QTest::newRow("no: si ferma") << false;
    }
    void domandaDopoIstruzioneFallita()
    {
        QFETCH(bool, prosegui);
        creaDatabasePredefinito();
        Resolver::inizializza(QString());
        AggiornamentoGenerico::resetPerTest(); // the open filled the class-wide upgrade map
        // Put in place after the reset and before mostra, since showing the screen is what runs
        // the upgrades.
        AggiornamentoGenerico::setInstance(std::make_unique<AggiornamentoProva>());
        mostra();
        QCOMPARE(schermata()->getTitolo(), QStringLiteral("Aggiornamento dati"));
        auto &coda = CodaPopUpSiNo::getInstance();
        QVERIFY(coda.isAperto());
        QCOMPARE(coda.getTesto(), QStringLiteral("Errore durante l'aggiornamento, proseguo con il prossimo?"));
        // While the question is open the user cannot leave the screen; either answer enables the
        // button.
        QVERIFY(!schermata()->isContinuaAbilitato());
        // The log puts the newest line first, so the failure is looked for at the start of the
        // text.
        QVERIFY(schermata()->getMessaggi().startsWith(
            QStringLiteral("Errore durante l'elaborazione dell'istruzione: ISTRUZIONE NON VALIDA\n")));
        coda.rispondi(prosegui);
        QVERIFY(schermata()->isContinuaAbilitato());
        // On yes the statement after the failed one has run and its table exists; on no it was
        // never reached.
        QCOMPARE(ResolverGenerico::isTabellaEsistente(resolver().getConnection(), QStringLiteral("prova3")), prosegui);
        schermata()->continua();
        QCOMPARE(nav->getNomi(), QStringList{QStringLiteral("OrvanHomeView")});
    }

    void logDeiSediciPiuRecenti()
    {
        mostra();
        for (int i = 1; i <= 20; ++i)
            schermata()->info(QStringLiteral("riga %1").arg(i));
        const QStringList righe = schermata()->getMessaggi().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(righe.size(), 16);
        QCOMPARE(righe.first(), QStringLiteral("riga 20"));
        QCOMPARE(righe.last(), QStringLiteral("riga 5"));
    }

    // Shown with no database open, the log says what to do; the resolver's
    // own text goes to the trace.
    void databaseChiuso()
    {
        resolver().chiudiDatabase();
        // Must exist before mostra, so that the messages logged during the showing are captured.
        const Traccia traccia;
        mostra();
        QVERIFY2(schermata()->getMessaggi().startsWith(ErroriDatabase::DATABASE_CHIUSO + QLatin1Char('\n')),
                 qPrintable(schermata()->getMessaggi()));
        QVERIFY(schermata()->isContinuaAbilitato());
        QVERIFY(Traccia::contiene(QStringLiteral("orvan.database"), ResolverGenerico::NON_INIZIALIZZATO));
    }

    void erroreRiportato()
    {
        mostra();
        // Closes whatever the showing may have opened, so the text read below belongs to the error
        // reported here. The pop-up carries a general sentence, while the text of the exception
        // goes to the log.
        PopUpOk::getInstance().chiudi();
        schermata()->errore(EccezioneUtente(QStringLiteral("disco pieno")));
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Errore di aggiornamento"));
        QVERIFY(schermata()->isContinuaAbilitato());
        QVERIFY(schermata()->getMessaggi().startsWith(QStringLiteral("disco pieno\n")));
    }
};

ORVAN_TEST(TestRipristino)
ORVAN_TEST(TestAggiornamentoView)
#include "tst_ripristino.moc"
