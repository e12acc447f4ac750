// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "common/HelperXML.h"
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

using Azione = std::function<void()>;
// Lets a row carry the action itself, so one test body can run very different operations and look
// for their trace.
Q_DECLARE_METATYPE(Azione)

// Each area's trace can be switched on or off alone, and is on by default.
class TestLog : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }
    // Filter rules belong to the whole process, not to one test. Clearing them after every row, a
    // failed one included, keeps one area's switches from reaching the next row.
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
                   // The file inside makes "occupata" a folder with content, so the copy is asked
                   // to replace something it cannot, even with substitution allowed.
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
        QTest::newRow("xml non valido")
            << QStringLiteral("orvan.xml") << Azione([] {
                   // The parser also fills `errore`, but the row looks only at what reaches the
                   // trace.
                   QString errore;
                   (void)HelperXML::parseSicuro(QStringLiteral("<a><b></a>"), &errore);
               })
            << QStringLiteral("XML non valido alla riga 1");
        QTest::newRow("dati del dispositivo")
            << QStringLiteral("orvan.interfaccia") << Azione([] { Properties::traceAll(); }) << QStringLiteral("DPI: ");
    }

    // Runs the same action three times: with the default rules, with only its own area on, and
    // with only its own area off. The action must therefore be repeatable; the copy row, for
    // example, makes a new temporary folder at each call.
    void unaAreaDaSola()
    {
        QFETCH(QString, categoria);
        QFETCH(Azione, azione);
        QFETCH(QString, testo);
        {
            const Traccia traccia;
            azione();
            QVERIFY2(Traccia::contiene(categoria, testo), "traced by default");
        }
        // Later rules win over earlier ones, so the general rule has to come first. For
        // "orvan.xml" the text is "orvan.*.debug=false" followed by "orvan.xml.debug=true"; in the
        // opposite order the area would be silent as well.
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.*.debug=false\n") + categoria + QStringLiteral(".debug=true"));
        {
            const Traccia traccia;
            azione();
            QVERIFY(Traccia::contiene(categoria, testo));
        }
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
        // Only the debug level is off by default, so a warning from this area still gets through.
        QVERIFY(logInvioStatistiche().isWarningEnabled());
        // The star at the end covers each category whose name starts with "orvan.statistiche", so
        // one rule switches on both the general area and the requests.
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.statistiche*.debug=true"));
        QVERIFY(logInvioStatistiche().isDebugEnabled());
        QVERIFY(logStatistiche().isDebugEnabled());
    }
};

ORVAN_TEST(TestLog)
#include "tst_log.moc"
