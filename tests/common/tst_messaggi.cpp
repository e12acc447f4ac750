// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "M.h"
#include "common/HelperFile.h"
#include "common/HelperXML.h"
#include "database/ErroreDB.h"
#include "database/ErroriDatabase.h"
#include "database/ResolverGenerico.h"
#include "eccezioni/GestoreEccezioni.h"
#include "listeners/RiferimentoListener.h"
#include "views/common/PopUpOk.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>

namespace {
// A translating table, as another language would install.
class MInglese : public M
{
protected:
    // Fills in two entries only. Any other text, such as `M::O`, is missing from this table, and
    // tabellaTradotta relies on that gap.
    void inizializza() override
    {
        h.insert(LINGUA, EN);
        h.insert(DATA_NULLA, QStringLiteral("Null date"));
    }
};

class ListenerRegistra : public ProgressListener
{
public:
    QStringList eventi;
    void completato() override { eventi << QStringLiteral("completato"); }
    void errore(const EccezioneUtente &e) override { eventi << QStringLiteral("errore:") + e.getMessage(); }
    void percentuale(quint32 v) override { eventi << QStringLiteral("percentuale:") + QString::number(v); }
    void info(const QString &t) override { eventi << QStringLiteral("info:") + t; }
    void popupOk(const QString &t) override { eventi << QStringLiteral("popupOk:") + t; }
    void richiedi(const QString &d, Risposta r) override
    {
        // Records the question first and then answers no at once, inside the call, so a caller
        // gets its reply before richiedi returns.
        eventi << QStringLiteral("richiedi:") + d;
        r(false);
    }
    void setDati(const QVariant &) override { eventi << QStringLiteral("setDati"); }
};
} // namespace

class TestMessaggi : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void chiaveRestituita_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("costante") << M::DATA_NULLA;
        QTest::newRow("testo qualsiasi") << QStringLiteral("Un testo che non è una costante");
        QTest::newRow("vuoto") << QString();
        QTest::newRow("lingua") << M::LINGUA;
    }
    // With the Italian table a text is its own key: it comes back unchanged, even when it is no
    // known constant, and nothing is traced as untranslated. On failure the traced lines are
    // printed, joined by a bar.
    void chiaveRestituita()
    {
        QFETCH(QString, chiave);
        Traccia traccia;
        QCOMPARE(M::m(chiave), chiave);
        QVERIFY2(traccia.righe().isEmpty(), qPrintable(traccia.righe().join(u'|')));
    }

    // Read with the "lingua" row above, which expects the key itself back, this fixes the value of
    // the constant `LINGUA` as "IT".
    void linguaItaliana()
    {
        QCOMPARE(M::m(M::LINGUA), QStringLiteral("IT"));
    }

    void tabellaTradotta()
    {
        // The table is handed over through a unique_ptr, so M owns it from here on, and the
        // lookups below go through it.
        M::setInstance(std::make_unique<MInglese>());
        Traccia traccia;
        QCOMPARE(M::m(M::DATA_NULLA), QStringLiteral("Null date"));
        QCOMPARE(M::m(M::LINGUA), QStringLiteral("EN"));
        QVERIFY(traccia.righe().isEmpty());
        // A text the translation lacks is shown as it is and traced.
        QCOMPARE(M::m(M::O), QStringLiteral("o"));
        // The trace was still empty after the two translated texts, so this exact list shows that
        // the missing one left a single line.
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("STRINGA NON TRADOTTA: o")});
    }

    void testiAccentati()
    {
        // The accented letters are compared as literals, so a source file saved or read in the
        // wrong encoding would show up here.
        QCOMPARE(M::LUNEDI, QStringLiteral("Lunedì"));
        QCOMPARE(M::m(M::BACKUP_FILE_RIPRISTINATO_NON_TROVATO), QStringLiteral("Il file ripristinato non è stato trovato"));
        // The trailing blank is part of the constant, and trimming it would break this check.
        QVERIFY(M::GESTOREDRIVE_ERRORE_SCRITTURA_FILE.endsWith(QLatin1Char(' ')));
    }

    void listenerVuotoTraccia()
    {
        Traccia traccia;
        auto &v = ProgressListenerVuoto::istanza();
        bool risposto = false;
        v.completato();
        v.errore(EccezioneUtente(QStringLiteral("Guasto")));
        v.percentuale(40);
        v.info(QStringLiteral("Passo"));
        v.popupOk(QStringLiteral("Avviso"));
        v.richiedi(QStringLiteral("Procedo?"), [&](bool) { risposto = true; });
        v.setDati(QVariant(3));
        // Seven calls leave five lines: completato and setDati trace nothing. The percentage is
        // written with its sign, so 40 becomes "40%", and the question is traced although its
        // callback is not called.
        QCOMPARE(traccia.righe(), (QStringList{"Guasto", "40%", "Passo", "Avviso", "Procedo?"}));
        QVERIFY(!risposto); // never answers
    }

    void riferimentoSopravviveAlListener()
    {
        RiferimentoListener rif;
        {
            ListenerRegistra l;
            // The reference is declared outside the block and the listener inside it, so the
            // listener is destroyed first. That is the order under test.
            rif = RiferimentoListener(&l);
            QVERIFY(rif.isVivo());
            rif->info(QStringLiteral("a"));
            QCOMPARE(l.eventi, QStringList{QStringLiteral("info:a")});
        }
        // The listener is gone: reports fall to the no-op listener, nothing crashes.
        QVERIFY(!rif.isVivo());
        // get() returns a reference, so the addresses are compared to prove that it is the shared
        // no-op object itself. The cast is needed because QCOMPARE wants both sides to have the
        // same type.
        QCOMPARE(&rif.get(), static_cast<ProgressListener *>(&ProgressListenerVuoto::istanza()));
        rif->completato();
        rif->errore(EccezioneUtente(QStringLiteral("tardi")));
    }

    // A reference built with nothing and one built from a null pointer behave alike: neither is
    // alive, and get() can still be called on the first one because it falls back to the no-op
    // listener.
    void riferimentoNulloEVuoto()
    {
        RiferimentoListener nessuno;
        QVERIFY(!nessuno.isVivo());
        QCOMPARE(&nessuno.get(), static_cast<ProgressListener *>(&ProgressListenerVuoto::istanza()));
        RiferimentoListener nullo(nullptr);
        QVERIFY(!nullo.isVivo());
    }

    void eccezioneUtente()
    {
        const EccezioneUtente e(QStringLiteral("Errore di eliminazione dalla tabella pratiche"), 7);
        QCOMPARE(e.getMessage(), QStringLiteral("Errore di eliminazione dalla tabella pratiche"));
        QCOMPARE(e.getErrorID(), 7);
        // what() carries the message as UTF-8 bytes, and da() reads a standard exception's bytes
        // the same way, so "città" keeps its accent in that direction too.
        QCOMPARE(QString::fromUtf8(e.what()), e.getMessage());
        // An error built without arguments has an empty message and the id 0.
        const EccezioneUtente vuota;
        QCOMPARE(vuota.getMessage(), QString());
        QCOMPARE(vuota.getErrorID(), 0);
        QCOMPARE(EccezioneUtente::da(std::runtime_error("città")).getMessage(), QStringLiteral("città"));
    }

    void gestoreGuiMostraEtraccia()
    {
        Traccia traccia;
        // The spy must exist before the error is handled, since it counts only signals sent after
        // it connects. One error has to give exactly one change of the box.
        QSignalSpy cambiato(&PopUpOk::getInstance(), &PopUpOk::cambiato);
        QVERIFY(cambiato.isValid());
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Salvataggio non riuscito")));
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Salvataggio non riuscito"));
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("Salvataggio non riuscito")});
        QCOMPARE(cambiato.count(), 1);
    }

    void gestoreGuiMessaggioVuoto()
    {
        // An error without text still opens the box, so the user is not left without a sign that
        // something failed.
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente());
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(PopUpOk::getInstance().getTesto(), QString());
    }

    void gestoreGuiUsaLAvvisoInstallato()
    {
        // The core shows nothing itself: what the frame installed gets the
        // message and the container.
        QString testo;
        QObject *ricevuto = nullptr;
        // Installing a notice takes the place of the one in use, which is why the box must stay
        // closed below. The lambda writes to locals by reference, so it can be called only while
        // this function is running.
        GestoreEccezioni::setAvviso([&](const QString &t, QObject *c) {
            testo = t;
            ricevuto = c;
        });
        QObject contenitore;
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Dati non validi")), &contenitore);
        QCOMPARE(testo, QStringLiteral("Dati non validi"));
        // The container given to gestisciEccezioneGui reaches the notice as the same pointer;
        // `ricevuto` starts as null, so a lost argument would be seen.
        QCOMPARE(ricevuto, &contenitore);
        QVERIFY(!PopUpOk::getInstance().isAperto());

        // None installed: the message only reaches the trace.
        GestoreEccezioni::setAvviso({});
        Traccia traccia;
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Senza avviso")));
        QVERIFY(!PopUpOk::getInstance().isAperto());
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("Senza avviso")});
    }

    void gestoreNascostoSoloTraccia()
    {
        Traccia traccia;
        // This call leaves the same trace as the GUI variant but opens no box.
        GestoreEccezioni::gestisciEccezioneNascosta(EccezioneUtente(QStringLiteral("Dettaglio interno")));
        QVERIFY(!PopUpOk::getInstance().isAperto());
        QCOMPARE(traccia.righe(), QStringList{QStringLiteral("Dettaglio interno")});
    }

    void popUpInCoda()
    {
        // A second box waits and keeps its own text; it never relabels the first.
        PopUpOk::show(QStringLiteral("primo"));
        PopUpOk::show(QStringLiteral("secondo"));
        auto &p = PopUpOk::getInstance();
        QCOMPARE(p.getTesto(), QStringLiteral("primo"));
        // The box on screen is counted with the one behind it, so two calls to show() give 2.
        // Closing the first brings up the second, in the order they were asked for.
        QCOMPARE(p.inAttesa(), 2);
        p.chiudi();
        QCOMPARE(p.getTesto(), QStringLiteral("secondo"));
        p.chiudi();
        QVERIFY(!p.isAperto());
        p.chiudi(); // nothing open: nothing happens
        QVERIFY(!p.isAperto());
    }

    void proteggiFerma_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("errore nostro") << 0;
        QTest::newRow("errore di libreria") << 1;
        QTest::newRow("oggetto non standard") << 2;
    }
    // The guard has to stop three kinds of throw: the program's own error, a standard exception,
    // and an int, which derives from no exception class and can be caught only by its own type or
    // by a catch-all.
    void proteggiFerma()
    {
        QFETCH(int, caso);
        const bool ok = GestoreEccezioni::proteggi([caso] {
            if (caso == 0)
                throw EccezioneUtente(QStringLiteral("x"));
            if (caso == 1)
                throw std::out_of_range("y");
            throw 42;
        });
        QVERIFY(!ok);
        // A function that ends normally gives true, also right after a failure was stopped.
        QVERIFY(GestoreEccezioni::proteggi([] {}));
    }
};

ORVAN_TEST(TestMessaggi)

using Guasto = std::function<void(const QString &cartella)>;
// A row's failure takes the data folder as an argument because the _data function runs before
// init() prepares the row, so the path is better asked for when the row is run.
Q_DECLARE_METATYPE(Guasto)

// What a message box shows of a failure: Italian words that say what
// happened and what to do; the failure's own words (the resolver's, the
// engine's, Qt's, the system's) reach only the trace.
class TestTestiPerUtente : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }
    // mostrato installs a notice that refers to a local list. cleanup() runs after every row, even
    // when a check fails and leaves early, so the notice is removed before anything can call it
    // with the list gone.
    void cleanup() { GestoreEccezioni::setAvviso({}); }

    void mostrato_data()
    {
        QTest::addColumn<Guasto>("guasto");
        QTest::addColumn<QString>("mostrato");
        QTest::addColumn<QString>("categoria"); // where the failure's own words go
        QTest::addColumn<QString>("dettaglio");
        QTest::newRow("errore nostro: mostrato com'è")
            << Guasto([](const QString &) { throw EccezioneUtente(QStringLiteral("Occorre assegnare un numero alla pratica")); })
            << "Occorre assegnare un numero alla pratica" << "orvan.eccezioni" << "Occorre assegnare un numero alla pratica";
        QTest::newRow("database chiuso")
            << Guasto([](const QString &) { ResolverGenerico::getInstance().getConnection(); })
            << ErroriDatabase::DATABASE_CHIUSO << "orvan.eccezioni" << ResolverGenerico::NON_INIZIALIZZATO;
        // A full disk has a text of its own because the user can do something about it; the
        // engine's English words go to the trace.
        QTest::newRow("spazio esaurito")
            << Guasto([](const QString &) { throw ErroreDB(SQLITE_FULL, QStringLiteral("database or disk is full")); })
            << ErroriDatabase::SPAZIO_ESAURITO << "orvan.eccezioni" << "database or disk is full";
        QTest::newRow("altro errore del motore")
            << Guasto([](const QString &) {
                   // A more specific engine code without its own text falls back to the general
                   // database message, so the names of table and column are not shown in the box.
                   throw ErroreDB(SQLITE_CONSTRAINT_NOTNULL, QStringLiteral("NOT NULL constraint failed: pratiche.id"));
               })
            << ErroriDatabase::ERRORE_DATABASE << "orvan.eccezioni" << "NOT NULL constraint failed";
        QTest::newRow("errore di libreria")
            << Guasto([](const QString &) { throw std::out_of_range("vector::_M_range_check"); })
            << GestoreEccezioni::ERRORE_IMPREVISTO << "orvan.eccezioni" << "vector::_M_range_check";
        QTest::newRow("oggetto non standard") << Guasto([](const QString &) { throw 42; })
                                              << GestoreEccezioni::ERRORE_IMPREVISTO << "orvan.eccezioni" << "";
        QTest::newRow("file non scrivibile")
            << Guasto([](const QString &c) {
                   // Its folder is a file.
                   Ambiente::scriviFile(c + QStringLiteral("/occupato"), "x");
                   // The box names only the file, "copia.xml", while the trace keeps the path that
                   // leads to it.
                   HelperFile::scriviByteSuFile(c + QStringLiteral("/occupato/copia.xml"), "<a/>");
               })
            << HelperFile::ERRORE_SCRITTURA + "copia.xml" << "orvan.file" << "/occupato/copia.xml";
        QTest::newRow("file non leggibile")
            << Guasto([](const QString &c) { (void)HelperXML::getXMLdaFileSincrono(c + QStringLiteral("/manca.xml")); })
            << HelperFile::ERRORE_LETTURA + "manca.xml" << "orvan.file" << "/manca.xml";
        QTest::newRow("file XML danneggiato")
            << Guasto([](const QString &c) {
                   (void)HelperXML::getXMLdaFileSincrono(Ambiente::scriviFile(c + QStringLiteral("/rotto.xml"), "<a>\n<b></a>"));
               })
            << M::ERRORE_XML_CORROTTO + ": " + HelperXML::ERRORE_SINTASSI.arg(2).arg(7) << "orvan.xml"
            << "Opening and ending tag mismatch";
    }
    void mostrato()
    {
        QFETCH(Guasto, guasto);
        QFETCH(QString, mostrato);
        QFETCH(QString, categoria);
        QFETCH(QString, dettaglio);
        // The notices are gathered in a list rather than a single string, so a failure announced
        // twice would not pass as one announced once.
        QStringList avvisi;
        GestoreEccezioni::setAvviso([&](const QString &testo, QObject *) { avvisi << testo; });
        const QString cartella = ambiente.cartellaDati();
        {
            const Traccia traccia;
            // proteggiGui stops the failure, reports it and returns false; nothing may escape from
            // it, whatever type was thrown.
            QVERIFY(!GestoreEccezioni::proteggiGui([&] { guasto(cartella); }));
            QCOMPARE(avvisi, QStringList{mostrato});
            // When the expected words are missing, the message prints all the traced lines, so the
            // category they really went to can be read from the test output.
            QVERIFY2(Traccia::contiene(categoria, dettaglio), qPrintable(Traccia::righe().join(u'|')));
        }
    }
};

// Each of the two test classes has its own ORVAN_TEST line, but the single moc include below
// covers both.
ORVAN_TEST(TestTestiPerUtente)
#include "tst_messaggi.moc"
