// SPDX-License-Identifier: LicenseRef-Proprietary
#include "DatiComuni.h"
#include "TabelleAttese.h"
#include "testlib/RegistroTest.h"

#include <QRegularExpression>
#include <QTest>

// The foreign-state rows: the fixed list and the form of its names.
class TestStatiEsteri : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and skips them if it fails, so a read error gives
    // one clear message instead of a failure in every test.
    void initTestCase() { QVERIFY2(DatiComuni::erroreLettura().isEmpty(), qPrintable(DatiComuni::erroreLettura())); }

    void elencoEsatto()
    {
        const QList<RigaComune> e = DatiComuni::estere();
        Discrepanze d;
        d.uguale(int(e.size()), int(std::size(ESTERI_ATTESI)), QStringLiteral("stati"));
        // The loop ends with the shorter list, so a missing or extra row is reported by the count
        // above and no index runs past an end.
        for (int i = 0; i < e.size() && i < int(std::size(ESTERI_ATTESI)); ++i) {
            const EsteroAtteso &a = ESTERI_ATTESI[i];
            // The label is the 1-based position in the whole list, where the foreign rows follow
            // the Italian ones: i = 0 is row RIGHE_ITALIANE + 1.
            d.uguale(e[i].codicefiscale + QLatin1Char(' ') + e[i].citta, QString::fromUtf8(a.codice) + QLatin1Char(' ') + QString::fromUtf8(a.nome),
                     QStringLiteral("riga %1").arg(DatiComuni::RIGHE_ITALIANE + i + 1));
            d.uguale(e[i].provincia, QStringLiteral("EE"), QStringLiteral("provincia di ") + e[i].citta);
        }
        VERIFICA_DISCREPANZE(d);
    }

    void centinaia()
    {
        // The key is the digit after the Z. Each list keeps the codes in row order, and the gap
        // check below relies on that order.
        QMap<QChar, QStringList> perCentinaio;
        for (const RigaComune &r : DatiComuni::estere())
            perCentinaio[r.codicefiscale[1]] << r.codicefiscale;
        // Each pair is a hundreds digit and the last code in that hundred. For '4' the codes run
        // from Z400 to Z404, so 404 - 400 + 1 = 5 rows are expected. The nine ranges add up to 294
        // rows.
        const QList<QPair<char, int>> ultimi{{'1', 161}, {'2', 259}, {'3', 370}, {'4', 404}, {'5', 533}, {'6', 614}, {'7', 735}, {'8', 802}, {'9', 907}};
        Discrepanze d;
        d.uguale(int(perCentinaio.size()), 9, QStringLiteral("centinaia"));
        for (const auto &[cifra, ultimo] : ultimi) {
            // value() returns an empty list for a digit with no rows, so an absent hundred shows
            // up as a wrong count.
            const QStringList l = perCentinaio.value(QChar::fromLatin1(cifra));
            const int primo = (cifra - '0') * 100;
            d.uguale(int(l.size()), ultimo - primo + 1, QStringLiteral("codici del centinaio ") + QChar::fromLatin1(cifra));
            for (int k = 0; k < l.size(); ++k)
                d.uguale(l[k], QStringLiteral("Z%1").arg(primo + k), QStringLiteral("codice senza salti"));
        }
        VERIFICA_DISCREPANZE(d);
    }

    void nomiRipetuti()
    {
        QMap<QString, QStringList> perNome;
        for (const RigaComune &r : DatiComuni::estere())
            perNome[r.citta] << r.codicefiscale;
        QStringList ripetuti;
        // QMap walks its keys in sorted order, so the result is ordered by name whatever the row
        // order, while the codes after each colon stay in row order. Comparing the whole list also
        // catches a new repeated name.
        for (auto it = perNome.cbegin(); it != perNome.cend(); ++it)
            if (it.value().size() > 1)
                ripetuti << it.key() + QLatin1Char(':') + it.value().join(QLatin1Char(','));
        QCOMPARE(ripetuti, QStringList({"Antille Britanniche:Z500,Z521,Z523", "Armenia:Z137,Z252", "Azerbaigian:Z141,Z253",
                                        "Georgia:Z136,Z254", "Kazakistan:Z152,Z255", "Kirghizistan:Z142,Z256",
                                        "Malaysia:Z230,Z247", "Tagikistan:Z147,Z257", "Turkemenistan:Z151,Z258",
                                        "Uzbekistan:Z143,Z259"}));
    }

    void formaDeiNomi()
    {
        // Only ASCII letters are let through, so an accented letter in a foreign name fails here.
        // The hyphen stands last in the set to be taken literally.
        static const QRegularExpression ammessi(QStringLiteral("^[A-Za-z '()=-]+$"));
        static const QRegularExpression qualificatore(QStringLiteral("\\(([^()]*)\\)"));
        Discrepanze d;
        int apostrofi = 0, uguali = 0, quattro = 0, piuLungo = 0;
        QMap<QString, int> qualificatori;
        for (const RigaComune &r : DatiComuni::estere()) {
            const QString &n = r.citta;
            d.controlla(ammessi.match(n).hasMatch(), QStringLiteral("carattere non ammesso: ") + n);
            for (int i = 0; i < n.size(); ++i) {
                if (!n[i].isLetter())
                    continue;
                // A capital is required at the start and after a space, and a small letter
                // everywhere else. This includes letters after "(", "=", "-" or an apostrophe, so
                // "(isole)" passes and "(Isole)" does not.
                const bool dopoSpazio = i == 0 || n[i - 1] == QLatin1Char(' ');
                d.controlla(dopoSpazio ? n[i].isUpper() : n[i].isLower(), QStringLiteral("maiuscola fuori posto in ") + n);
            }
            d.controlla(!n.contains(QStringLiteral("( ")) && !n.contains(QStringLiteral(" )")) && !n.contains(QStringLiteral(" =")) &&
                            !n.contains(QStringLiteral("= ")) && !n.contains(QStringLiteral(" -")) && !n.contains(QStringLiteral("- ")),
                        QStringLiteral("spazi fuori posto in ") + n);
            // Every opening parenthesis is visited by searching again from i + 1. The test i > 0
            // comes first so that n[i - 1] is not read at the start of the name.
            for (qsizetype i = n.indexOf(QLatin1Char('(')); i >= 0; i = n.indexOf(QLatin1Char('('), i + 1))
                d.controlla(i > 0 && n[i - 1] == QLatin1Char(' '), QStringLiteral("parentesi senza spazio prima in ") + n);
            // contains() adds 0 or 1, so this counts names with an apostrophe, not apostrophes.
            apostrofi += n.contains(QLatin1Char('\''));
            if (n.contains(QLatin1Char('='))) {
                ++uguali;
                d.controlla(n.count(QLatin1Char('=')) == 1 && n[n.indexOf(QLatin1Char('=')) + 1].isLower(), QStringLiteral("secondo nome in ") + n);
            }
            // captured(1) is the text without its parentheses. A name with two qualifiers adds two
            // to the total.
            for (const auto &m : qualificatore.globalMatch(n))
                ++qualificatori[m.captured(1)];
            quattro += n.size() == 4;
            piuLungo = qMax(piuLungo, int(n.size()));
            d.controlla(n.size() >= 4, QStringLiteral("nome troppo corto: ") + n);
        }
        d.uguale(apostrofi, 8, QStringLiteral("nomi con apostrofo"));
        d.uguale(uguali, 13, QStringLiteral("nomi con \"=\""));
        d.uguale(qualificatori.value(QStringLiteral("isole")), 22, QStringLiteral("\"(isole)\""));
        d.uguale(qualificatori.value(QStringLiteral("isola")), 8, QStringLiteral("\"(isola)\""));
        int totale = 0;
        // Iterating a QMap this way yields the values, not the keys. Of the 36 qualifiers, 22 + 8
        // = 30 are "isole" or "isola", which leaves 6 with other text.
        for (int v : qualificatori)
            totale += v;
        d.uguale(totale, 36, QStringLiteral("qualificatori tra parentesi"));
        d.uguale(quattro, 10, QStringLiteral("nomi di 4 caratteri"));
        d.uguale(piuLungo, 46, QStringLiteral("nome più lungo"));
        VERIFICA_DISCREPANZE(d);
    }

    // 332 names hold an apostrophe: 324 Italian, 8 foreign.
    void apostrofiInTutto()
    {
        int n = 0;
        // The Italian part goes over comuni() and not over the Italian rows, which are more
        // numerous.
        for (const ComuneItaliano &c : DatiComuni::comuni())
            n += c.nome.contains(QLatin1Char('\''));
        for (const RigaComune &r : DatiComuni::estere())
            n += r.citta.contains(QLatin1Char('\''));
        // The mark applies to the next check and must stay before it. Should the count become 332,
        // Qt Test reports an unexpected pass as a failure, and the mark then has to go.
        QEXPECT_FAIL("", "un nome italiano con apostrofo in più (vedi tools/comuni/FONTI.md)", Abort);
        QCOMPARE(n, 332);
    }
};

ORVAN_TEST(TestStatiEsteri)
#include "tst_esteri.moc"
