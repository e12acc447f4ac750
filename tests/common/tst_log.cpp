// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Log.h"
#include "database/FileDatabase.h"
#include "eccezioni/EccezioneUtente.h"
#include "eccezioni/GestoreEccezioni.h"
#include "listeners/ProgressListenerVuoto.h"
#include "properties/Properties.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
// Checks that each trace area writes under its own logging category and that its debug output can
// be switched by itself. Traccia takes over the Qt message handler while it lives and keeps each
// message as a Riga; a test runs the action of its data row inside such a scope, then searches the
// lines. The filter rules and the list of lines are both shared by the whole process, so cleanup
// resets the former after each test and each new Traccia empties the latter.
struct Riga
{
    QString categoria;
    QString testo;
};

// Every trace line written while it lives, with its category.
class Traccia
{
public:
    // qInstallMessageHandler returns the handler it replaces; the destructor puts that one back,
    // so nested scopes must end in reverse order.
    Traccia() { m_precedente = qInstallMessageHandler(&Traccia::gestore); righe().clear(); }
    ~Traccia() { qInstallMessageHandler(m_precedente); }
    static QList<Riga> &righe()
    {
        // Static because a Qt message handler is a plain function pointer and has no object to
        // write into.
        static QList<Riga> r;
        return r;
    }
    [[nodiscard]] static bool contiene(const QString &categoria, const QString &testo)
    {
        // The category must be equal but the text only contained, since some rows give just the
        // fixed start of a message.
        for (const Riga &r : righe())
            if (r.categoria == categoria && r.testo.contains(testo))
                return true;
        return false;
    }

private:
    static void gestore(QtMsgType, const QMessageLogContext &contesto, const QString &testo)
    {
        righe().append(Riga{QString::fromLatin1(contesto.category), testo});
    }
    QtMessageHandler m_precedente;
};
} // namespace

using Azione = std::function<void()>;
// Lets QTest columns and QFETCH carry a std::function, which they pass around by its metatype.
Q_DECLARE_METATYPE(Azione)

// Each area's trace can be switched on or off alone, and is on by default.
class TestLog : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void unaAreaDaSola_data()
    {
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<Azione>("azione");
        QTest::addColumn<QString>("testo");
        QTest::newRow("database: copia non riuscita")
            << QStringLiteral("orvan.database")
            << Azione([] {
                   // A folder that is not empty cannot be replaced by the copy.
                   const QTemporaryDir cartella;
                   const QString origine = Ambiente::scriviFile(cartella.filePath(QStringLiteral("a.db")), "a");
                   Ambiente::scriviFile(cartella.filePath(QStringLiteral("occupata/b.db")), "b");
                   FileDatabase::copia(origine, cartella.filePath(QStringLiteral("occupata")), FileDatabase::Sostituzione::Si);
               })
            << QStringLiteral("DATABASE: copia non riuscita verso ");
        QTest::newRow("errore nascosto")
            << QStringLiteral("orvan.eccezioni")
            << Azione([] { GestoreEccezioni::gestisciEccezioneNascosta(EccezioneUtente(QStringLiteral("nascosto"))); })
            << QStringLiteral("nascosto");
        QTest::newRow("avanzamento senza schermata")
            << QStringLiteral("orvan.avanzamento")
            << Azione([] { ProgressListenerVuoto::istanza().info(QStringLiteral("passo 3")); }) << QStringLiteral("passo 3");
        QTest::newRow("dati del dispositivo")
            << QStringLiteral("orvan.interfaccia") << Azione([] { Properties::traceAll(); }) << QStringLiteral("DPI: ");
    }

    void unaAreaDaSola()
    {
        QFETCH(QString, categoria);
        QFETCH(Azione, azione);
        QFETCH(QString, testo);
        {
            // Each phase has its own block, so its search sees only lines from its own run of the
            // action.
            const Traccia traccia;
            azione();
            QVERIFY2(Traccia::contiene(categoria, testo), "traced by default");
        }
        // Later rules win over earlier ones: the first line silences every area, the second turns
        // this one back on. Swapped, the area would stay silent.
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.*.debug=false\n") + categoria + QStringLiteral(".debug=true"));
        {
            const Traccia traccia;
            azione();
            QVERIFY(Traccia::contiene(categoria, testo));
        }
        // The mirror case: every area is on but this one, so its line must be missing.
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.*.debug=true\n") + categoria + QStringLiteral(".debug=false"));
        {
            const Traccia traccia;
            azione();
            QVERIFY(!Traccia::contiene(categoria, testo));
        }
    }

    void invioStatisticheSpentoDiNorma()
    {
        // The tracker's requests print only when asked for, as before.
        QVERIFY(!logInvioStatistiche().isDebugEnabled());
        QVERIFY(logInvioStatistiche().isWarningEnabled());
        // The trailing * matches any category name that begins this way, so one rule can cover
        // several areas.
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.statistiche*.debug=true"));
        QVERIFY(logInvioStatistiche().isDebugEnabled());
        QVERIFY(logStatistiche().isDebugEnabled());
    }
};

ORVAN_TEST(TestLog)
#include "tst_log.moc"
