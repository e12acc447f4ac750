// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "control/Contributo.h"
#include "control/DannoBiologico.h"
#include "control/Tariffa2014.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace SupportoCalcoli;

namespace {
// Each kind of proceeding the picker lists and the table of D.M. 55/2014 it
// transcribes; whether the table has the row of a value that cannot be
// determined (art. 5 c. 6: every table of judicial work added after the
// first four, which ship as they were).
struct Procedimento
{
    int tabella;
    const char *descrizione;
    bool indeterminato;
};
const Procedimento PROCEDIMENTI[] = {
    {1, "Giudice di Pace", false},
    {2, "Tribunale - giudizi ordinari e sommari di cognizione", true},
    {3, "Cause di lavoro", true},
    {4, "Cause di previdenza", true},
    {5, "Convalida di sfratto", true},
    {6, "Precetto", true},
    {7, "Volontaria giurisdizione", true},
    {8, "Decreto ingiuntivo", true},
    {9, "Istruzione preventiva", true},
    {10, "Procedimenti cautelari", true},
    {11, "Corte dei conti", true},
    {12, "Corte di appello", true},
    {13, "Cassazione", true},
    {14, "Corte costituzionale e corti europee", true},
    {16, "Esecuzione mobiliare", true},
    {17, "Esecuzione presso terzi, per consegna e rilascio, in forma specifica", true},
    {18, "Esecuzione immobiliare", true},
    {19, "Iscrizione ipotecaria e affari tavolari", true},
    {20, "Dichiarazione di fallimento", true},
    {21, "Tribunale amministrativo regionale (TAR)", true},
    {22, "Consiglio di Stato", true},
    {23, "Commissione tributaria provinciale", true},
    {24, "Commissione tributaria regionale", true},
    {25, "Stragiudiziale", false},
    {26, "Arbitrato", true},
};

// The authority columns of table 15, in the decree's order, as the picker
// names them.
const char *const PENALI[] = {
    "Penale – Giudice di pace",        "Penale – Indagini preliminari",   "Penale – Indagini difensive",
    "Penale – Misure cautelari personali", "Penale – Misure cautelari reali", "Penale – GIP e GUP",
    "Penale – Tribunale monocratico",  "Penale – Tribunale collegiale",   "Penale – Corte di assise",
    "Penale – Tribunale di sorveglianza", "Penale – Corte di appello",    "Penale – Corte di assise di appello",
    "Penale – Cassazione e giurisdizioni superiori",
};

// The court-fee classes of the reference and the classes the picker shows them in.
QString classeContributo(const QString &classeRiferimento)
{
    if (classeRiferimento == QLatin1String("Procedure concorsuali"))
        return QStringLiteral("Civile - Fallimento");
    if (classeRiferimento == QLatin1String("Amministrativo (TAR)"))
        return QStringLiteral("Giustizia amministrativa");
    return classeRiferimento;
}

QJsonObject riferimento(const char *file)
{
    QFile f(QStringLiteral(ORVAN_RIFERIMENTI_DIR "/") + QLatin1String(file));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Riferimento mancante: %s", file);
    return QJsonDocument::fromJson(f.readAll()).object();
}

QJsonObject tabellaDecreto(int numero)
{
    for (const QJsonValue t : riferimento("dm55-2014.json").value(QStringLiteral("tables")).toArray())
        if (t.toObject().value(QStringLiteral("tabella")).toInt() == numero)
            return t.toObject();
    qFatal("Tabella %d non nel riferimento", numero);
}

// A phase as "name = amount"; the phases a row lists, without the expenses.
QStringList fasiDi(const Tariffa2014 &riga)
{
    QStringList r;
    const ListaFasi fasi = riga.getFasi();
    for (qsizetype i = 0; i + 1 < fasi.size(); ++i)
        r << fasi.at(i)->getDescrizione() + QStringLiteral(" = ") + QString::number(fasi.at(i)->getImporto(), 'f', 2);
    return r;
}

// The phases of a bracket or column of the reference with an amount; a
// blank cell (0) is a phase the decree does not give.
QStringList fasiAttese(const QJsonArray &nomi, const QJsonArray &importi)
{
    QStringList r;
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (importi.at(i).toDouble() > 0)
            r << nomi.at(i).toString() + QStringLiteral(" = ") + QString::number(importi.at(i).toDouble(), 'f', 2);
    return r;
}

QList<std::shared_ptr<Tariffa2014>> righeDi(const QString &descrizione)
{
    QList<std::shared_ptr<Tariffa2014>> r;
    for (const auto &t : Tariffa2014::getTariffe2014())
        if (t->getDescrizione() == descrizione)
            r << t;
    return r;
}

bool indeterminato(const Tariffa2014 &t)
{
    return t.getValoreMin() == 0 && t.getValoreMax() == 0;
}
} // namespace

// Every row of the shipped tables against the project's reference of the
// 2014 law (the values of the decree's tables as published, the court fees
// added for bankruptcy and the administrative courts, the art. 139
// coefficients): amounts, bounds and flags, both ways.
class TestTabelleRiferimento : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { preparaConTabelleSpedite(ambiente); }

    // Each bracket of the table is one row of its kind, with the decree's
    // bounds, phases and amounts, in the civil class only; the row of a
    // value that cannot be determined carries the 26.000,01-52.000,00
    // figures, listed after the brackets.
    void tabelleCivili_data()
    {
        QTest::addColumn<int>("tabella");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<bool>("conIndeterminato");
        for (const Procedimento &p : PROCEDIMENTI)
            QTest::newRow(qPrintable(QStringLiteral("%1. %2").arg(p.tabella).arg(QString::fromUtf8(p.descrizione))))
                << p.tabella << QString::fromUtf8(p.descrizione) << p.indeterminato;
    }
    void tabelleCivili()
    {
        QFETCH(int, tabella);
        QFETCH(QString, descrizione);
        QFETCH(bool, conIndeterminato);
        const QJsonObject t = tabellaDecreto(tabella);
        const QJsonArray nomi = t.value(QStringLiteral("fasi")).toArray();
        const QJsonArray scaglioni = t.value(QStringLiteral("scaglioni")).toArray();
        const auto righe = righeDi(descrizione);
        QCOMPARE(righe.size(), scaglioni.size() + (conIndeterminato ? 1 : 0));
        QCOMPARE(Tariffa2014::getScaglioni(Tariffa2014::GIUDIZIO_CIVILE, descrizione), righe);
        QVERIFY(Tariffa2014::getScaglioni(Tariffa2014::GIUDIZIO_PENALE, descrizione).isEmpty());
        for (qsizetype i = 0; i < righe.size(); ++i) {
            const Tariffa2014 &r = *righe.at(i);
            QVERIFY(r.isCivile());
            QVERIFY(!r.isPenale());
            QCOMPARE(r.isGDP(), tabella == 1);
            QJsonObject s;
            if (i < scaglioni.size()) {
                s = scaglioni.at(i).toObject();
                QCOMPARE(r.getValoreMin(), s.value(QStringLiteral("valoremin")).toDouble());
                QCOMPARE(r.getValoreMax(), s.value(QStringLiteral("valoremax")).toDouble());
            } else {
                QVERIFY2(indeterminato(r), qPrintable(r.getDescrizioneScaglione()));
                for (const QJsonValue v : scaglioni)
                    if (v.toObject().value(QStringLiteral("valoremin")).toDouble() == 26000.01)
                        s = v.toObject();
            }
            QCOMPARE(fasiDi(r), fasiAttese(nomi, s.value(QStringLiteral("importi")).toArray()));
        }
    }

    // One row per authority column, of the penal class only, without value
    // brackets; the phases the decree leaves blank are not listed.
    void tabellaPenale_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("descrizione");
        for (int i = 0; i < int(std::size(PENALI)); ++i)
            QTest::newRow(PENALI[i]) << i << QString::fromUtf8(PENALI[i]);
    }
    void tabellaPenale()
    {
        QFETCH(int, colonna);
        QFETCH(QString, descrizione);
        const QJsonObject penale = riferimento("dm55-2014.json").value(QStringLiteral("penal_table")).toObject();
        const QJsonObject c = penale.value(QStringLiteral("colonne")).toArray().at(colonna).toObject();
        const auto righe = righeDi(descrizione);
        QCOMPARE(righe.size(), 1);
        const Tariffa2014 &r = *righe.first();
        QVERIFY(indeterminato(r));
        QVERIFY(r.isPenale());
        QVERIFY(!r.isCivile());
        QCOMPARE(r.isGDP(), c.value(QStringLiteral("autorita")).toString() == QLatin1String("Giudice di Pace"));
        QCOMPARE(Tariffa2014::getScaglioni(Tariffa2014::GIUDIZIO_PENALE, descrizione), righe);
        QCOMPARE(fasiDi(r), fasiAttese(penale.value(QStringLiteral("fasi")).toArray(),
                                       c.value(QStringLiteral("importi")).toArray()));
    }

    // Nothing ships beside the decree's tables, and the picker lists them in
    // the decree's order.
    void soloIlDecreto()
    {
        QStringList civili;
        for (const Procedimento &p : PROCEDIMENTI)
            civili << QString::fromUtf8(p.descrizione);
        QStringList penali;
        for (const char *p : PENALI)
            penali << QString::fromUtf8(p);
        QCOMPARE(Tariffa2014::getDescrizioni(Tariffa2014::GIUDIZIO_CIVILE), civili);
        QCOMPARE(Tariffa2014::getDescrizioni(Tariffa2014::GIUDIZIO_PENALE), penali);
        qsizetype righe = 0;
        for (const QString &d : civili + penali)
            righe += righeDi(d).size();
        QCOMPARE(Tariffa2014::getTariffe2014().size(), righe);
    }

    // The ranges of the decree's rules, each naming its article.
    void aumenti()
    {
        QStringList testi;
        for (const auto &v : Tariffa2014Variazione::getVariazioni())
            testi << v->getDescrizione();
        QCOMPARE(testi, (QStringList{
                            "Da -50 a +80% sul valore medio di ogni fase (art. 4 c. 1)",
                            "Da -70 a +100% sul valore medio della fase istruttoria (art. 4 c. 1)",
                            "Fino a +20% per ogni parte con la stessa posizione oltre la prima, fino a dieci (art. 4 c. 2)",
                            "Fino a +5% per ogni parte con la stessa posizione oltre la decima, fino a venti (art. 4 c. 2)",
                            "Fino a -30% con più parti senza questioni distinte di fatto o di diritto (art. 4 c. 4)",
                            "Da -50 a +80% sul valore medio di ogni fase del giudizio penale (art. 12 c. 1)",
                            "Da -50 a +80% sul valore medio delle prestazioni stragiudiziali (art. 19)",
                        }));
    }

    // Each court-fee row of the reference is shipped, with its bounds and fee.
    void contributoAggiunto_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("dettaglio");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("massimo");
        QTest::addColumn<double>("contributo");
        for (const QJsonValue v : riferimento("contributo-2014-aggiunte.json").value(QStringLiteral("contributo_rows")).toArray()) {
            const QJsonObject r = v.toObject();
            const QString dettaglio = r.value(QStringLiteral("dettaglio")).toString();
            const double minimo = r.value(QStringLiteral("valoremin")).toDouble();
            const double massimo = r.value(QStringLiteral("valoremax")).toDouble();
            QTest::newRow(qPrintable(QStringLiteral("%1, %2-%3 (%4)")
                                         .arg(dettaglio, QString::number(minimo, 'f', 2), QString::number(massimo, 'f', 2),
                                              r.value(QStringLiteral("norma")).toString())))
                << classeContributo(r.value(QStringLiteral("classe")).toString()) << dettaglio << minimo << massimo
                << r.value(QStringLiteral("contributo")).toDouble();
        }
    }
    void contributoAggiunto()
    {
        QFETCH(QString, classe);
        QFETCH(QString, dettaglio);
        QFETCH(double, minimo);
        QFETCH(double, massimo);
        QFETCH(double, contributo);
        QVERIFY(GestoreContributo::getDettagli(classe).contains(dettaglio));
        QList<double> trovati;
        for (const QString &etichetta : GestoreContributo::getValoriStringa(classe, dettaglio)) {
            const auto r = GestoreContributo::getContributo(classe, dettaglio, etichetta);
            if (r->getValoremin() == minimo && r->getValoremax() == massimo)
                trovati << r->getContributo();
        }
        QCOMPARE(trovati, QList<double>{contributo});
    }

    // The doubling for the business sections is one more variation.
    void variazioniAggiunte()
    {
        for (const QJsonValue v :
             riferimento("contributo-2014-aggiunte.json").value(QStringLiteral("contributo_variations")).toArray()) {
            const QString descrizione = v.toObject().value(QStringLiteral("descrizione")).toString();
            const double aumento = v.toObject().value(QStringLiteral("aumento")).toDouble();
            qsizetype trovate = 0;
            for (const auto &r : ContributoRiduzione::getRiduzioni())
                if (r->getDescrizione().endsWith(QLatin1Char(' ') + descrizione) && r->getAumento() == aumento)
                    ++trovate;
            QVERIFY2(trovate == 1, qPrintable(descrizione));
        }
    }

    // Art. 139 c. 6: each number of points has its own coefficient.
    void coefficientiLesioniLievi()
    {
        const QJsonObject coefficienti =
            riferimento("contributo-2014-aggiunte.json").value(QStringLiteral("art139_c6_coefficients")).toObject();
        QCOMPARE(coefficienti.size(), 9);
        (void)DannoBiologico::getDanniBiologici(DannoTabella::getTabelle().first()->getTabellaDanno());
        for (auto c = coefficienti.begin(); c != coefficienti.end(); ++c) {
            const auto punti = DannoBiologico::getDannoPunti(c.key().toInt());
            QVERIFY(punti);
            QCOMPARE(1 + punti->getAumento(), c.value().toDouble());
            QCOMPARE(punti->getPuntoDanno(), punti->getPuntoBiologico() * c.value().toDouble());
        }
    }
};

ORVAN_TEST(TestTabelleRiferimento)
#include "tst_riferimenti.moc"
