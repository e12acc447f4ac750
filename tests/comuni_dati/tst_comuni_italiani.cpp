// SPDX-License-Identifier: LicenseRef-Proprietary
#include "DatiComuni.h"
#include "TabelleAttese.h"
#include "testlib/RegistroTest.h"

#include <QSet>
#include <QTest>

namespace {
// The expected tables hold plain char strings; decoding them as UTF-8 keeps accented names equal
// to those read from the resource.
QString u(const char *s) { return QString::fromUtf8(s); }

// Returns pointers into the cached map, which lives as long as the program, so callers may keep
// them. Namesakes give several entries, in ascending ISTAT order; an unknown name gives an empty
// list.
QList<const ComuneItaliano *> comuniDiNome(const QString &nome)
{
    QList<const ComuneItaliano *> l;
    for (const ComuneItaliano &c : DatiComuni::comuni())
        if (c.nome == nome)
            l << &c;
    return l;
}
} // namespace

// The Italian municipalities: provinces, postal codes, cadastral codes and the
// rows the reference data names one by one.
class TestComuniItaliani : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test skips the other test functions. They index into rows and groups
    // without checking that the load succeeded, so this check has to come first.
    void initTestCase() { QVERIFY2(DatiComuni::erroreLettura().isEmpty(), qPrintable(DatiComuni::erroreLettura())); }

    void provincia_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("sigla");
        QTest::addColumn<int>("comuni");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("massimo");
        QTest::addColumn<int>("vuoti");
        // addRow() formats a printf-style name and takes the raw char pointer, while the data
        // columns need the decoded QString.
        for (const ProvinciaAttesa &p : PROVINCE_ATTESE)
            QTest::addRow("%d %s", p.numero, p.sigla) << p.numero << u(p.sigla) << p.comuni << p.righe << p.massimo << p.vuoti;
    }

    // Checks one province in both directions: first the municipalities carrying its number, then
    // those carrying its abbreviation. An ISTAT number is the province number times 1000 plus a
    // progressive, so 58091 is progressive 91 of province 58.
    void provincia()
    {
        QFETCH(int, numero);
        QFETCH(QString, sigla);
        QFETCH(int, comuni);
        QFETCH(int, righe);
        QFETCH(int, massimo);
        QFETCH(int, vuoti);
        Discrepanze d;
        int trovati = 0, righeTrovate = 0, massimoTrovato = 0;
        QSet<QString> sigle;
        for (const ComuneItaliano &c : DatiComuni::comuni()) {
            if (c.istat / 1000 != numero)
                continue;
            ++trovati;
            // Each row added one postal code to its municipality, so the size of cap is its number
            // of rows.
            righeTrovate += int(c.cap.size());
            massimoTrovato = qMax(massimoTrovato, c.istat % 1000);
            sigle << c.provincia;
        }
        // The abbreviations are gathered in a set, so a single stray one turns up beside the
        // expected one. The set has no fixed order, which is harmless as the expected list has one
        // element.
        d.uguale(QStringList(sigle.values()), QStringList{sigla}, QStringLiteral("sigle del numero"));
        d.uguale(trovati, comuni, QStringLiteral("comuni"));
        d.uguale(righeTrovate, righe, QStringLiteral("righe"));
        d.uguale(massimoTrovato, massimo, QStringLiteral("progressivo più alto"));
        // The gaps are the highest progressive less the municipalities found: progressives 1, 2
        // and 5 would give 5 - 3 = 2. A gap at the start counts too.
        d.uguale(massimoTrovato - trovati, vuoti, QStringLiteral("progressivi vuoti"));
        // Catches a municipality with this abbreviation filed under another number, which the loop
        // above skips.
        for (const ComuneItaliano &c : DatiComuni::comuni())
            if (c.provincia == sigla)
                d.uguale(c.istat / 1000, numero, c.nome + QStringLiteral(": numero della provincia"));
        VERIFICA_DISCREPANZE(d);
    }

    // VC, MI, CZ and CA begin at progressive 2, CO and SS at 3, the rest at 1.
    void primoProgressivo()
    {
        QMap<QString, int> primo;
        // The contains() test must come first: operator[] would insert a 0 for a new province, and
        // no progressive is lower than that, so the real minimum would be lost.
        for (const ComuneItaliano &c : DatiComuni::comuni())
            if (!primo.contains(c.provincia) || c.istat % 1000 < primo[c.provincia])
                primo[c.provincia] = c.istat % 1000;
        Discrepanze d;
        d.uguale(int(primo.size()), 110, QStringLiteral("province"));
        for (auto it = primo.cbegin(); it != primo.cend(); ++it) {
            const QString &s = it.key();
            // The exceptions are keyed by abbreviation, and a province missing from both lists is
            // expected to start at 1.
            const int atteso = QStringList{"VC", "MI", "CZ", "CA"}.contains(s) ? 2 : QStringList{"CO", "SS"}.contains(s) ? 3 : 1;
            d.uguale(it.value(), atteso, s + QStringLiteral(": primo progressivo"));
        }
        VERIFICA_DISCREPANZE(d);
    }

    // Tests what grouping by ISTAT number takes for granted. The group keeps the name, province
    // and cadastral code of its first row, so each row is compared with them here, and the id of a
    // differing row goes into the message.
    void invariantiDeiComuni()
    {
        Discrepanze d;
        const QList<RigaComune> &righe = DatiComuni::righe();
        QMap<QString, int> perCatastale;
        int unaRiga = 0, piuRighe = 0, righePiu = 0;
        for (const ComuneItaliano &c : DatiComuni::comuni()) {
            for (int i : c.indiciRighe) {
                const RigaComune &r = righe[i];
                d.controlla(r.citta == c.nome && r.provincia == c.provincia && r.codicefiscale == c.codicefiscale,
                            r.id + QStringLiteral(": valori diversi dalle altre righe del comune ") + c.nome);
            }
            // Positions were appended in rising order, so rows 10, 11 and 12 give 12 - 10 = 3 - 1.
            // Any foreign row in between makes the left side larger.
            d.controlla(c.indiciRighe.last() - c.indiciRighe.first() == c.indiciRighe.size() - 1,
                        c.nome + QStringLiteral(": righe non consecutive"));
            // Sorting and removing duplicates leaves the list unchanged only if it was already
            // strictly rising. The comparison is on text, which agrees with number order for codes
            // of equal length.
            QStringList ordinati = c.cap;
            ordinati.sort();
            ordinati.removeDuplicates();
            d.controlla(ordinati == c.cap, c.nome + QStringLiteral(": CAP ripetuti o non crescenti"));
            // Looked up before the code is stored below; the other way round each municipality
            // would collide with itself.
            d.controlla(!perCatastale.contains(c.codicefiscale), QStringLiteral("codice catastale di due comuni: ") + c.codicefiscale);
            perCatastale[c.codicefiscale] = c.istat;
            if (c.cap.size() == 1)
                ++unaRiga;
            else {
                ++piuRighe;
                righePiu += int(c.cap.size());
            }
        }
        // The three totals tie in with the file: 8051 single rows and 703 others make the 8754
        // Italian rows, and 8051 + 41 gives 8092 municipalities.
        d.uguale(unaRiga, 8051, QStringLiteral("comuni di una riga"));
        d.uguale(piuRighe, 41, QStringLiteral("comuni di più righe"));
        d.uguale(righePiu, 703, QStringLiteral("righe dei comuni di più righe"));
        VERIFICA_DISCREPANZE(d);
    }

    void piuCap_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("provincia");
        QTest::addColumn<int>("righe");
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QString>("catastale");
        for (const PiuCapAtteso &p : PIU_CAP_ATTESI)
            QTest::addRow("%s %s", p.nome, p.provincia) << u(p.nome) << u(p.provincia) << p.righe << u(p.primo) << u(p.ultimo) << u(p.catastale);
    }

    void piuCap()
    {
        QFETCH(QString, nome);
        QFETCH(QString, provincia);
        QFETCH(int, righe);
        QFETCH(QString, primo);
        QFETCH(QString, ultimo);
        QFETCH(QString, catastale);
        // The name alone may belong to two municipalities, so the province settles which one is
        // meant. The pointer stays null if none fits, and the check below leaves the function
        // before it is used.
        const ComuneItaliano *c = nullptr;
        for (const ComuneItaliano *x : comuniDiNome(nome))
            if (x->provincia == provincia)
                c = x;
        QVERIFY2(c, "comune non trovato");
        Discrepanze d;
        d.uguale(c->codicefiscale, catastale, QStringLiteral("codice catastale"));
        d.uguale(int(c->cap.size()), righe, QStringLiteral("righe"));
        d.uguale(c->cap.first(), primo, QStringLiteral("primo CAP"));
        d.uguale(c->cap.last(), ultimo, QStringLiteral("ultimo CAP"));
        // The codes must run without a gap. Converting to int drops the leading zeros, so "00118"
        // and "00119" compare as 118 and 119.
        for (int i = 1; i < c->cap.size(); ++i)
            d.controlla(c->cap[i].toInt() == c->cap[i - 1].toInt() + 1, QStringLiteral("salto dopo ") + c->cap[i - 1]);
        // A municipality with several codes must not also list a round one, such as 00100 for
        // Roma.
        for (const QString &x : c->cap)
            d.controlla(!x.endsWith(QStringLiteral("00")), QStringLiteral("CAP che finisce in 00: ") + x);
        VERIFICA_DISCREPANZE(d);
    }

    void codiciDiAvviamentoPostale()
    {
        Discrepanze d;
        // Both maps are filled from the same rows and so share their keys. The sets count a
        // municipality once per code, however many rows it has.
        QMap<QString, QSet<int>> comuniPerCap;
        QMap<QString, QSet<QString>> provincePerCap;
        int conZero = 0;
        QSet<QString> provinceConZero;
        // Goes over the rows and not the grouped municipalities, because the codes starting with 0
        // are counted by row.
        for (const RigaComune &r : DatiComuni::italiane()) {
            comuniPerCap[r.cap] << DatiComuni::istatDi(r);
            provincePerCap[r.cap] << r.provincia;
            if (r.cap.startsWith(QLatin1Char('0'))) {
                ++conZero;
                provinceConZero << r.provincia;
            }
        }
        int condivisi = 0, massimo = 0;
        QString piuCondiviso;
        QStringList traProvince;
        for (auto it = comuniPerCap.cbegin(); it != comuniPerCap.cend(); ++it) {
            condivisi += it.value().size() > 1;
            // The strict comparison keeps the first code reaching the maximum, in ascending order
            // of code, so a tie would not replace it.
            if (it.value().size() > massimo) {
                massimo = int(it.value().size());
                piuCondiviso = it.key();
            }
            // A set has no stable order, so the abbreviations are sorted before joining. That way
            // 07030 reads "07030:OT,SS" on each run.
            QStringList p = provincePerCap[it.key()].values();
            p.sort();
            if (p.size() > 1)
                traProvince << it.key() + QLatin1Char(':') + p.join(QLatin1Char(','));
        }
        traProvince.sort();
        d.uguale(piuCondiviso, QStringLiteral("24060"), QStringLiteral("CAP del maggior numero di comuni"));
        d.uguale(massimo, 44, QStringLiteral("comuni del CAP più condiviso"));
        d.uguale(QStringList(provincePerCap.value(QStringLiteral("24060")).values()), QStringList{"BG"}, QStringLiteral("province di 24060"));
        d.uguale(traProvince,
                 QStringList{"07030:OT,SS", "08010:NU,OR", "08020:NU,OT", "08030:CA,NU,OR", "09010:CA,CI", "09020:CA,VS",
                             "09030:CA,VS", "09040:CA,VS", "12071:CN,SV", "18025:CN,IM"},
                 QStringLiteral("CAP di più province"));
        d.uguale(conZero, 955, QStringLiteral("righe con CAP che inizia per 0"));
        // Sorted for the same reason: the expected list is alphabetical, the set is not.
        QStringList pz = provinceConZero.values();
        pz.sort();
        d.uguale(pz, QStringList{"CA", "CI", "FR", "LT", "NU", "OG", "OR", "OT", "PG", "RI", "RM", "SS", "TR", "VS", "VT"},
                 QStringLiteral("province dei CAP che iniziano per 0"));
        VERIFICA_DISCREPANZE(d);
    }

    // The published lists carry the codes of today; those changed since without
    // a published update cannot be put back.
    void capDistintiECondivisi()
    {
        // Sets of ISTAT numbers, so that a code shared by two municipalities counts as shared,
        // while a repeated row of one municipality would not.
        QMap<QString, QSet<int>> comuniPerCap;
        for (const RigaComune &r : DatiComuni::italiane())
            comuniPerCap[r.cap] << DatiComuni::istatDi(r);
        int condivisi = 0;
        // The comparison adds 1 for a code with more than one municipality and 0 otherwise.
        for (const QSet<int> &s : comuniPerCap)
            condivisi += s.size() > 1;
        Discrepanze d;
        d.uguale(int(comuniPerCap.size()), 4632, QStringLiteral("CAP distinti"));
        d.uguale(condivisi, 591, QStringLiteral("CAP di più comuni"));
        // Applies to the next check, so it must stay directly before it. As both counts end in
        // that one check, a mismatch in either is the expected failure. Once both match, Qt Test
        // reports an unexpected pass, which counts as a failure, and this line has to go.
        QEXPECT_FAIL("", "CAP cambiati dopo il 2013 senza un aggiornamento pubblicato nelle fonti (vedi tools/comuni/FONTI.md)", Abort);
        VERIFICA_DISCREPANZE(d);
    }

    // A few municipalities have a postal code whose first two digits differ
    // from the rest of their province.
    void prefissiFuoriProvincia()
    {
        Discrepanze d;
        // The outer key is the province, the inner one the first two digits of the code. One map
        // counts municipalities and the other rows, which differ where a municipality has several
        // codes.
        QMap<QString, QMap<QString, int>> comuniPerPrefisso;
        QMap<QString, QMap<QString, int>> righePerPrefisso;
        for (const ComuneItaliano &c : DatiComuni::comuni()) {
            QSet<QString> prefissi;
            for (const QString &x : c.cap) {
                prefissi << x.left(2);
                ++righePerPrefisso[c.provincia][x.left(2)];
            }
            // Once this holds, the first code can stand for the whole municipality in the checks
            // that follow.
            d.controlla(prefissi.size() == 1, c.nome + QStringLiteral(": CAP con prefissi diversi"));
            ++comuniPerPrefisso[c.provincia][c.cap.first().left(2)];
            const int prog = c.istat % 1000;
            // The exceptions are told by progressive: 110 to 122 are 13 municipalities, the count
            // expected below for CA with 08.
            if (c.provincia == QLatin1String("CA"))
                d.uguale(c.cap.first().left(2), QString::fromLatin1(prog >= 110 && prog <= 122 ? "08" : "09"), c.nome + QStringLiteral(" (CA)"));
            // Progressives 79 to 88 make the ten municipalities expected below for OR with 08.
            if (c.provincia == QLatin1String("OR"))
                d.uguale(c.cap.first().left(2), QString::fromLatin1(prog >= 79 && prog <= 88 ? "08" : "09"), c.nome + QStringLiteral(" (OR)"));
            if (c.provincia == QLatin1String("OT")) {
                // The two exceptions are checked against the full code, the others just against
                // the prefix 07. The province test around it matters, because San Teodoro is also
                // the name of a municipality elsewhere.
                const bool eccezione = c.nome == QLatin1String("Budoni") || c.nome == QLatin1String("San Teodoro");
                d.uguale(eccezione ? c.cap.first() : c.cap.first().left(2), QString::fromLatin1(eccezione ? "08020" : "07"), c.nome + QStringLiteral(" (OT)"));
            }
            // Massimino has the full code 12071, shared with CN; the rest of SV must start with
            // 17.
            if (c.provincia == QLatin1String("SV"))
                d.uguale(c.nome == QLatin1String("Massimino") ? c.cap.first() : c.cap.first().left(2),
                         QString::fromLatin1(c.nome == QLatin1String("Massimino") ? "12071" : "17"), c.nome + QStringLiteral(" (SV)"));
            // Briga Alta has the full code 18025, shared with IM; the rest of CN must start with
            // 12.
            if (c.provincia == QLatin1String("CN"))
                d.uguale(c.nome == QLatin1String("Briga Alta") ? c.cap.first() : c.cap.first().left(2),
                         QString::fromLatin1(c.nome == QLatin1String("Briga Alta") ? "18025" : "12"), c.nome + QStringLiteral(" (CN)"));
        }
        d.uguale(comuniPerPrefisso[QStringLiteral("CA")][QStringLiteral("08")], 13, QStringLiteral("comuni di CA con 08"));
        d.uguale(comuniPerPrefisso[QStringLiteral("CA")][QStringLiteral("09")], 58, QStringLiteral("comuni di CA con 09"));
        // 71 rows for 58 municipalities: the 13 extra rows come from those with more than one
        // code.
        d.uguale(righePerPrefisso[QStringLiteral("CA")][QStringLiteral("09")], 71, QStringLiteral("righe di CA con 09"));
        d.uguale(comuniPerPrefisso[QStringLiteral("OR")][QStringLiteral("08")], 10, QStringLiteral("comuni di OR con 08"));
        d.uguale(comuniPerPrefisso[QStringLiteral("OR")][QStringLiteral("09")], 78, QStringLiteral("comuni di OR con 09"));
        VERIFICA_DISCREPANZE(d);
    }

    // Single-code municipalities whose code ends in 00 or 170.
    void capTondi()
    {
        QStringList cento, novecento, centosettanta;
        for (const ComuneItaliano &c : DatiComuni::comuni()) {
            if (c.cap.size() != 1)
                continue;
            const QString &x = c.cap.first();
            // The longer endings are tested first, since 900 and 100 also end in 00. What reaches
            // the last branch is marked "(altro)" and still counted, so it upsets the expected 54
            // and can be found in the message.
            if (x.endsWith(QStringLiteral("900")))
                novecento << c.nome + QLatin1Char(' ') + x;
            else if (x.endsWith(QStringLiteral("100")))
                cento << c.nome + QLatin1Char(' ') + x;
            else if (x.endsWith(QStringLiteral("00")))
                cento << QStringLiteral("(altro) ") + c.nome + QLatin1Char(' ') + x;
            // A separate test, because a code ending in 170 matches none of the branches above.
            if (x.endsWith(QStringLiteral("170")))
                centosettanta << c.nome + QLatin1Char(' ') + x;
        }
        // The map runs by ISTAT number, while the expected lists are alphabetical. The list cento
        // stays unsorted, as just its size and three of its entries are checked.
        novecento.sort();
        centosettanta.sort();
        Discrepanze d;
        d.uguale(int(cento.size()), 54, QStringLiteral("comuni con CAP in 100: ") + cento.join(QStringLiteral(", ")));
        for (const char *n : {"Como 22100", "Aosta 11100", "Frosinone 03100"})
            d.controlla(cento.contains(u(n)), QStringLiteral("manca ") + u(n));
        d.uguale(novecento, QStringList{"Biella 13900", "Crotone 88900", "Fermo 63900", "Lecco 23900", "Lodi 26900", "Monza 20900", "Vibo Valentia 89900"},
                 QStringLiteral("comuni con CAP in 900"));
        d.uguale(centosettanta, QStringList{"Gorizia 34170", "Isernia 86170", "Oristano 09170", "Pordenone 33170"},
                 QStringLiteral("comuni con CAP in 170"));
        VERIFICA_DISCREPANZE(d);
    }

    void codiciCatastali()
    {
        Discrepanze d;
        QMap<QChar, int> perLettera;
        // Starting values that the first code replaces: "ZZZZ" sorts after the codes expected
        // here, which end at M315, and the null string sorts before any code.
        QString minimo = QStringLiteral("ZZZZ"), massimo;
        QString nomeMinimo, nomeMassimo;
        for (const ComuneItaliano &c : DatiComuni::comuni()) {
            // Reads the first character without a length check, so each municipality must have a
            // cadastral code.
            ++perLettera[c.codicefiscale[0]];
            if (c.codicefiscale < minimo) {
                minimo = c.codicefiscale;
                nomeMinimo = c.nome;
            }
            if (c.codicefiscale > massimo) {
                massimo = c.codicefiscale;
                nomeMassimo = c.nome;
            }
        }
        d.uguale(minimo + QLatin1Char(' ') + nomeMinimo, QStringLiteral("A001 Abano Terme"), QStringLiteral("primo codice"));
        d.uguale(massimo + QLatin1Char(' ') + nomeMassimo, QStringLiteral("M315 Gravedona ed Uniti"), QStringLiteral("ultimo codice"));
        // The counts add up to 8092, the same total as 8051 + 41 in invariantiDeiComuni(). A
        // change to one of them must keep the two tests in step.
        const QList<QPair<char, int>> attesi{{'A', 806}, {'B', 785}, {'C', 781}, {'D', 780}, {'E', 786}, {'F', 802},
                                             {'G', 809}, {'H', 775}, {'I', 775}, {'L', 783}, {'M', 210}};
        for (const auto &[lettera, numero] : attesi)
            d.uguale(perLettera.value(QChar::fromLatin1(lettera)), numero, QStringLiteral("codici che iniziano per ") + QChar::fromLatin1(lettera));
        // With the eleven letters above checked, this rules out a code that starts with any other.
        d.uguale(int(perLettera.size()), 11, QStringLiteral("lettere iniziali"));
        VERIFICA_DISCREPANZE(d);
    }

    void omonimi_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("provincia");
        QTest::addColumn<int>("istat");
        QTest::addColumn<QString>("cap");
        QTest::addColumn<QString>("catastale");
        for (const OmonimoAtteso &o : OMONIMI_ATTESI)
            QTest::addRow("%s %s", o.nome, o.provincia) << u(o.nome) << u(o.provincia) << o.istat << u(o.cap) << u(o.catastale);
        // Cagno and Cagnò, like Paterno and Paternò, differ just by the accent. They must stay
        // separate municipalities with their own codes.
        QTest::newRow("Cagno CO") << QStringLiteral("Cagno") << QStringLiteral("CO") << 13038 << QStringLiteral("22070") << QStringLiteral("B359");
        QTest::newRow("Cagnò TN") << u("Cagnò") << QStringLiteral("TN") << 22030 << QStringLiteral("38028") << QStringLiteral("B360");
        QTest::newRow("Paterno PZ") << QStringLiteral("Paterno") << QStringLiteral("PZ") << 76100 << QStringLiteral("85050") << QStringLiteral("M269");
        QTest::newRow("Paternò CT") << u("Paternò") << QStringLiteral("CT") << 87033 << QStringLiteral("95047") << QStringLiteral("G371");
        QTest::newRow("Palau OT") << QStringLiteral("Palau") << QStringLiteral("OT") << 104020 << QStringLiteral("07020") << QStringLiteral("G258");
    }

    void omonimi()
    {
        QFETCH(QString, nome);
        QFETCH(QString, provincia);
        QFETCH(int, istat);
        QFETCH(QString, cap);
        QFETCH(QString, catastale);
        // An ISTAT number that is not there yields a default municipality with empty fields, so
        // the test reports mismatches instead of reading a missing entry.
        const ComuneItaliano c = DatiComuni::comuni().value(istat);
        Discrepanze d;
        d.uguale(c.nome, nome, QStringLiteral("nome"));
        d.uguale(c.provincia, provincia, QStringLiteral("provincia"));
        // Compares the whole list, so a second postal code would fail as well.
        d.uguale(c.cap, QStringList{cap}, QStringLiteral("CAP"));
        d.uguale(c.codicefiscale, catastale, QStringLiteral("codice catastale"));
        VERIFICA_DISCREPANZE(d);
    }

    // Finds exact namesakes and names differing just by case. The first map keeps one province per
    // municipality, repeats included, so that two in the same province would show. The second
    // gathers the distinct spellings, so true namesakes such as the two Livo count as one there.
    void nomiDiDueComuni()
    {
        QMap<QString, QStringList> perNome;
        QMap<QString, QSet<QString>> perNomeMinuscolo;
        for (const ComuneItaliano &c : DatiComuni::comuni()) {
            perNome[c.nome] << c.provincia;
            perNomeMinuscolo[c.nome.toLower()] << c.nome;
        }
        QStringList doppi;
        Discrepanze d;
        for (auto it = perNome.cbegin(); it != perNome.cend(); ++it) {
            if (it.value().size() > 1) {
                doppi << it.key();
                // Livo gives CO and TN, two different provinces, and passes. Three municipalities
                // or a repeated province would not.
                d.controlla(it.value().size() == 2 && it.value()[0] != it.value()[1], it.key() + QStringLiteral(": province ") + it.value().join(QLatin1Char(',')));
            }
        }
        // The names come out of the map already in key order, so the expected list must be kept
        // sorted.
        d.uguale(doppi, QStringList{"Brione", "Calliano", "Castro", "Livo", "Peglio", "Samone", "San Teodoro", "Valverde"},
                 QStringLiteral("nomi di due comuni"));
        for (auto it = perNomeMinuscolo.cbegin(); it != perNomeMinuscolo.cend(); ++it)
            d.controlla(it.value().size() == 1, QStringLiteral("nomi che differiscono solo per maiuscole: ") + QStringList(it.value().values()).join(QStringLiteral(", ")));
        VERIFICA_DISCREPANZE(d);
    }

    void righeTipiche_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("citta");
        QTest::addColumn<QString>("cap");
        QTest::addColumn<QString>("provincia");
        QTest::addColumn<QString>("catastale");
        for (const RigaAttesa &r : RIGHE_TIPICHE)
            QTest::addRow("%s %s", r.citta, r.id) << u(r.id) << u(r.citta) << u(r.cap) << u(r.provincia) << u(r.catastale);
        // The id is ISTAT number 107002 followed by 09011: the zero of the postal code is kept
        // inside it. The empty last column leaves the cadastral code unchecked.
        QTest::newRow("Calasetta, CAP con lo zero") << QStringLiteral("10700209011") << QStringLiteral("Calasetta") << QStringLiteral("09011") << QStringLiteral("CI") << QString();
        // The ISTAT part has no leading zero: 5014 followed by 14031, which is province 5,
        // progressive 14.
        QTest::newRow("Calliano AT") << QStringLiteral("501414031") << QStringLiteral("Calliano") << QStringLiteral("14031") << QStringLiteral("AT") << QStringLiteral("B418");
        QTest::newRow("Palau comune") << QStringLiteral("10402007020") << QStringLiteral("Palau") << QStringLiteral("07020") << QStringLiteral("OT") << QStringLiteral("G258");
        // With just name and province given, the row must be unique on those two, so this form
        // does not suit a municipality with several postal codes.
        QTest::newRow("Calusco d'Adda") << QString() << QStringLiteral("Calusco d'Adda") << QString() << QStringLiteral("BG") << QString();
        QTest::newRow("Cappella de' Picenardi") << QString() << QStringLiteral("Cappella de' Picenardi") << QString() << QStringLiteral("CR") << QString();
        QTest::newRow("Capo di Ponte") << QString() << QStringLiteral("Capo di Ponte") << QStringLiteral("25044") << QStringLiteral("BS") << QString();
        QTest::newRow("Capo d'Orlando") << QString() << QStringLiteral("Capo d'Orlando") << QStringLiteral("98071") << QStringLiteral("ME") << QString();
        QTest::newRow("Livo TN") << QString() << QStringLiteral("Livo") << QStringLiteral("38020") << QStringLiteral("TN") << QString();
        QTest::newRow("Livo CO") << QString() << QStringLiteral("Livo") << QStringLiteral("22010") << QStringLiteral("CO") << QString();
        QTest::newRow("Castelluccio Inferiore") << QString() << QStringLiteral("Castelluccio Inferiore") << QStringLiteral("85040") << QStringLiteral("PZ") << QString();
        QTest::newRow("Castelluccio Superiore") << QString() << QStringLiteral("Castelluccio Superiore") << QStringLiteral("85040") << QStringLiteral("PZ") << QString();
        QTest::newRow("Escalaplano") << QString() << QStringLiteral("Escalaplano") << QStringLiteral("08043") << QStringLiteral("CA") << QString();
        QTest::newRow("Villanova Tulo") << QString() << QStringLiteral("Villanova Tulo") << QStringLiteral("08030") << QStringLiteral("CA") << QString();
        QTest::newRow("Bosa") << QString() << QStringLiteral("Bosa") << QStringLiteral("08013") << QStringLiteral("OR") << QString();
    }

    // Each given value (an empty one is not given) matches one row.
    void righeTipiche()
    {
        QFETCH(QString, id);
        QFETCH(QString, citta);
        QFETCH(QString, cap);
        QFETCH(QString, provincia);
        QFETCH(QString, catastale);
        QStringList trovate;
        for (const RigaComune &r : DatiComuni::italiane()) {
            // Name and province are compared in every case; the conditions below skip an empty
            // value.
            if (r.citta != citta || r.provincia != provincia)
                continue;
            if ((id.isEmpty() || r.id == id) && (cap.isEmpty() || r.cap == cap) && (catastale.isEmpty() || r.codicefiscale == catastale))
                trovate << r.id;
        }
        // Gathered for the failure message: rows with the same name in any province, or with the
        // wanted id under another name, show which field is off.
        QStringList simili;
        for (const RigaComune &r : DatiComuni::italiane())
            if (r.citta == citta || (!id.isEmpty() && r.id == id))
                simili << QStringList{r.id, r.citta, r.cap, r.provincia, r.codicefiscale}.join(QLatin1Char('|'));
        QVERIFY2(trovate.size() == 1, qPrintable(QStringLiteral("righe trovate: %1; righe con quel nome o ID: %2").arg(trovate.join(QLatin1Char(',')), simili.join(QStringLiteral("; ")))));
    }

    // Follows the rows of one municipality through the grouping, from its positions back to the
    // raw rows, where code and id must advance together.
    void roma()
    {
        const QList<const ComuneItaliano *> l = comuniDiNome(QStringLiteral("Roma"));
        // Guards first() below, which needs a non-empty list.
        QCOMPARE(l.size(), 1);
        const ComuneItaliano &c = *l.first();
        // The loop below reads 82 positions, so the size has to be settled here first.
        QCOMPARE(c.cap.size(), 82);
        const QList<RigaComune> &righe = DatiComuni::righe();
        for (int k = 0; k < 82; ++k) {
            const RigaComune &r = righe[c.indiciRighe[k]];
            // Runs from 118 to 199, three digits throughout, so the fixed "00" makes five: "00118"
            // for k = 0 and "00199" for k = 81.
            const QString cap = QStringLiteral("00%1").arg(118 + k);
            QCOMPARE(r.cap, cap);
            // The first id is therefore "5809100118": the ISTAT number, then the full postal code
            // with its zeros.
            QCOMPARE(r.id, QStringLiteral("58091") + cap);
            QCOMPARE(r.codicefiscale, QStringLiteral("H501"));
        }
        QVERIFY(!c.cap.contains(QStringLiteral("00100")));
    }
};

ORVAN_TEST(TestComuniItaliani)
#include "tst_comuni_italiani.moc"
