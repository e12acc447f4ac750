// SPDX-License-Identifier: LicenseRef-Proprietary
#include "DatiComuni.h"
#include "testlib/RegistroTest.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The form of every row: six fields, widths, identifiers built from the codes.
class TestFormaRigheComuni : public QObject
{
    Q_OBJECT

private slots:
    // The other slots index into the rows, so they must not run after a failed read.
    void initTestCase() { QVERIFY2(DatiComuni::erroreLettura().isEmpty(), qPrintable(DatiComuni::erroreLettura())); }

    void conteggi()
    {
        QCOMPARE(DatiComuni::righe().size(), 9048);
        QCOMPARE(DatiComuni::comuni().size(), 8092);
        int estere = 0;
        // The count over all rows and the loop over estere() work together: the count alone would
        // not notice a foreign row standing among the Italian ones.
        for (const RigaComune &r : DatiComuni::righe())
            estere += r.provincia == QLatin1String("EE");
        QCOMPARE(estere, DatiComuni::RIGHE_ESTERE);
        // every Italian row stands before the first foreign state
        for (const RigaComune &r : DatiComuni::estere())
            QCOMPARE(r.provincia, QStringLiteral("EE"));
    }

    void campiELarghezze()
    {
        Discrepanze d;
        const QList<RigaComune> &righe = DatiComuni::righe();
        for (int i = 0; i < righe.size(); ++i) {
            const RigaComune &r = righe[i];
            const QString dove = QStringLiteral("riga %1 (%2)").arg(i + 1).arg(r.id);
            d.uguale(r.campi, 6, dove + QStringLiteral(", campi"));
            d.uguale(r.ts, QStringLiteral("0"), dove + QStringLiteral(", ts"));
            // Name and CAP have upper limits only, since foreign rows leave the CAP empty.
            // Province and code must have their exact length.
            d.controlla(r.citta.size() <= 50 && r.cap.size() <= 5 && r.provincia.size() == 2 && r.codicefiscale.size() == 4,
                        dove + QStringLiteral(": un valore supera la larghezza della colonna"));
            d.controlla(r.citta == r.citta.trimmed() && !r.citta.contains(QStringLiteral("  ")),
                        dove + QStringLiteral(": spazi in testa, in coda o doppi in \"%1\"").arg(r.citta));
            // The test for an empty name must come first, because it guards the access to the
            // first character.
            d.controlla(!r.citta.isEmpty() && r.citta[0].isUpper(), dove + QStringLiteral(": il nome non inizia con una maiuscola"));
            d.controlla(!r.citta.contains(QLatin1Char('"')) && !r.citta.contains(QLatin1Char('\\')),
                        dove + QStringLiteral(": carattere non ammesso in \"%1\"").arg(r.citta));
        }
        VERIFICA_DISCREPANZE(d);
    }

    void identificativiItaliani()
    {
        static const QRegularExpression cap(QStringLiteral("^[0-9]{5}$"));
        static const QRegularExpression catastale(QStringLiteral("^[A-M][0-9]{3}$"));
        static const QRegularExpression provincia(QStringLiteral("^[A-Z]{2}$"));
        Discrepanze d;
        QMap<int, int> perLunghezza;
        for (const RigaComune &r : DatiComuni::italiane()) {
            // The number splits into province and position within it: 28001 gives 28 and 1, and
            // 102050 gives 102 and 50.
            const int istat = DatiComuni::istatDi(r);
            const int numeroProvincia = istat / 1000;
            const int progressivo = istat % 1000;
            d.controlla(cap.match(r.cap).hasMatch(), r.id + QStringLiteral(": CAP non di cinque cifre: ") + r.cap);
            d.controlla(catastale.match(r.codicefiscale).hasMatch(), r.id + QStringLiteral(": codice catastale ") + r.codicefiscale);
            d.controlla(provincia.match(r.provincia).hasMatch() && r.provincia != QLatin1String("EE"),
                        r.id + QStringLiteral(": provincia ") + r.provincia);
            // QString::number writes no leading zeros, so the ID varies in length. For Abano
            // Terme, 28001 followed by CAP 35031 gives 2800135031.
            d.uguale(r.id, QString::number(istat) + r.cap, QStringLiteral("ID di ") + r.citta);
            d.controlla(numeroProvincia >= 1 && numeroProvincia <= 110 && progressivo >= 1 && progressivo <= 315,
                        r.id + QStringLiteral(": codice ISTAT fuori intervallo"));
            // A failed controlla does not leave the loop, so the range is tested again before it
            // is used as an index. Province 28 reads entry 27, PD.
            if (numeroProvincia >= 1 && numeroProvincia <= 110)
                d.uguale(r.provincia, DatiComuni::province()[numeroProvincia - 1], r.id + QStringLiteral(": provincia del numero"));
            ++perLunghezza[int(r.id.size())];
        }
        // The length follows from the province number: 1 to 9 give four digits plus five of CAP,
        // 10 to 99 give ten in all, and 100 to 110 give eleven. The three counts add up to 8754
        // Italian rows.
        d.uguale(perLunghezza.value(9), 1293, QStringLiteral("ID di 9 cifre"));
        d.uguale(perLunghezza.value(10), 7091, QStringLiteral("ID di 10 cifre"));
        d.uguale(perLunghezza.value(11), 370, QStringLiteral("ID di 11 cifre"));
        VERIFICA_DISCREPANZE(d);
    }

    void identificativiEsteri()
    {
        static const QRegularExpression codice(QStringLiteral("^Z([0-9]{3})$"));
        Discrepanze d;
        for (const RigaComune &r : DatiComuni::estere()) {
            // With no match captured(1) is empty, so a malformed code also fails the ID comparison
            // below. For Albania, Z100 gives 99999100.
            const auto m = codice.match(r.codicefiscale);
            d.controlla(m.hasMatch(), r.citta + QStringLiteral(": codice ") + r.codicefiscale);
            d.uguale(r.id, QStringLiteral("99999") + m.captured(1), QStringLiteral("ID di ") + r.citta);
            // A null QString compares equal to an empty one, so this accepts any empty CAP.
            d.uguale(r.cap, QString(), QStringLiteral("CAP di ") + r.citta);
        }
        // The reverse check: none of the three marks of a foreign row may appear on an Italian
        // one.
        for (const RigaComune &r : DatiComuni::italiane()) {
            d.controlla(!r.id.startsWith(QStringLiteral("99999")) && !r.cap.isEmpty() && !r.codicefiscale.startsWith(QLatin1Char('Z')),
                        r.id + QStringLiteral(": riga italiana con un segno di stato estero"));
        }
        VERIFICA_DISCREPANZE(d);
    }

    // IDs are compared as texts, but must stay distinct also as numbers.
    void identificativiDistinti()
    {
        Discrepanze d;
        QSet<QString> testi;
        // The numbers need 64 bits: an ID such as 10205089867 does not fit in 32. Texts that
        // differ only by leading zeros would meet here as the same number.
        QSet<qulonglong> numeri;
        for (const RigaComune &r : DatiComuni::righe()) {
            // Both lookups come before the insertions, otherwise each row would find its own ID.
            d.controlla(!testi.contains(r.id), QStringLiteral("ID ripetuto: ") + r.id);
            d.controlla(!numeri.contains(r.id.toULongLong()), QStringLiteral("ID ripetuto come numero: ") + r.id);
            testi << r.id;
            numeri << r.id.toULongLong();
        }
        VERIFICA_DISCREPANZE(d);
    }

    void righeEstreme()
    {
        const QList<RigaComune> &righe = DatiComuni::righe();
        // The size is checked first so that first(), last() and the fixed indexes below are valid.
        QVERIFY(righe.size() == 9048);
        // Joining all six fields lets one comparison cover the whole row. An empty CAP appears as
        // two bars in a row.
        const auto testo = [](const RigaComune &r) {
            return QStringList{r.id, r.ts, r.citta, r.cap, r.provincia, r.codicefiscale}.join(QLatin1Char('|'));
        };
        QCOMPARE(testo(righe.first()), QStringLiteral("2800135031|0|Abano Terme|35031|PD|A001"));
        // This row and the next one pin the border between the Italian and foreign parts from both
        // sides.
        QCOMPARE(testo(righe[DatiComuni::RIGHE_ITALIANE - 1]), QStringLiteral("10205089867|0|Zungri|89867|VV|M204"));
        QCOMPARE(testo(righe[DatiComuni::RIGHE_ITALIANE]), QStringLiteral("99999100|0|Albania||EE|Z100"));
        QCOMPARE(testo(righe.last()), QStringLiteral("99999907|0|Sud Sudan||EE|Z907"));
    }
};

ORVAN_TEST(TestFormaRigheComuni)
#include "tst_forma_righe.moc"
