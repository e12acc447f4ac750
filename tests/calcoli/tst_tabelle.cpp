// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Contributo.h"
#include "control/DannoBiologico.h"
#include "control/Tariffa2014.h"

#include <QTest>

using namespace SupportoCalcoli;

namespace {
const QString CIVILE = QStringLiteral("Civile - Cognizione");
const QString TRIBUNALE = QStringLiteral("Tribunale e Corte d'Appello");
const QString TRIBUNALE_2014 = QStringLiteral("Tribunale - giudizi ordinari e sommari di cognizione");
const QString AMMINISTRATIVA = QStringLiteral("Giustizia amministrativa");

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
    void init() { preparaConTabelleSpedite(ambiente); }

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
                                               << QStringList{"+100% Giudizio"} << "474,00 €";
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
        QTest::newRow("bankruptcy procedure (art. 13 c. 5)") << "Civile - Fallimento" << "Procedura fallimentare"
                                                            << "Ininfluente o indeterminato" << QStringList{} << "851,00 €";
        QTest::newRow("TAR, ordinary appeal (c. 6-bis lett. e)") << AMMINISTRATIVA << "Ricorso ordinario"
                                                                << "Ininfluente o indeterminato" << QStringList{}
                                                                << "650,00 €";
        QTest::newRow("Consiglio di Stato, ordinary appeal: half more") << AMMINISTRATIVA << "Ricorso ordinario"
                                                                       << "Ininfluente o indeterminato"
                                                                       << QStringList{"+50% Giudizio"} << "975,00 €";
        QTest::newRow("TAR, access to documents (lett. a)") << AMMINISTRATIVA
                                                           << "Accesso, silenzio, cittadinanza, soggiorno, ottemperanza"
                                                           << "Ininfluente o indeterminato" << QStringList{} << "300,00 €";
        QTest::newRow("TAR, public employment (lett. b)") << AMMINISTRATIVA << "Pubblico impiego"
                                                         << "Ininfluente o indeterminato" << QStringList{} << "325,00 €";
        QTest::newRow("TAR, shortened rite (lett. c)") << AMMINISTRATIVA << "Rito abbreviato (libro IV tit. V c.p.a.)"
                                                      << "Ininfluente o indeterminato" << QStringList{} << "1800,00 €";
        QTest::newRow("extraordinary appeal to the President") << AMMINISTRATIVA
                                                              << "Ricorso straordinario al Presidente della Repubblica"
                                                              << "Ininfluente o indeterminato" << QStringList{}
                                                              << "650,00 €";
        QTest::newRow("business section, 10,000 euro: twice 237") << CIVILE << TRIBUNALE << "Da 5200,01 a 26000,00"
                                                                 << QStringList{"+100% Sezioni"} << "474,00 €";
        QTest::newRow("business section on appeal: 237 + 50 %, then twice") << CIVILE << TRIBUNALE
                                                                            << "Da 5200,01 a 26000,00"
                                                                            << QStringList{"+50% Giudizio", "+100% Sezioni"}
                                                                            << "711,00 €";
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
        const QString appalti = QStringLiteral("Appalti (art. 119 c.1 lett. a-b c.p.a.)");
        QTest::newRow("public procurement of exactly 200.000,00") << AMMINISTRATIVA << appalti << 200000.0 << "2000,00 €";
        QTest::newRow("public procurement of 200.000,01") << AMMINISTRATIVA << appalti << 200000.01 << "4000,00 €";
        QTest::newRow("public procurement of exactly 1.000.000,00") << AMMINISTRATIVA << appalti << 1000000.0
                                                                    << "4000,00 €";
        QTest::newRow("public procurement of 1.000.000,01") << AMMINISTRATIVA << appalti << 1000000.01 << "6000,00 €";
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
        // The decree's six brackets and the value that cannot be determined.
        QCOMPARE(scaglioni.size(), 7);
        QCOMPARE(scaglioni.last()->getDescrizioneScaglione(), QStringLiteral("Indeterminato o non influente"));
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

    // Worked by hand from the decree: the bracket a value falls in (a value
    // below 0: the row without brackets), each phase's average value with
    // its minimum and maximum (art. 4 c. 1, art. 12 c. 1 for penal work,
    // art. 19 out of court), then 15 % of the three sums.
    void calcolatoAMano_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("procedimento");
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("scaglione");
        QTest::addColumn<QStringList>("attese");
        const QString civile = Tariffa2014::GIUDIZIO_CIVILE;
        const QString penale = Tariffa2014::GIUDIZIO_PENALE;
        // Istruttoria 30 % and 200 %; 980 + 675 + 870 + 1.652,50 = 4.177,50; 9.515; 17.707.
        QTest::newRow("Corte di appello, 40.000 euro (table 12, 26.000,01-52.000)")
            << civile << "Corte di appello" << 40000.0 << "Da 26000,01 a 52000,00"
            << QStringList{"Fase di studio della controversia | Min: 980,00  Standard: 1960,00  Max: 3528,00",
                           "Fase introduttiva del giudizio | Min: 675,00  Standard: 1350,00  Max: 2430,00",
                           "Fase istruttoria e/o di trattazione | Min: 870,00  Standard: 2900,00  Max: 5800,00",
                           "Fase decisionale | Min: 1652,50  Standard: 3305,00  Max: 5949,00",
                           "Spese generali | Min: 626,63  Standard: 1427,25  Max: 2656,05"};
        // Art. 5 c. 6: not below 26.000, the 26.000,01-52.000 figures; no istruttoria phase.
        QTest::newRow("Cassazione, value that cannot be determined (table 13)")
            << civile << "Cassazione" << -1.0 << "Indeterminato o non influente"
            << QStringList{"Fase di studio della controversia | Min: 1112,50  Standard: 2225,00  Max: 4005,00",
                           "Fase introduttiva del giudizio | Min: 937,50  Standard: 1875,00  Max: 3375,00",
                           "Fase decisionale | Min: 575,00  Standard: 1150,00  Max: 2070,00",
                           "Spese generali | Min: 393,75  Standard: 787,50  Max: 1417,50"};
        // The decree's precetto table runs "da 0 a 5.200" in one bracket.
        const QStringList precetto{"Compenso | Min: 67,50  Standard: 135,00  Max: 243,00",
                                   "Spese generali | Min: 10,13  Standard: 20,25  Max: 36,45"};
        QTest::newRow("precetto of 1.100,01 euro (table 6, 0-5.200)")
            << civile << "Precetto" << 1100.01 << "Da 0,00 a 5200,00" << precetto;
        QTest::newRow("precetto of 5.200,00 euro (table 6, 0-5.200)")
            << civile << "Precetto" << 5200.0 << "Da 0,00 a 5200,00" << precetto;
        // Penal: the dibattimentale phase keeps 50 % and 180 %; 1.710; 3.420; 6.156.
        QTest::newRow("Tribunale monocratico, penal (table 15)")
            << penale << "Penale – Tribunale monocratico" << -1.0 << "Indeterminato o non influente"
            << QStringList{"Fase di studio | Min: 225,00  Standard: 450,00  Max: 810,00",
                           "Fase introduttiva del giudizio | Min: 270,00  Standard: 540,00  Max: 972,00",
                           "Fase istruttoria e/o dibattimentale | Min: 540,00  Standard: 1080,00  Max: 1944,00",
                           "Fase decisionale | Min: 675,00  Standard: 1350,00  Max: 2430,00",
                           "Spese generali | Min: 256,50  Standard: 513,00  Max: 923,40"};
        QTest::newRow("Cassazione, penal: the decree gives no dibattimentale phase")
            << penale << "Penale – Cassazione e giurisdizioni superiori" << -1.0 << "Indeterminato o non influente"
            << QStringList{"Fase di studio | Min: 450,00  Standard: 900,00  Max: 1620,00",
                           "Fase introduttiva del giudizio | Min: 1260,00  Standard: 2520,00  Max: 4536,00",
                           "Fase decisionale | Min: 1305,00  Standard: 2610,00  Max: 4698,00",
                           "Spese generali | Min: 452,25  Standard: 904,50  Max: 1628,10"};
        // Its one phase lists the istruttoria among others: -50 % and +80 % (art. 4 c. 1).
        QTest::newRow("decreto ingiuntivo of 3.000 euro (table 8, 0-5.200)")
            << civile << "Decreto ingiuntivo" << 3000.0 << "Da 0,00 a 5200,00"
            << QStringList{"Fase di studio, istruttoria, conclusiva | Min: 225,00  Standard: 450,00  Max: 810,00",
                           "Spese generali | Min: 33,75  Standard: 67,50  Max: 121,50"};
        // Art. 5 c. 6 on the Tribunale: 810 + 573,50 + 516 + 1.383,50 = 3.283; 7.254;
        // 2.916 + 2.064,60 + 3.440 + 4.980,60 = 13.401,20.
        QTest::newRow("Tribunale, value that cannot be determined (table 2)")
            << civile << "Tribunale - giudizi ordinari e sommari di cognizione" << -1.0 << "Indeterminato o non influente"
            << QStringList{"Fase di studio della controversia | Min: 810,00  Standard: 1620,00  Max: 2916,00",
                           "Fase introduttiva del giudizio | Min: 573,50  Standard: 1147,00  Max: 2064,60",
                           "Fase istruttoria e/o di trattazione | Min: 516,00  Standard: 1720,00  Max: 3440,00",
                           "Fase decisionale | Min: 1383,50  Standard: 2767,00  Max: 4980,60",
                           "Spese generali | Min: 492,45  Standard: 1088,10  Max: 2010,18"};
        QTest::newRow("out-of-court work, 10.000 euro (table 25, 5.200,01-26.000)")
            << civile << "Stragiudiziale" << 10000.0 << "Da 5200,01 a 26000,00"
            << QStringList{"Compenso | Min: 945,00  Standard: 1890,00  Max: 3402,00",
                           "Spese generali | Min: 141,75  Standard: 283,50  Max: 510,30"};
    }
    void calcolatoAMano()
    {
        QFETCH(QString, classe);
        QFETCH(QString, procedimento);
        QFETCH(double, valore);
        QFETCH(QString, scaglione);
        QFETCH(QStringList, attese);
        QList<std::shared_ptr<Tariffa2014>> scelti;
        for (const auto &s : Tariffa2014::getScaglioni(classe, procedimento)) {
            const bool senzaScaglioni = s->getValoreMin() == 0 && s->getValoreMax() == 0;
            if (valore < 0 ? senzaScaglioni
                           : !senzaScaglioni && s->getValoreMin() <= valore && valore <= s->getValoreMax())
                scelti << s;
        }
        QCOMPARE(scelti.size(), 1);
        QCOMPARE(scelti.first()->getDescrizioneScaglione(), scaglione);
        QStringList righe;
        for (const auto &f : scelti.first()->getFasi())
            righe << f->getDescrizione() + QStringLiteral(" | ") + f->getTestoImporti();
        QCOMPARE(righe, attese);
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
