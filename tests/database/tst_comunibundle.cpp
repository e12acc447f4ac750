// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoDB.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "common/Definizioni.h"
#include "control/Comuni.h"
#include "objects/Comune.h"
#include "database/ComuniBundle.h"
#include "database/ErroriDatabase.h"
#include "database/Resolver.h"

#include <QElapsedTimer>
#include <QTest>

namespace {
// Checks how a new database gets its municipality list: once, whole or not at all, and in the
// order the rows are written. Most tests install the seed factory, open the database through the
// shared resolver and wait for completato, because the rows arrive only after inizializza has
// returned. The listener's events show the course of the run, while queries and the filtered list
// show what was stored. Each test begins with a reset environment and a new Resolver.
Resolver &resolver()
{
    return dynamic_cast<Resolver &>(ResolverGenerico::getInstance());
}

// Must run before the open that is meant to seed. It hands over a factory, not an object, so a
// later open can ask for a new ComuniBundle.
void installaSeed()
{
    Resolver::setFabbricaSeedComuni([] { return std::make_unique<ComuniBundle>(); });
}

QStringList valori(const QString &sql, const QVariantList &parametri = {})
{
    return resolver().getValoriCampoQuery(sql, parametri);
}

// The municipality list filtered by the text, each row as the list labels it.
QStringList filtrati(const QString &testo)
{
    // The filter fills a list shared through Comuni, so the load must come before getComuni. A row
    // with no cap is labelled with empty brackets, as in "Palau ()".
    Comuni::caricaComuni(testo);
    QStringList righe;
    for (const auto &c : Comuni::getComuni()->tipizzati<Comune>())
        righe << c->getCitta() + QStringLiteral(" (") + c->getCap() + QLatin1Char(')');
    return righe;
}

QStringList nomiFiltrati(const QString &testo)
{
    Comuni::caricaComuni(testo);
    QStringList nomi;
    for (const auto &c : Comuni::getComuni()->tipizzati<Comune>())
        nomi << c->getCitta();
    return nomi;
}
} // namespace

class TestComuniBundle : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        ResolverGenerico::setInstance(std::make_unique<Resolver>());
    }
    // Qt Test calls this after a failed test too, so the database is closed before the next init
    // resets the environment.
    void cleanup() { resolver().chiudiDatabase(); }

    void nuovoDatabaseSeminatoUnaVolta()
    {
        installaSeed();
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        QElapsedTimer t;
        t.start();
        Resolver::inizializza(QString());
        // No completato yet: inizializza returns with the seed announced but not run.
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Apertura del database"),
                                              QStringLiteral("info:Creazione comuni Italiani")}));
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);
        // The macro runs the event loop while it waits, which lets the seed do its work.
        QTRY_COMPARE_WITH_TIMEOUT(ascolto.conta(QStringLiteral("completato")), 1, 30000);
        // The timer started before the open, so this is a lower bound on the whole way from open
        // to completato.
        QVERIFY(t.elapsed() >= 50);
        QTest::qWait(150);
        QCOMPARE(ascolto.eventi.size(), 3); // one completato, nothing else

        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 9048u);
        // The same total as above, so every row carries ts 0.
        QCOMPARE(valori(QStringLiteral("SELECT count(*) FROM comuni WHERE ts = 0")), QStringList{QStringLiteral("9048")});
        QCOMPARE(valori(QStringLiteral("SELECT id || '|' || citta || '|' || cap || '|' || provincia || '|' || codicefiscale "
                                       "FROM comuni ORDER BY rowid LIMIT 1")),
                 QStringList{QStringLiteral("2800135031|Abano Terme|35031|PD|A001")});
        // In SQL a NULL joined with || makes the whole text NULL, so this also shows that a
        // missing cap is stored as an empty string.
        QCOMPARE(valori(QStringLiteral("SELECT id || '|' || citta || '|' || cap || '|' || provincia || '|' || codicefiscale "
                                       "FROM comuni ORDER BY rowid DESC LIMIT 1")),
                 QStringList{QStringLiteral("99999907|Sud Sudan||EE|Z907")});
        // Apostrophes stored once, as typed.
        QCOMPARE(valori(QStringLiteral("SELECT citta FROM comuni WHERE id = ?"), {QStringLiteral("99999734")}),
                 QStringList{QStringLiteral("Palau")});
        // The bound parameter needs no doubled apostrophe. Had the seed stored "Vo''", the count
        // would be 0.
        QCOMPARE(valori(QStringLiteral("SELECT count(*) FROM comuni WHERE citta = ?"), {QStringLiteral("Vo'")}),
                 QStringList{QStringLiteral("1")});
        QVERIFY(!resolver().isTransazioneAperta());

        // With the table already full, the open reports completato before it returns, so no wait
        // is needed.
        ascolto.eventi.clear();
        Resolver::inizializza(QString());
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Apertura del database"), QStringLiteral("completato")}));
    }

    void secondaAperturaNonSeminaDueVolte()
    {
        installaSeed();
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        // The event loop does not run between the two opens, so the seed announced by the first is
        // still waiting when the second begins.
        Resolver::inizializza(QString());
        QTRY_COMPARE_WITH_TIMEOUT(ascolto.conta(QStringLiteral("completato")), 1, 30000);
        // The wait above stops at the first completato; this leaves time for a second one to show
        // up.
        QTest::qWait(150);
        QCOMPARE(ascolto.conta(QStringLiteral("completato")), 1);
        QCOMPARE(ascolto.conta(QStringLiteral("info:Creazione comuni Italiani")), 1);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 9048u);
    }

    void insertCheFallisceAnnullaTutto()
    {
        // A database with a trigger that refuses the last row.
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        // Opened once without installing the seed here, because the trigger needs the comuni table
        // to exist.
        Resolver::inizializza(QString());
        // ABORT undoes only the refused statement and leaves the transaction open, so the earlier
        // rows vanish only if the seed rolls back.
        resolver().eseguiQueryUpdate(QStringLiteral(
            "CREATE TRIGGER rifiuta BEFORE INSERT ON comuni WHEN NEW.id = '99999907' "
            "BEGIN SELECT RAISE(ABORT, 'riga rifiutata dalla prova'); END"));

        installaSeed();
        // Drops the events of the first open, so the counts and the list below belong to the
        // seeding run alone.
        ascolto.eventi.clear();
        {
            // The user reads Italian words; the engine's go to the trace.
            const Traccia traccia;
            Resolver::inizializza(QString());
            QTRY_COMPARE_WITH_TIMEOUT(ascolto.conta(QStringLiteral("completato")), 1, 30000);
            QVERIFY(Traccia::contiene(QStringLiteral("orvan.database"), QStringLiteral("riga rifiutata dalla prova")));
        }
        // The run ends with completato after a failure too, so whoever waits for it is not left
        // hanging.
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Apertura del database"),
                                              QStringLiteral("info:Creazione comuni Italiani"),
                                              QStringLiteral("popupOk:") + ErroriDatabase::ERRORE_DATABASE,
                                              QStringLiteral("completato")}));
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 0u);
        // SQLite does not nest transactions, so a successful begin shows that the failed run
        // closed its own. The rollback then ends this trial one.
        QVERIFY(resolver().beginTransaction()); // nothing left open
        resolver().rollbackTransazione();

        // Without the fault the next open seeds from the first row.
        resolver().eseguiQueryUpdate(QStringLiteral("DROP TRIGGER rifiuta"));
        // Without this the old completato would satisfy the wait below at once, before any row was
        // written.
        ascolto.eventi.clear();
        Resolver::inizializza(QString());
        QTRY_COMPARE_WITH_TIMEOUT(ascolto.conta(QStringLiteral("completato")), 1, 30000);
        QCOMPARE(resolver().getNumeroOggetti(Definizioni::TABELLACOMUNI), 9048u);
    }

    void senzaConnessione()
    {
        // A run with no open database says so in the user's words, then ends;
        // the resolver's own text goes to the trace.
        const Traccia traccia;
        ListenerRegistro ascolto;
        auto *seed = new ComuniBundle;
        seed->setListener(&ascolto);
        // Started directly, not by an open, so its reports go to the listener set on the seed
        // itself.
        seed->setComuniBundleAsync();
        QTRY_COMPARE(ascolto.conta(QStringLiteral("completato")), 1);
        // The start is announced before the missing connection is noticed, so the info line comes
        // first even here.
        QCOMPARE(ascolto.eventi, (QStringList{QStringLiteral("info:Creazione comuni Italiani"),
                                              QStringLiteral("popupOk:") + ErroriDatabase::DATABASE_CHIUSO,
                                              QStringLiteral("completato")}));
        QVERIFY(Traccia::contiene(QStringLiteral("orvan.database"), ResolverGenerico::NON_INIZIALIZZATO));
    }

    void ordineDiScrittura_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("attesi");
        // A sort by character would turn these round, since the apostrophe comes before the letter
        // i.
        QTest::newRow("Capo d") << "Capo d" << QStringList{"Capo di Ponte (25044)", "Capo d'Orlando (98071)"};
        // The names are equal, so only the row order can decide; a sort by cap would put 22010
        // first.
        QTest::newRow("Livo: TN prima di CO") << "Livo" << QStringList{"Livo (38020)", "Livo (22010)"};
        // The state has no cap, and an empty text would come first if the cap broke the tie.
        QTest::newRow("Palau: il comune prima dello stato") << "Palau" << QStringList{"Palau (07020)", "Palau ()"};
    }
    void ordineDiScrittura()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, attesi);
        installaSeed();
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        QTRY_COMPARE_WITH_TIMEOUT(ascolto.conta(QStringLiteral("completato")), 1, 30000);
        const QStringList trovati = filtrati(testo);
        // Checked first so that a short result fails with the names found printed.
        QVERIFY2(trovati.size() >= attesi.size(), qPrintable(trovati.join(u'|')));
        // Only the leading rows are compared, as the filter may find more names than the expected
        // ones.
        QCOMPARE(trovati.mid(0, attesi.size()), attesi);
    }

    void nomiNellOrdineDelleRighe_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("attesi");
        // A sort by character would put Farra d'Isonzo second, ahead of Farra di Soligo.
        QTest::newRow("Farra") << "Farra" << QStringList{"Farra d'Alpago", "Farra di Soligo", "Farra d'Isonzo"};
    }
    void nomiNellOrdineDelleRighe()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, attesi);
        installaSeed();
        ListenerRegistro ascolto;
        resolver().setListener(&ascolto);
        Resolver::inizializza(QString());
        QTRY_COMPARE_WITH_TIMEOUT(ascolto.conta(QStringLiteral("completato")), 1, 30000);
        // Here the whole list must match, so an extra name found by the filter also fails.
        QCOMPARE(nomiFiltrati(testo), attesi);
        if (testo == QLatin1String("Farra")) {
            // A list that holds both shows Nardò before Nardodipace, as written.
            const QStringList nard = nomiFiltrati(QStringLiteral("Nard"));
            // indexOf gives -1 for a missing name, which would pass the order check below, so its
            // presence is checked first.
            QVERIFY(nard.indexOf(QStringLiteral("Nardò")) >= 0);
            // A plain sort by character code would give the opposite order, because ò comes after
            // o.
            QVERIFY(nard.indexOf(QStringLiteral("Nardò")) < nard.indexOf(QStringLiteral("Nardodipace")));
        }
    }
};

ORVAN_TEST(TestComuniBundle)
#include "tst_comunibundle.moc"
