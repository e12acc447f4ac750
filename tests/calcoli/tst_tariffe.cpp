// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Tariffa2014.h"
#include "eccezioni/EccezioneUtente.h"
#include "views/calcoli/TariffeView.h"

#include <QTest>

using namespace SupportoCalcoli;

namespace {
const QByteArray SCHEMA =
    "CREATE TABLE tariffe2014 (id INTEGER PRIMARY KEY, valoremin DOUBLE, valoremax DOUBLE, descrizione TEXT, "
    "civile SMALLINT, penale SMALLINT, gdp SMALLINT, c1 DOUBLE, c2 DOUBLE, c3 DOUBLE, c4 DOUBLE, c5 DOUBLE, "
    "f1 TEXT, f2 TEXT, f3 TEXT, f4 TEXT, f5 TEXT);"
    "CREATE TABLE aumenti (id INTEGER PRIMARY KEY, valoremin DOUBLE, valoremax DOUBLE, descrizione TEXT);";

// Two civil kinds, a penal one, a row of both classes, a phase gap, an
// istruttoria phase in lower and upper case and a bracket without phases.
const QByteArray FIXTURE = SCHEMA
    + "INSERT INTO tariffe2014 VALUES (1, 0, 1100, 'Ordinario', 1, 0, 0, 1000, 2000, 0, 0, 0, "
      "'Studio', 'Fase Istruttoria', '', '', '');"
      "INSERT INTO tariffe2014 VALUES (2, 1100.01, 2000000000, 'Ordinario', 1, 0, 0, 33.33, 0, 10, -5, 0, "
      "'Uno', 'Due', 'Tre', 'Quattro', 'Cinque');"
      "INSERT INTO tariffe2014 VALUES (3, 0, 0, 'Penale', 0, 1, 0, 1000, 2000, 0, 0, 0, "
      "'Studio', 'Fase istruttoria', '', '', '');"
      "INSERT INTO tariffe2014 VALUES (4, 0, 0, 'Entrambi', 1, 1, 1, 0, 0, 0, 0, 0, '', '', '', '', '');"
      "INSERT INTO tariffe2014 VALUES (5, 5, 6, 'Ordinario', 0, 0, 0, 1, 0, 0, 0, 0, 'Nessuna classe', '', '', '', '');"
      "INSERT INTO aumenti VALUES (2, 0, 80, 'D');"
      "INSERT INTO aumenti VALUES (1, -50, 0, 'D');"
      "INSERT INTO aumenti VALUES (3, -30, 50, 'D');"
      "INSERT INTO aumenti VALUES (4, 10, 20, 'D');"
      "INSERT INTO aumenti VALUES (5, 0, 0, 'D');"
      "INSERT INTO aumenti VALUES (6, 12.5, -2, 'D');";

struct Riga
{
    QString descrizione;
    double min;
    double standard;
    double max;
    QString testo;
};

QList<Riga> righe(const ListaFasi &fasi)
{
    QList<Riga> r;
    for (const auto &f : fasi)
        r.append({f->getDescrizione(), f->getImportoMin(), f->getImporto(), f->getImportoMax(), f->getTestoImporti()});
    return r;
}

std::shared_ptr<Tariffa2014> riga(const QString &id)
{
    for (const auto &t : Tariffa2014::getTariffe2014())
        if (t->getId() == id)
            return t;
    return nullptr;
}
} // namespace

// The tariff logic over a small fixture: kinds and brackets per class, the
// phases with their minimum and maximum, the general expenses, range texts.
class TestTariffe : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { preparaCon(ambiente, QStringLiteral("tariffe2014.sqlite"), FIXTURE); }

    void classiETipi()
    {
        QCOMPARE(Tariffa2014::getClassi(), (QStringList{"Giudizio Civile", "Giudizio Penale"}));
        QCOMPARE(Tariffa2014::getDescrizioni(QStringLiteral("Giudizio Civile")), (QStringList{"Ordinario", "Entrambi"}));
        QCOMPARE(Tariffa2014::getDescrizioni(QStringLiteral("Giudizio Penale")), (QStringList{"Penale", "Entrambi"}));
        QCOMPARE(Tariffa2014::getDescrizioni(QStringLiteral("Civile")), QStringList());
        QStringList ids;
        for (const auto &t : Tariffa2014::getScaglioni(QStringLiteral("Giudizio Civile"), QStringLiteral("Ordinario")))
            ids << t->getId();
        QCOMPARE(ids, (QStringList{"1", "2"}));
        QCOMPARE(Tariffa2014::getScaglioni(QStringLiteral("Giudizio Penale"), QStringLiteral("Entrambi")).size(), 1);
    }

    void etichette_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("bounds") << "1" << "Da 0,00 a 1100,00";
        QTest::newRow("a very large upper bound is written out") << "2" << "Da 1100,01 a 2000000000,00";
        QTest::newRow("both 0") << "3" << "Indeterminato o non influente";
    }
    void etichette()
    {
        QFETCH(QString, id);
        QFETCH(QString, attesa);
        QCOMPARE(riga(id)->getDescrizioneScaglione(), attesa);
        QCOMPARE(TariffeView::getLabel(*riga(id)), attesa);
    }

    void fasi_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<QStringList>("testi");
        QTest::newRow("civil: istruttoria 30 % to 200 %, expenses of the rounded sums")
            << "1" << QStringList{"Studio", "Fase Istruttoria", "Spese generali"}
            << QStringList{"Min: 500,00  Standard: 1000,00  Max: 1800,00", "Min: 600,00  Standard: 2000,00  Max: 4000,00",
                           "Min: 165,00  Standard: 450,00  Max: 870,00"};
        QTest::newRow("penal flag: istruttoria 50 % to 180 %")
            << "3" << QStringList{"Studio", "Fase istruttoria", "Spese generali"}
            << QStringList{"Min: 500,00  Standard: 1000,00  Max: 1800,00", "Min: 1000,00  Standard: 2000,00  Max: 3600,00",
                           "Min: 225,00  Standard: 450,00  Max: 810,00"};
        QTest::newRow("gaps close up, half cents round up")
            << "2" << QStringList{"Uno", "Tre", "Spese generali"}
            << QStringList{"Min: 16,67  Standard: 33,33  Max: 59,99", "Min: 5,00  Standard: 10,00  Max: 18,00",
                           "Min: 3,25  Standard: 6,50  Max: 11,70"};
        QTest::newRow("no phases: only the expenses") << "4" << QStringList{"Spese generali"}
                                                      << QStringList{"Standard: 0,00"};
    }
    void fasi()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, nomi);
        QFETCH(QStringList, testi);
        QStringList n;
        QStringList t;
        for (const auto &r : righe(riga(id)->getFasi())) {
            n << r.descrizione;
            t << r.testo;
        }
        QCOMPARE(n, nomi);
        QCOMPARE(t, testi);
    }

    // The expenses add the rounded minima and maxima and are not rounded again.
    void speseNonArrotondate()
    {
        const auto r = righe(riga(QStringLiteral("2"))->getFasi());
        QCOMPARE(r.at(0).min, 16.67);
        QCOMPARE(r.at(0).max, 59.99);
        QCOMPARE(r.at(2).min, (16.67 + 5.0) * 0.15);
        QCOMPARE(r.at(2).standard, (33.33 + 10.0) * 0.15);
        QCOMPARE(r.at(2).max, (59.99 + 18.0) * 0.15);
        QVERIFY(!riga(QStringLiteral("2"))->getFasi().first()->isPenale());
        QVERIFY(riga(QStringLiteral("3"))->getFasi().first()->isPenale());
    }

    void variazioni()
    {
        QStringList testi;
        for (const auto &v : Tariffa2014Variazione::getVariazioni())
            testi << v->getDescrizione();
        QCOMPARE(testi, (QStringList{"Fino a -50% D", "Fino a +80% D", "Da -30 a +50% D", "Da 10 a +20% D",
                                     "Da 0 a 0% D", "Da 12.5 a -2% D"}));
    }

    void fileMancante()
    {
        QVERIFY(QFile::remove(ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/tariffe2014.sqlite")));
        QVERIFY_THROWS_EXCEPTION(EccezioneUtente, Tariffa2014::getTariffe2014());
        QVERIFY_THROWS_EXCEPTION(EccezioneUtente, Tariffa2014Variazione::getVariazioni());
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("tariffe2014.sqlite"), FIXTURE);
        QCOMPARE(Tariffa2014::getTariffe2014().size(), 5);
    }
};

// The tariff screen driven headless.
class TestTariffeView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static std::unique_ptr<TariffeView> apri()
    {
        auto s = std::make_unique<TariffeView>();
        s->inizializza();
        s->creazioneCompletata();
        return s;
    }
    static QStringList testi(const TariffeView &s)
    {
        QStringList r;
        for (const auto &v : s.getRigheFasi()) {
            const auto m = v.toMap();
            r << m.value(QStringLiteral("testo")).toString() + QStringLiteral(" | ")
                     + m.value(QStringLiteral("messaggio")).toString();
        }
        return r;
    }

private slots:
    void init() { preparaCon(ambiente, QStringLiteral("tariffe2014.sqlite"), FIXTURE); }

    // The first bracket is shown but its phases wait for a pick from the list.
    void aperturaEScelte()
    {
        auto s = apri();
        QCOMPARE(s->getTitolo(), QStringLiteral("Tariffe 2014"));
        QCOMPARE(s->getClasseSelezionata(), QStringLiteral("Giudizio Civile"));
        QCOMPARE(s->getDescrizioneSelezionata(), QStringLiteral("Ordinario"));
        QCOMPARE(s->getEtichettaScaglione(), QStringLiteral("Da 0,00 a 1100,00"));
        QCOMPARE(s->getEtichetteScaglioni(), (QStringList{"Da 0,00 a 1100,00", "Da 1100,01 a 2000000000,00"}));
        QVERIFY(s->getFasi().isEmpty());
        s->scegliScaglione(0);
        QCOMPARE(testi(*s), (QStringList{"Studio | Min: 500,00  Standard: 1000,00  Max: 1800,00",
                                         "Fase Istruttoria | Min: 600,00  Standard: 2000,00  Max: 4000,00",
                                         "Spese generali | Min: 165,00  Standard: 450,00  Max: 870,00"}));
        s->scegliDescrizione(1);
        QVERIFY(s->getFasi().isEmpty());
        QCOMPARE(s->getEtichettaScaglione(), QStringLiteral("Indeterminato o non influente"));
        s->scegliClasse(1);
        QCOMPARE(s->getDescrizioni(), (QStringList{"Penale", "Entrambi"}));
        QCOMPARE(s->getDescrizioneSelezionata(), QStringLiteral("Penale"));
        s->scegliScaglione(0);
        QCOMPARE(testi(*s).at(1), QStringLiteral("Fase istruttoria | Min: 1000,00  Standard: 2000,00  Max: 3600,00"));
        s->scegliClasse(0);
        QCOMPARE(s->getDescrizioneSelezionata(), QStringLiteral("Ordinario"));
        QCOMPARE(s->getEtichettaScaglione(), QStringLiteral("Da 0,00 a 1100,00"));
        QVERIFY(s->getFasi().isEmpty());
    }

    // An empty table: the class picker works, nothing else is chosen, no
    // phase list and no bracket to compute from.
    void tabellaVuota()
    {
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("tariffe2014.sqlite"), SCHEMA);
        auto s = apri();
        QCOMPARE(s->getClassi().size(), 2);
        QCOMPARE(s->getDescrizioni(), QStringList());
        QCOMPARE(s->getEtichetteScaglioni(), QStringList());
        QVERIFY(!s->getScaglioneSelezionato());
        s->scegliScaglione(0);
        s->scegliClasse(1);
        QVERIFY(s->getFasi().isEmpty());
        QCOMPARE(s->getEtichettaScaglione(), QString());
        QCOMPARE(avvisoMostrato(), QString());
    }

    // An amount beyond what the calculation holds exactly is reported when
    // its bracket is picked; no row shows it.
    void importoNonCalcolabile()
    {
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("tariffe2014.sqlite"),
                      SCHEMA + "INSERT INTO tariffe2014 VALUES (1, 0, 0, 'Ordinario', 1, 0, 0, 1e300, 0, 0, 0, 0, "
                               "'Studio', '', '', '', '');");
        auto s = apri();
        s->scegliScaglione(0);
        QCOMPARE(avvisoMostrato(), QStringLiteral("Importo fuori dai limiti del calcolo"));
        QVERIFY(s->getFasi().isEmpty());
        QCOMPARE(s->getRigheFasi(), QVariantList());
    }

    void fileMancante()
    {
        QVERIFY(QFile::remove(ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/tariffe2014.sqlite")));
        auto s = apri();
        QCOMPARE(avvisoMostrato(), QStringLiteral("Database esterno non esistente"));
        QCOMPARE(s->getClasseSelezionata(), QStringLiteral("Giudizio Civile"));
        QCOMPARE(s->getDescrizioni(), QStringList());
        s->scegliScaglione(0);
        QVERIFY(s->getFasi().isEmpty());
    }
};

ORVAN_TEST(TestTariffe)
ORVAN_TEST(TestTariffeView)
#include "tst_tariffe.moc"
