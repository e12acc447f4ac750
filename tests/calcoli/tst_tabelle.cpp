// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Contributo.h"
#include "control/DannoBiologico.h"
#include "control/Tariffa2014.h"
#include "database/Resolver.h"

#include <QTest>

using namespace SupportoCalcoli;

namespace {
const QString CIVILE = QStringLiteral("Civile - Cognizione");
const QString TRIBUNALE = QStringLiteral("Tribunale e Corte d'Appello");
const QString TRIBUNALE_2014 = QStringLiteral("Tribunale - giudizi ordinari e sommari di cognizione");

// The variations of the shipped table whose label starts so.
ListaRiduzioni variazioni(const QStringList &inizi)
{
    ListaRiduzioni r;
    for (const QString &inizio : inizi)
        for (const auto &v : ContributoRiduzione::getRiduzioni())
            if (v->getDescrizione().startsWith(inizio))
                r.append(v);
    if (r.size() != inizi.size())
        qFatal("Variazione non trovata");
    return r;
}
} // namespace

// The shipped tables against amounts printed in the law.
class TestTabelleDiLegge : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        ResolverGenerico::setInstance(std::make_unique<Resolver>());
        for (const char *file : {"contributo.sqlite", "tariffe2014.sqlite", "dannobiologico.sqlite"})
            installaTabella(ambiente.cartellaInstallazione(), QString::fromLatin1(file));
    }

    void contributo_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("dettaglio");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QStringList>("variazioni");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("civil case of 10,000 euro") << CIVILE << TRIBUNALE << "Da 5200,01 a 26000,00" << QStringList{}
                                                  << "237,00 €";
        QTest::newRow("up to 1,100 euro") << CIVILE << TRIBUNALE << "Da 0,00 a 1100,00" << QStringList{} << "43,00 €";
        QTest::newRow("over 520,000 euro") << CIVILE << TRIBUNALE << "Da 520000,01 in su" << QStringList{} << "1686,00 €";
        QTest::newRow("indeterminable value") << CIVILE << TRIBUNALE << "Ininfluente o indeterminato" << QStringList{}
                                             << "518,00 €";
        QTest::newRow("appeal, 10,000 euro") << CIVILE << TRIBUNALE << "Da 5200,01 a 26000,00" << QStringList{"+50% Giudizio"}
                                            << "355,50 €";
        QTest::newRow("cassation, 10,000 euro") << CIVILE << TRIBUNALE << "Da 5200,01 a 26000,00"
                                               << QStringList{"+100%"} << "474,00 €";
        QTest::newRow("injunction, 10,000 euro") << CIVILE << TRIBUNALE << "Da 5200,01 a 26000,00"
                                                << QStringList{"-50%"} << "118,50 €";
        QTest::newRow("justice of the peace, indeterminable") << CIVILE << "Giudice di Pace"
                                                              << "Ininfluente o indeterminato" << QStringList{}
                                                              << "237,00 €";
        QTest::newRow("real-estate enforcement") << "Civile - Esecuzione" << "Esecuzione immobiliare"
                                                << "Ininfluente o indeterminato" << QStringList{} << "278,00 €";
        QTest::newRow("opposition to enforcement acts") << "Civile - Esecuzione" << "Opposizione agli atti esecutivi"
                                                       << "Ininfluente o indeterminato" << QStringList{} << "168,00 €";
        QTest::newRow("consensual separation") << "Civile - Famiglia" << "Separazione consensuale e divorzio congiunto"
                                              << "Ininfluente o indeterminato" << QStringList{} << "43,00 €";
        QTest::newRow("tax court, 10,000 euro") << "Giustizia tributaria" << "Commissioni tributarie provinciali e regionali"
                                               << "Da 5000,01 a 25000,00" << QStringList{} << "120,00 €";
        QTest::newRow("tax court, no tax code given") << "Giustizia tributaria"
                                                     << "Commissioni tributarie provinciali e regionali"
                                                     << "Da 0,00 a 2582,28" << QStringList{"+50% Omessa"} << "45,00 €";
        QTest::newRow("labour, income within the limit") << "Civile - Lavoro e previdenza" << "Reddito entro il limite"
                                                        << "Ininfluente o indeterminato" << QStringList{} << "Esente";
    }
    void contributo()
    {
        QFETCH(QString, classe);
        QFETCH(QString, dettaglio);
        QFETCH(QString, valore);
        QFETCH(QStringList, variazioni);
        QFETCH(QString, atteso);
        QCOMPARE(GestoreContributo::calcolaString(classe, dettaglio, valore, ::variazioni(variazioni)), atteso);
    }

    // A value of the case falls in one bracket, whose fee the law gives:
    // "fino a euro 1.100" holds 1.100,00, "inferiore a euro 2.500" does not
    // hold 2.500,00 (art. 13 c. 1 and c. 2 D.P.R. 115/2002).
    void contributoPerValore_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("dettaglio");
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("atteso");
        const QString esecuzione = QStringLiteral("Civile - Esecuzione");
        const QString mobiliare = QStringLiteral("Esecuzione mobiliare");
        QTest::newRow("movable enforcement of 1,00") << esecuzione << mobiliare << 1.0 << "43,00 €";
        QTest::newRow("movable enforcement of 2.499,99") << esecuzione << mobiliare << 2499.99 << "43,00 €";
        QTest::newRow("movable enforcement of exactly 2.500,00: half of 278") << esecuzione << mobiliare << 2500.0
                                                                             << "139,00 €";
        QTest::newRow("movable enforcement of 2.500,01") << esecuzione << mobiliare << 2500.01 << "139,00 €";
        QTest::newRow("movable enforcement of 100.000") << esecuzione << mobiliare << 100000.0 << "139,00 €";
        QTest::newRow("civil case of exactly 1.100,00") << CIVILE << TRIBUNALE << 1100.0 << "43,00 €";
        QTest::newRow("civil case of 1.100,01") << CIVILE << TRIBUNALE << 1100.01 << "98,00 €";
    }
    void contributoPerValore()
    {
        QFETCH(QString, classe);
        QFETCH(QString, dettaglio);
        QFETCH(double, valore);
        QFETCH(QString, atteso);
        QStringList scaglioni;
        for (const QString &etichetta : GestoreContributo::getValoriStringa(classe, dettaglio)) {
            const auto riga = GestoreContributo::getContributo(classe, dettaglio, etichetta);
            const bool indeterminato = riga->getValoremin() == 0 && riga->getValoremax() == 0;
            if (!indeterminato && riga->getValoremin() <= valore && valore <= riga->getValoremax())
                scaglioni << etichetta;
        }
        QCOMPARE(scaglioni.size(), 1);
        QCOMPARE(GestoreContributo::calcolaString(classe, dettaglio, scaglioni.first()), atteso);
    }

    // Every class reaches a detail and every detail a bracket.
    void contributoCompleto()
    {
        QVERIFY(GestoreContributo::getClassi().contains(CIVILE));
        for (const QString &c : GestoreContributo::getClassi()) {
            QVERIFY2(!GestoreContributo::getDettagli(c).isEmpty(), qPrintable(c));
            for (const QString &d : GestoreContributo::getDettagli(c))
                QVERIFY2(!GestoreContributo::getValoriStringa(c, d).isEmpty(), qPrintable(d));
        }
    }

    // D.M. 55/2014, table 2, bracket 5,200.01-26,000 euro.
    void tribunale()
    {
        const auto scaglioni = Tariffa2014::getScaglioni(Tariffa2014::GIUDIZIO_CIVILE, TRIBUNALE_2014);
        QCOMPARE(scaglioni.size(), 6);
        std::shared_ptr<Tariffa2014> scelto;
        for (const auto &s : scaglioni)
            if (s->getDescrizioneScaglione() == QStringLiteral("Da 5200,01 a 26000,00"))
                scelto = s;
        QVERIFY(scelto);
        QStringList righe;
        for (const auto &f : scelto->getFasi())
            righe << f->getDescrizione() + QStringLiteral(" | ") + f->getTestoImporti();
        QCOMPARE(righe, (QStringList{
                            "Fase di studio della controversia | Min: 437,50  Standard: 875,00  Max: 1575,00",
                            "Fase introduttiva del giudizio | Min: 370,00  Standard: 740,00  Max: 1332,00",
                            "Fase istruttoria e/o di trattazione | Min: 480,00  Standard: 1600,00  Max: 3200,00",
                            "Fase decisionale | Min: 810,00  Standard: 1620,00  Max: 2916,00",
                            "Spese generali | Min: 314,63  Standard: 725,25  Max: 1353,45",
                        }));
    }

    // The general expenses, 15 % (art. 2 c. 2 D.M. 55/2014) of the phases'
    // average values and of their minima and maxima (art. 4 c. 1: -50 % and
    // +80 %, the istruttoria -70 % and +100 %), each phase rounded to the
    // cent, the expenses rounded at the end with the half cent going up.
    void speseGenerali_data()
    {
        QTest::addColumn<QString>("procedimento");
        QTest::addColumn<QString>("scaglione");
        QTest::addColumn<QString>("attese");
        // 437,50 + 370 + 480 + 810 = 2.097,50; 4.835; 1.575 + 1.332 + 3.200 + 2.916 = 9.023.
        QTest::newRow("Tribunale 5.200,01-26.000: 15 % of 2.097,50 is 314,625")
            << TRIBUNALE_2014 << "Da 5200,01 a 26000,00" << "Min: 314,63  Standard: 725,25  Max: 1353,45";
        // 1.545 + 572,50 + 537 + 1.395 = 4.049,50; 8.815; 5.562 + 2.061 + 3.580 + 5.022 = 16.225.
        QTest::newRow("labour 26.000,01-52.000: 15 % of 4.049,50 is 607,425")
            << "Cause di lavoro" << "Da 26000,01 a 52000,00" << "Min: 607,43  Standard: 1322,25  Max: 2433,75";
        // 1.080 + 775 + 303 + 572,50 + 900 = 3.630,50; 7.665; 3.888 + 2.790 + 2.020 + 2.061 + 3.240 = 13.999.
        QTest::newRow("Consiglio di Stato 26.000,01-52.000: 15 % of 3.630,50 is 544,575")
            << "Consiglio di Stato" << "Da 26000,01 a 52000,00" << "Min: 544,58  Standard: 1149,75  Max: 2099,85";
    }
    void speseGenerali()
    {
        QFETCH(QString, procedimento);
        QFETCH(QString, scaglione);
        QFETCH(QString, attese);
        std::shared_ptr<Tariffa2014> scelto;
        for (const auto &s : Tariffa2014::getScaglioni(Tariffa2014::GIUDIZIO_CIVILE, procedimento))
            if (s->getDescrizioneScaglione() == scaglione)
                scelto = s;
        QVERIFY(scelto);
        const auto fasi = scelto->getFasi();
        QCOMPARE(fasi.last()->getDescrizione(), QStringLiteral("Spese generali"));
        QCOMPARE(fasi.last()->getTestoImporti(), attese);
    }

    void tariffeComplete()
    {
        for (const QString &c : Tariffa2014::getClassi())
            for (const QString &d : Tariffa2014::getDescrizioni(c))
                for (const auto &s : Tariffa2014::getScaglioni(c, d))
                    QVERIFY2(s->getFasi().size() > 1, qPrintable(d + s->getDescrizioneScaglione()));
    }

    // Art. 139 cod. ass., 2014: the minor-injuries table and its bounds.
    void dannoLieve()
    {
        const auto &tabelle = DannoTabella::getTabelle();
        QCOMPARE(tabelle.size(), 1);
        QCOMPARE(tabelle.first()->getTemporaneaMin(), 46.43);
        (void)DannoBiologico::getDanniBiologici(tabelle.first()->getTabellaDanno());
        QCOMPARE(DannoBiologico::getInvaliditaMinima(), 1);
        QCOMPARE(DannoBiologico::getInvaliditaMassima(), 9);
        QCOMPARE(DannoBiologico::getEtaMinima(), 0);
        QCOMPARE(DannoBiologico::getEtaMassima(), 100);
        QCOMPARE(DannoBiologico::getDannoEta(30)->getDemoltiplicatore(), 0.9);
    }

    // The first point, 795,91 euro, times the coefficient of comma 6 for the
    // number of points (1,0 for 1, 1,1 for 2, 1,2, 1,3, 1,5, 1,7, 1,9, 2,1,
    // 2,3 for 9), times the points, times the age reducer (0,5 % less for
    // each year from the eleventh), the cents dropped; then the increase.
    void dannoLieveImporti_data()
    {
        QTest::addColumn<int>("punti");
        QTest::addColumn<int>("eta");
        QTest::addColumn<double>("aumento");
        QTest::addColumn<double>("atteso");
        QTest::newRow("1 point at 30: 795,91 x 1,0 x 1 x 0,90 = 716,319") << 1 << 30 << 0.0 << 716.0;
        QTest::newRow("1 point at 10, no reduction: 795,91") << 1 << 10 << 0.0 << 795.0;
        QTest::newRow("2 points at 30: 795,91 x 1,1 x 2 x 0,90 = 1.575,9018") << 2 << 30 << 0.0 << 1575.0;
        QTest::newRow("3 points at 45: 795,91 x 1,2 x 3 x 0,825 = 2.363,8527") << 3 << 45 << 0.0 << 2363.0;
        QTest::newRow("4 points at 20: 795,91 x 1,3 x 4 x 0,95 = 3.931,7954") << 4 << 20 << 0.0 << 3931.0;
        QTest::newRow("5 points at 10: 795,91 x 1,5 x 5 x 1 = 5.969,325") << 5 << 10 << 0.0 << 5969.0;
        QTest::newRow("6 points at 50: 795,91 x 1,7 x 6 x 0,80 = 6.494,6256") << 6 << 50 << 0.0 << 6494.0;
        QTest::newRow("7 points at 35: 795,91 x 1,9 x 7 x 0,875 = 9.262,402625") << 7 << 35 << 0.0 << 9262.0;
        QTest::newRow("8 points at 70: 795,91 x 2,1 x 8 x 0,70 = 9.359,9016") << 8 << 70 << 0.0 << 9359.0;
        QTest::newRow("9 points at 60: 795,91 x 2,3 x 9 x 0,75 = 12.356,50275") << 9 << 60 << 0.0 << 12356.0;
        QTest::newRow("9 points at 40: 795,91 x 2,3 x 9 x 0,85 = 14.004,03645") << 9 << 40 << 0.0 << 14004.0;
        QTest::newRow("9 points at 40, a fifth more: 14.004 + 2.800,80") << 9 << 40 << 0.2 << 16804.8;
    }
    void dannoLieveImporti()
    {
        QFETCH(int, punti);
        QFETCH(int, eta);
        QFETCH(double, aumento);
        QFETCH(double, atteso);
        (void)DannoBiologico::getDanniBiologici(DannoTabella::getTabelle().first()->getTabellaDanno());
        QCOMPARE(DannoBiologico::getImportoDanno(eta, punti, aumento), atteso);
    }
};

ORVAN_TEST(TestTabelleDiLegge)
#include "tst_tabelle.moc"
