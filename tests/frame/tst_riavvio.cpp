// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "control/Contatti.h"
#include "control/Notifier.h"
#include "control/PraticaUtil.h"
#include "control/Segugio.h"
#include "database/Resolver.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "properties/Colors.h"
#include "views/common/CalloutControl.h"
#include "views/common/ContattoSelector.h"
#include "views/common/PraticaSelector.h"
#include "views/contatti/Contatto.h"

#include <QFileInfo>
#include <QTest>
#include <functional>

namespace {
// What a run leaves in memory, and whether a fresh run shows none of it.
struct Residuo
{
    // Sets the state up through the same calls the program uses. It may hold checks of its own,
    // and a failing QCOMPARE leaves only the lambda, not the test.
    std::function<void()> lascia;
    // True when the state looks as it does in a fresh run. It has to be false right after lascia,
    // or the row would prove nothing.
    std::function<bool()> dimenticata;
};
} // namespace

// QTest carries the column values as metatypes, so the type is declared here, at global scope and
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Residuo)

// The restart of the end-to-end tests: what one run held in memory is gone,
// as in a new process; what it wrote to its files is still there.
class TestRiavvio : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Runs before each data row as well, so every row starts with an open database that holds one
    // client, Mario Rossi. The counts of 1 expected further down rest on this single record.
    void init()
    {
        ambiente.azzera();
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        Resolver::inizializza(QString());
        auto rossi = std::make_shared<Soggetto>();
        rossi->setCognome(QStringLiteral("Rossi"));
        rossi->setNome(QStringLiteral("Mario"));
        rossi->setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCLIENTE);
        rossi->salva();
    }

    void memoriaDimenticata_data()
    {
        QTest::addColumn<Residuo>("residuo");
        QTest::newRow("record da aprire di un selettore")
            << Residuo{[] { PraticaSelector::getInstance().setOggettoDaAprire(std::make_shared<Pratica>()); },
                       [] { return !PraticaSelector::getInstance().getOggettoDaAprire(); }};
        // Both flags must be back to false: a restart that cleared only one of them fails the row.
        QTest::newRow("scelta in corso dalla pratica")
            << Residuo{[] {
                           ContattoSelector::getInstance().setSeleziona(true);
                           ContattoSelector::setApertoDaPratica(true);
                       },
                       [] { return !ContattoSelector::getInstance().isSeleziona() && !ContattoSelector::isApertoDaPratica(); }};
        // COMUNE is the value a fresh run shows, so the row leaves a different one behind.
        QTest::newRow("campo del comune da scegliere")
            << Residuo{[] { Contatto::setComuneDaSelezionare(Contatto::LUOGO_NASCITA); },
                       [] { return Contatto::getComuneDaSelezionare() == Contatto::COMUNE; }};
        QTest::newRow("pratica in modifica")
            << Residuo{[] { PraticaUtil::setFasi(ListaDBObject::crea()); }, [] { return !PraticaUtil::getFasi(); }};
        QTest::newRow("mese dell'agenda")
            << Residuo{[] { Agenda::setDataAgenda(QDate(2014, 3, 1).startOfDay()); },
                       [] { return !Agenda::getDataAgenda().isValid(); }};
        // After the restart either no list at all or an empty one counts as forgotten.
        QTest::newRow("ultimo elenco dei contatti")
            << Residuo{[] { QCOMPARE(Contatti::getContatti(QString())->size(), 1); },
                       [] { return !Contatti::contatti() || Contatti::contatti()->size() == 0; }};
        QTest::newRow("risultati della ricerca")
            << Residuo{[] {
                           Segugio::cerca(QStringLiteral("Rossi"));
                           QCOMPARE(Segugio::getTutto()->size(), 1);
                       },
                       [] { return Segugio::getTutto()->size() == 0; }};
        // Blue is the colour of a fresh run, and pink only has to differ from it.
        QTest::newRow("colori del tema")
            << Residuo{[] { Colors::setForeground(Colors::COLOR_PINK); },
                       [] { return Colors::getForeground() == Colors::COLOR_BLUE; }};
        QTest::newRow("pannello a discesa aperto")
            << Residuo{[] { CalloutControl::setCalloutAperto(true); }, [] { return !CalloutControl::isCalloutAperto(); }};
        QTest::newRow("ascoltatori degli avvisi")
            << Residuo{[] { Notifier::addEventListener(Notifier::crea([] {})); },
                       [] { return Notifier::numeroListener() == 0; }};
        // Nothing to leave here: init() has already opened the database, and the restart has to
        // close it.
        QTest::newRow("database aperto")
            << Residuo{[] {}, [] { return !ResolverGenerico::getInstance().isInizializzato(); }};
    }
    void memoriaDimenticata()
    {
        QFETCH(Residuo, residuo);
        residuo.lascia();
        // A QCOMPARE that failed inside lascia returned from the lambda alone, so the test has to
        // stop here by itself.
        if (QTest::currentTestFailed())
            return;
        // Without this check a row whose state was never set would pass after the restart for the
        // wrong reason.
        QVERIFY(!residuo.dimenticata());
        Ambiente::riavvia();
        QVERIFY(residuo.dimenticata());
    }

    void fileRestano()
    {
        Preferenze::setPreferenzaString(Preferenze::FOREGROUND, QString::number(Colors::COLOR_PINK));
        // Read before the restart, because afterwards the resolver is no longer initialised.
        const QString database = ResolverGenerico::getInstance().getFileDatabase();
        Ambiente::riavvia();
        QCOMPARE(Preferenze::getPreferenzaString(Preferenze::FOREGROUND), QString::number(Colors::COLOR_PINK));
        QVERIFY(QFileInfo(database).isFile());
        // The file must lie in the test's own data folder, so the run works on no other database.
        QVERIFY(database.startsWith(ambiente.cartellaDati()));
        // The next run opens what the last one stored.
        OperazioniPianificateOrvan::getInstance().avvioApplicazione();
        Resolver::inizializza(QString());
        // No person is saved after the restart, so the one contact found is the record init()
        // stored before it.
        QCOMPARE(Contatti::getContatti(QString())->size(), 1);
    }
};

ORVAN_TEST(TestRiavvio)
#include "tst_riavvio.moc"
