// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "SupportoRecord.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "database/Resolver.h"
#include "objects/Autorita.h"
#include "objects/Fase.h"
#include "objects/TipoFase.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace SupportoOggetti;

namespace {
QStringList ids(const auto &lista)
{
    QStringList r;
    for (const auto &o : lista)
        r.append(o->getId());
    return r;
}

std::shared_ptr<Fase> faseDiTipo(const QString &tipo)
{
    auto f = std::make_shared<Fase>();
    f->setIdTipoFase(tipo);
    return f;
}

// A small authorities table written by hand in the install folder.
void scriviTabellaProva(const QString &cartella)
{
    SupportoRecord::scriviTabellaAutorita(cartella, {"'a1', 0, 'Tribunale', 1, 1, 0, 0, 0, 0, '1,2,3'",
                                                     "'a2', 0, 'Nessuna fase', 1, 0, 0, 0, 0, 0, ''",
                                                     "'a3', 0, 'Con spazio', 1, 0, 0, 0, 0, 0, '1, 7'",
                                                     "'a4', 0, NULL, 2, '1', 0, 0, 1, 0, NULL"});
}
} // namespace

// Phase types and the judicial authorities of the shipped table.
class TestAutorita : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        Autorita::resetPerTest();
        ResolverGenerico::setInstance(std::make_unique<Resolver>());
    }
    void cleanup() { Autorita::resetPerTest(); }

    void tipiPerClasse_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("Civile") << "Civile" << QStringList{"1", "2", "3", "7", "14"};
        QTest::newRow("Penale") << "Penale" << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("Tributario") << "Tributario" << QStringList{"3", "8", "9", "10", "11"};
        QTest::newRow("Infortunistica") << "Infortunistica" << QStringList{"1", "2", "7"};
        QTest::newRow("Amministrativo") << "Amministrativo" << QStringList{"12", "13"};
        QTest::newRow("Contabile") << "Contabile" << QStringList{"3"};
        QTest::newRow("Generale: nessuno") << "Generale" << QStringList{};
        QTest::newRow("maiuscole diverse: nessuno") << "civile" << QStringList{};
    }
    void tipiPerClasse()
    {
        QFETCH(QString, classe);
        QTEST(ids(TipoFase::getTipiFasiClasse(classe)), "attesi");
    }

    void tipoFasePerId()
    {
        QCOMPARE(TipoFase::getTipiFasi().size(), 14);
        QCOMPARE(&TipoFase::getTipiFasi(), &TipoFase::getTipiFasi());
        for (const QString &id : {QString(), QStringLiteral(""), QStringLiteral("0"), QStringLiteral("15"), QStringLiteral(" 8")})
            QVERIFY(!TipoFase::getTipoFase(id));
        const auto otto = TipoFase::getTipoFase(QStringLiteral("8"));
        QVERIFY(otto->isTributario());
        QVERIFY(!otto->isCivile());
        QCOMPARE(otto->getDescrizione(), TipoFase::getTipoFase(QStringLiteral("7"))->getDescrizione());
        QCOMPARE(otto->getTipoBean(), 18);
    }

    void autoritaDaTabellaDiProva()
    {
        scriviTabellaProva(ambiente.cartellaInstallazione());
        const auto &tutte = Autorita::getTutteAutorita();
        QCOMPARE(ids(tutte), (QStringList{"a1", "a2", "a3", "a4"}));
        QCOMPARE(tutte.at(0)->toString(), QStringLiteral("Tribunale"));
        QCOMPARE(tutte.at(3)->getDescrizione(), QStringLiteral("")); // NULL as empty
        QVERIFY(!tutte.at(3)->isClasse(QStringLiteral("Civile")));   // only 1 is set
        QVERIFY(tutte.at(3)->isClasse(QStringLiteral("Penale")));    // the text "1" too
        QVERIFY(tutte.at(3)->isClasse(QStringLiteral("Amministrativo")));

        QVERIFY(tutte.at(0)->isFaseCompatibile(faseDiTipo(QStringLiteral("3")).get()));
        QVERIFY(!tutte.at(0)->isFaseCompatibile(faseDiTipo(QStringLiteral("13")).get()));
        QVERIFY(!tutte.at(1)->isFaseCompatibile(faseDiTipo(QStringLiteral("1")).get()));
        QVERIFY(!tutte.at(2)->isFaseCompatibile(faseDiTipo(QStringLiteral("7")).get())); // " 7" is not 7
        QVERIFY(tutte.at(2)->isFaseCompatibile(faseDiTipo(QStringLiteral("1")).get()));
        QVERIFY(!tutte.at(0)->isFaseCompatibile(faseDiTipo(QStringLiteral("0")).get()));
        QVERIFY(!tutte.at(0)->isFaseCompatibile(nullptr));

        QCOMPARE(ids(Autorita::getAutoritaClasseFase(QStringLiteral("Civile"), faseDiTipo(QStringLiteral("1")).get())),
                 (QStringList{"a1", "a3"}));
        QCOMPARE(ids(Autorita::getAutoritaClasseFase(QStringLiteral("Penale"), faseDiTipo(QStringLiteral("2")).get())),
                 (QStringList{"a1"}));
        QVERIFY(Autorita::getAutoritaClasseFase(QStringLiteral("Civile"), faseDiTipo(QString()).get()).isEmpty());
        QVERIFY(Autorita::getAutoritaClasseFase(QStringLiteral("Generale"), faseDiTipo(QStringLiteral("1")).get()).isEmpty());

        QCOMPARE(Autorita::getAutorita(QStringLiteral("a3"))->getFasi(), QStringLiteral("1, 7"));
        QVERIFY(!Autorita::getAutorita(QStringLiteral("0")));
        QVERIFY(!Autorita::getAutorita(QStringLiteral("a9")));

        auto f = faseDiTipo(QStringLiteral("1"));
        f->setIdAutorita(QStringLiteral("a1"));
        QCOMPARE(f->getAutorita()->getDescrizione(), QStringLiteral("Tribunale"));
    }

    void lettaUnaVoltaSola()
    {
        scriviTabellaProva(ambiente.cartellaInstallazione());
        const auto *prima = &Autorita::getTutteAutorita();
        // The file is read once per run: later calls do not open it again.
        QVERIFY(QFile::remove(ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/autorita.sqlite")));
        QCOMPARE(&Autorita::getTutteAutorita(), prima);
        QVERIFY(Autorita::getAutorita(QStringLiteral("a1")));
    }

    void fileMancante()
    {
        QCOMPARE(messaggioDi([] { Autorita::getTutteAutorita(); }), QStringLiteral("Database esterno non esistente"));
        QCOMPARE(messaggioDi([] { Autorita::getAutorita(QStringLiteral("0")); }), QStringLiteral("Database esterno non esistente"));
        // Nothing was held: once the file is there, the next call reads it.
        scriviTabellaProva(ambiente.cartellaInstallazione());
        QCOMPARE(Autorita::getTutteAutorita().size(), 4);
    }

    // The shipped table: every row usable, and consistent with the phase types.
    void tabellaSpedita()
    {
        installaAutorita(ambiente.cartellaInstallazione());
        const auto &tutte = Autorita::getTutteAutorita();
        QVERIFY(tutte.size() >= 30);
        QSet<QString> visti;
        QSet<QString> coppie; // class + phase type that some authority serves
        for (const auto &a : tutte) {
            QVERIFY2(!a->getId().isEmpty() && a->getId() != QStringLiteral("0"), qPrintable(a->getId()));
            QVERIFY2(!visti.contains(a->getId()), qPrintable(a->getId()));
            visti.insert(a->getId());
            QVERIFY(!a->getDescrizione().isEmpty());
            const QStringList fasi = a->getFasi().split(QLatin1Char(','));
            for (const QString &classe : Definizioni::classiPratiche()) {
                if (!a->isClasse(classe))
                    continue;
                bool servita = false;
                for (const QString &id : fasi) {
                    const auto tipo = TipoFase::getTipoFase(id);
                    QVERIFY2(tipo, qPrintable(a->getDescrizione() + QStringLiteral(": ") + id));
                    if (tipo->isClasse(classe)) {
                        servita = true;
                        coppie.insert(classe + QLatin1Char('/') + id);
                    }
                }
                // An authority flagged for a class must be offered for some phase of it.
                QVERIFY2(servita, qPrintable(a->getDescrizione() + QStringLiteral(" in ") + classe));
            }
            // Every phase it lists belongs to one of its classes.
            for (const QString &id : fasi) {
                bool diUnaClasse = false;
                for (const QString &classe : Definizioni::classiPratiche())
                    diUnaClasse = diUnaClasse || (a->isClasse(classe) && TipoFase::getTipoFase(id)->isClasse(classe));
                QVERIFY2(diUnaClasse, qPrintable(a->getDescrizione() + QStringLiteral(": ") + id));
            }
        }
        // Every phase type of every class has at least one authority to choose.
        for (const QString &classe : Definizioni::classiPratiche())
            for (const auto &tipo : TipoFase::getTipiFasiClasse(classe))
                QVERIFY2(coppie.contains(classe + QLatin1Char('/') + tipo->getId()),
                         qPrintable(classe + QStringLiteral(" ") + tipo->getId()));
    }
};
ORVAN_TEST(TestAutorita)

#include "tst_autorita.moc"
