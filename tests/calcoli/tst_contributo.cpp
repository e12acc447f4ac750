// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Contributo.h"
#include "eccezioni/EccezioneUtente.h"
#include "views/calcoli/ContributoUnificatoView.h"

#include <QTest>

using namespace SupportoCalcoli;

namespace {
// Rows out of id order within a class, an open bracket, an indeterminate
// one, two equal labels, an exempt row and a class with a single bracket.
const QByteArray FIXTURE =
    "CREATE TABLE contributo (id INTEGER PRIMARY KEY, classe TEXT, dettaglio TEXT, valoremin DOUBLE, "
    "valoremax DOUBLE, contributo DOUBLE, tipofase TEXT, autorita TEXT, extra TEXT);"
    "CREATE TABLE variazioni (id INTEGER PRIMARY KEY, descrizione TEXT, aumento DOUBLE);"
    "INSERT INTO contributo VALUES (5, 'Civile', 'Ordinario', 1100.01, 2000000000, 1234567, NULL, NULL, 'x');"
    "INSERT INTO contributo VALUES (2, 'Civile', 'Ordinario', 0, 1100, 100, 'f', 'a', NULL);"
    "INSERT INTO contributo VALUES (7, 'Civile', 'Ordinario', 0, 0, 21.5, NULL, NULL, NULL);"
    "INSERT INTO contributo VALUES (3, 'Civile', 'Speciale', 0, 1999999999, 0, NULL, NULL, NULL);"
    "INSERT INTO contributo VALUES (8, 'Civile', 'Doppio', 10, 20, 1, NULL, NULL, NULL);"
    "INSERT INTO contributo VALUES (9, 'Civile', 'Doppio', 10, 20, 2, NULL, NULL, NULL);"
    "INSERT INTO contributo VALUES (1, 'Amministrativo', 'Unico', 0, 2000000000, 650, NULL, NULL, NULL);"
    "INSERT INTO contributo VALUES (10, 'Civile', 'Cinque', 0, 10, 5, NULL, NULL, NULL);"
    "INSERT INTO variazioni VALUES (3, 'Esenzione', -1);"
    "INSERT INTO variazioni VALUES (1, 'Appello', 0.5);"
    "INSERT INTO variazioni VALUES (2, 'Dimezzato', -0.5);"
    "INSERT INTO variazioni VALUES (4, NULL, 0.125);";

const QString ORDINARIO_BASSO = QStringLiteral("Da 0,00 a 1100,00");
const QString ORDINARIO_ALTO = QStringLiteral("Da 1100,01 in su");
} // namespace

// The fee logic over a small fixture: classes, details and bracket labels,
// variations compounding in order, exemption and the errors.
class TestContributo : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    ListaRiduzioni variazioni(const QList<int> &indici)
    {
        ListaRiduzioni r;
        for (int i : indici)
            r.append(ContributoRiduzione::getRiduzioni().at(i));
        return r;
    }

private slots:
    void init() { preparaCon(ambiente, QStringLiteral("contributo.sqlite"), FIXTURE); }

    void classiEDettagli()
    {
        // Classes by the engine's order; details by their first row's id.
        QCOMPARE(GestoreContributo::getClassi(), (QStringList{"Amministrativo", "Civile"}));
        QCOMPARE(GestoreContributo::getDettagli(QStringLiteral("Civile")),
                 (QStringList{"Ordinario", "Speciale", "Doppio", "Cinque"}));
        QCOMPARE(GestoreContributo::getDettagli(QStringLiteral("civile")), QStringList());
    }

    void etichette_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("dettaglio");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("in id order, indeterminate among brackets")
            << "Civile" << "Ordinario"
            << QStringList{ORDINARIO_BASSO, ORDINARIO_ALTO, "Ininfluente o indeterminato"};
        QTest::newRow("a large upper bound is written out")
            << "Civile" << "Speciale" << QStringList{"Da 0,00 a 1999999999,00"};
        QTest::newRow("equal labels both kept") << "Civile" << "Doppio" << QStringList{"Da 10,00 a 20,00", "Da 10,00 a 20,00"};
        QTest::newRow("open bracket from 0") << "Amministrativo" << "Unico" << QStringList{"Da 0,00 in su"};
        QTest::newRow("no such detail") << "Civile" << "Unico" << QStringList();
    }
    void etichette()
    {
        QFETCH(QString, classe);
        QFETCH(QString, dettaglio);
        QFETCH(QStringList, attese);
        QCOMPARE(GestoreContributo::getValoriStringa(classe, dettaglio), attese);
    }

    void calcola_data()
    {
        // Variations by their index in id order: 0 +50 %, 1 -50 %, 2 -100 %, 3 +12,5 %.
        QTest::addColumn<QString>("dettaglio");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QList<int>>("scelte");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("plain fee") << "Ordinario" << ORDINARIO_BASSO << QList<int>{} << "100,00 €";
        QTest::newRow("+50 % then -50 % compound to 75") << "Ordinario" << ORDINARIO_BASSO << QList<int>{0, 1} << "75,00 €";
        QTest::newRow("+12,5 % not rounded before the text") << "Ordinario" << "Ininfluente o indeterminato"
                                                             << QList<int>{3} << "24,19 €";
        QTest::newRow("no thousands separator") << "Ordinario" << ORDINARIO_ALTO << QList<int>{} << "1234567,00 €";
        QTest::newRow("two decimals") << "Ordinario" << "Ininfluente o indeterminato" << QList<int>{} << "21,50 €";
        QTest::newRow("exempt row") << "Speciale" << "Da 0,00 a 1999999999,00" << QList<int>{0} << "Esente";
        QTest::newRow("-100 % makes it exempt") << "Ordinario" << ORDINARIO_BASSO << QList<int>{0, 2} << "Esente";
        QTest::newRow("an exact half cent goes up") << "Cinque" << "Da 0,00 a 10,00" << QList<int>{3} << "5,63 €";
        QTest::newRow("equal labels: the lower id") << "Doppio" << "Da 10,00 a 20,00" << QList<int>{} << "1,00 €";
    }
    void calcola()
    {
        QFETCH(QString, dettaglio);
        QFETCH(QString, valore);
        QFETCH(QList<int>, scelte);
        QFETCH(QString, atteso);
        QCOMPARE(GestoreContributo::calcolaString(QStringLiteral("Civile"), dettaglio, valore, variazioni(scelte)),
                 atteso);
    }

    // A half cent goes up also after variations of tenths, which a binary
    // double holds just below the half (7,245 as 7,24499...).
    void mezzoCentesimo_data()
    {
        QTest::addColumn<QString>("contributo");
        QTest::addColumn<QStringList>("aumenti");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("10,35 less 30 % is 7,245") << "10.35" << QStringList{"-0.3"} << "7,25 €";
        QTest::newRow("12,25 less 30 % is 8,575") << "12.25" << QStringList{"-0.3"} << "8,58 €";
        QTest::newRow("15,45 plus 10 % is 16,995") << "15.45" << QStringList{"0.1"} << "17,00 €";
        QTest::newRow("12,10 plus 50 % is 18,15, less 30 % is 12,705") << "12.10" << QStringList{"0.5", "-0.3"}
                                                                        << "12,71 €";
        QTest::newRow("a whole fee stays whole") << "43" << QStringList{"0.3"} << "55,90 €";
    }
    void mezzoCentesimo()
    {
        QFETCH(QString, contributo);
        QFETCH(QStringList, aumenti);
        QFETCH(QString, atteso);
        QString sql = QStringLiteral("CREATE TABLE contributo (id INTEGER, classe TEXT, dettaglio TEXT, valoremin DOUBLE, "
                                     "valoremax DOUBLE, contributo DOUBLE, tipofase TEXT, autorita TEXT);"
                                     "CREATE TABLE variazioni (id INTEGER, descrizione TEXT, aumento DOUBLE);"
                                     "INSERT INTO contributo VALUES (1, 'C', 'D', 0, 0, %1, NULL, NULL);")
                          .arg(contributo);
        for (int i = 0; i < aumenti.size(); ++i)
            sql += QStringLiteral("INSERT INTO variazioni VALUES (%1, 'V', %2);").arg(i).arg(aumenti.at(i));
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("contributo.sqlite"), sql.toUtf8());
        QCOMPARE(GestoreContributo::calcolaString(QStringLiteral("C"), QStringLiteral("D"),
                                                  GestoreContributo::INDETERMINATO, ContributoRiduzione::getRiduzioni()),
                 atteso);
    }

    void righeLette()
    {
        const auto riga = GestoreContributo::getContributo(QStringLiteral("Civile"), QStringLiteral("Ordinario"),
                                                           ORDINARIO_BASSO);
        QVERIFY(riga);
        QCOMPARE(riga->getId(), QStringLiteral("2"));
        QCOMPARE(riga->getTipoFase(), QStringLiteral("f"));
        QCOMPARE(riga->getAutorita(), QStringLiteral("a"));
        QVERIFY(!GestoreContributo::getContributo(QStringLiteral("Civile"), QStringLiteral("Ordinario"),
                                                  QStringLiteral("Da 0,00 a 1100,0")));
    }

    void sceltaSenzaRiga_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("dettaglio");
        QTest::addColumn<QString>("valore");
        QTest::newRow("unknown class") << "Penale" << "Ordinario" << ORDINARIO_BASSO;
        QTest::newRow("detail of another class") << "Civile" << "Unico" << "Da 0,00 in su";
        QTest::newRow("bracket of another detail") << "Civile" << "Speciale" << ORDINARIO_BASSO;
        QTest::newRow("nothing chosen") << "" << "" << "";
    }
    void sceltaSenzaRiga()
    {
        QFETCH(QString, classe);
        QFETCH(QString, dettaglio);
        QFETCH(QString, valore);
        try {
            (void)GestoreContributo::calcolaString(classe, dettaglio, valore);
            QFAIL("a choice without a row computed a fee");
        } catch (const EccezioneUtente &e) {
            QCOMPARE(e.getMessage(), QStringLiteral("Nessun contributo previsto per: ") + classe
                                           + QStringLiteral(", ") + dettaglio + QStringLiteral(", ") + valore);
        }
    }

    void etichettaVariazione_data()
    {
        QTest::addColumn<double>("aumento");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("increase") << 0.5 << "+50% D";
        QTest::newRow("reduction") << -0.3 << "-30% D";
        QTest::newRow("fraction of a percent") << 0.125 << "+12,5% D";
        QTest::newRow("zero") << 0.0 << "0% D";
        QTest::newRow("all of it") << -1.0 << "-100% D";
    }
    void etichettaVariazione()
    {
        QFETCH(double, aumento);
        QFETCH(QString, attesa);
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("contributo.sqlite"),
                      "CREATE TABLE variazioni (id INTEGER, descrizione TEXT, aumento DOUBLE);"
                      "INSERT INTO variazioni VALUES (1, 'D', " + QByteArray::number(aumento, 'g', 17) + ");");
        const auto &lista = ContributoRiduzione::getRiduzioni();
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista.first()->getDescrizione(), attesa);
        QCOMPARE(lista.first()->toString(), attesa);
    }

    void variazioniInOrdine()
    {
        QStringList etichette;
        for (const auto &v : ContributoRiduzione::getRiduzioni())
            etichette << v->getDescrizione();
        QCOMPARE(etichette, (QStringList{"+50% Appello", "-50% Dimezzato", "-100% Esenzione", "+12,5% "}));
    }

    // Nothing is kept after a failed read: the file is read again at the next use.
    void fileMancante()
    {
        QVERIFY(QFile::remove(ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/contributo.sqlite")));
        for (int volta = 0; volta < 2; ++volta) {
            QVERIFY_THROWS_EXCEPTION(EccezioneUtente, GestoreContributo::getClassi());
            QVERIFY_THROWS_EXCEPTION(EccezioneUtente, ContributoRiduzione::getRiduzioni());
        }
        try {
            (void)GestoreContributo::getClassi();
        } catch (const EccezioneUtente &e) {
            QCOMPARE(e.getMessage(), QStringLiteral("Database esterno non esistente"));
        }
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("contributo.sqlite"), FIXTURE);
        QCOMPARE(GestoreContributo::getClassi().size(), 2);
        QCOMPARE(ContributoRiduzione::getRiduzioni().size(), 4);
    }

    // Read once per run: a later change of the file is not seen.
    void lettoUnaVolta()
    {
        QCOMPARE(GestoreContributo::getClassi().size(), 2);
        QCOMPARE(ContributoRiduzione::getRiduzioni().size(), 4);
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("contributo.sqlite"),
                      "CREATE TABLE contributo (id INTEGER, classe TEXT, dettaglio TEXT, valoremin DOUBLE, "
                      "valoremax DOUBLE, contributo DOUBLE, tipofase TEXT, autorita TEXT);"
                      "CREATE TABLE variazioni (id INTEGER, descrizione TEXT, aumento DOUBLE);");
        QCOMPARE(GestoreContributo::getClassi().size(), 2);
        QCOMPARE(ContributoRiduzione::getRiduzioni().size(), 4);
    }

    void tabellaVuota()
    {
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("contributo.sqlite"),
                      "CREATE TABLE contributo (id INTEGER, classe TEXT, dettaglio TEXT, valoremin DOUBLE, "
                      "valoremax DOUBLE, contributo DOUBLE, tipofase TEXT, autorita TEXT);"
                      "CREATE TABLE variazioni (id INTEGER, descrizione TEXT, aumento DOUBLE);");
        QCOMPARE(GestoreContributo::getClassi(), QStringList());
        QCOMPARE(ContributoRiduzione::getRiduzioni().size(), 0);
        QVERIFY_THROWS_EXCEPTION(EccezioneUtente, GestoreContributo::calcola(QString(), QString(), QString()));
    }
};

// The calculator screen driven headless over the same fixture.
class TestContributoView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    static std::unique_ptr<ContributoUnificatoView> apri()
    {
        auto s = std::make_unique<ContributoUnificatoView>();
        s->inizializza();
        s->creazioneCompletata();
        return s;
    }

private slots:
    void init() { preparaCon(ambiente, QStringLiteral("contributo.sqlite"), FIXTURE); }

    void apertura()
    {
        auto s = apri();
        QCOMPARE(s->getTitolo(), QStringLiteral("Contributo Unificato"));
        QCOMPARE(s->getClasseSelezionata(), QStringLiteral("Amministrativo"));
        QCOMPARE(s->getDettaglioSelezionato(), QStringLiteral("Unico"));
        QCOMPARE(s->getValoreSelezionato(), QStringLiteral("Da 0,00 in su"));
        QVERIFY(!s->isValoriAbilitati());
        QCOMPARE(s->getVariazioni(), (QStringList{"+50% Appello", "-50% Dimezzato", "-100% Esenzione", "+12,5% "}));
        QCOMPARE(s->getSpunte(), (QList<bool>{false, false, false, false}));
        QCOMPARE(s->getRisultato(), QString());
        s->calcola();
        QCOMPARE(s->getRisultato(), QStringLiteral("650,00 €"));
    }

    void scelteESpunte()
    {
        auto s = apri();
        s->scegliClasse(1);
        QCOMPARE(s->getDettagli(), (QStringList{"Ordinario", "Speciale", "Doppio", "Cinque"}));
        QCOMPARE(s->getValoreSelezionato(), ORDINARIO_BASSO);
        QVERIFY(s->isValoriAbilitati());
        s->spunta(0, true);
        s->spunta(1, true);
        s->calcola();
        QCOMPARE(s->getRisultato(), QStringLiteral("75,00 €"));
        // A tick alone leaves the old result until the next calculation.
        s->spunta(1, false);
        QCOMPARE(s->getRisultato(), QStringLiteral("75,00 €"));
        s->calcola();
        QCOMPARE(s->getRisultato(), QStringLiteral("150,00 €"));
        // A pick empties the result and keeps the ticks.
        s->scegliValore(1);
        QCOMPARE(s->getRisultato(), QString());
        QCOMPARE(s->getSpunte(), (QList<bool>{true, false, false, false}));
        s->calcola();
        QCOMPARE(s->getRisultato(), QStringLiteral("1851850,50 €"));
        s->scegliDettaglio(1);
        QCOMPARE(s->getRisultato(), QString());
        QVERIFY(!s->isValoriAbilitati());
        s->calcola();
        QCOMPARE(s->getRisultato(), QStringLiteral("Esente"));
        // Out-of-range picks change nothing.
        s->scegliDettaglio(7);
        s->scegliClasse(-1);
        QCOMPARE(s->getDettaglioSelezionato(), QStringLiteral("Speciale"));
        QCOMPARE(s->getRisultato(), QStringLiteral("Esente"));
    }

    void riapertaDaCapo()
    {
        {
            auto s = apri();
            s->scegliClasse(1);
            s->spunta(2, true);
        }
        auto s = apri();
        QCOMPARE(s->getClasseSelezionata(), QStringLiteral("Amministrativo"));
        QCOMPARE(s->getSpunte(), (QList<bool>{false, false, false, false}));
    }

    // The missing file is reported; the screen stays, with empty pickers, and
    // the calculate button tries the file again and reports it again.
    void fileMancante()
    {
        QVERIFY(QFile::remove(ambiente.cartellaInstallazione() + QStringLiteral("/tabelle/contributo.sqlite")));
        auto s = std::make_unique<ContributoUnificatoView>();
        s->inizializza();
        QCOMPARE(avvisoMostrato(), QStringLiteral("Database esterno non esistente"));
        s->creazioneCompletata();
        QCOMPARE(avvisoMostrato(), QStringLiteral("Database esterno non esistente"));
        QCOMPARE(s->getClassi(), QStringList());
        QCOMPARE(s->getVariazioni(), QStringList());
        QVERIFY(s->isValoriAbilitati());
        s->calcola();
        QCOMPARE(avvisoMostrato(), QStringLiteral("Database esterno non esistente"));
        QCOMPARE(s->getRisultato(), QString());
        // Once the file is there, the next press finds there is no row for an empty choice.
        scriviTabella(ambiente.cartellaInstallazione(), QStringLiteral("contributo.sqlite"), FIXTURE);
        s->calcola();
        QCOMPARE(avvisoMostrato(), QStringLiteral("Nessun contributo previsto per: , , "));
    }
};

ORVAN_TEST(TestContributo)
ORVAN_TEST(TestContributoView)
#include "tst_contributo.moc"
