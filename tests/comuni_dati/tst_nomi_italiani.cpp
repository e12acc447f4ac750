// SPDX-License-Identifier: LicenseRef-Proprietary
#include "DatiComuni.h"
#include "testlib/RegistroTest.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// The literals with accented letters are UTF-8 and must be decoded before they are compared with
// names.
QString u(const char *s) { return QString::fromUtf8(s); }

// Builds a new list on every call, with one entry per comune in the order of comuni(). A test that
// looks names up repeatedly should keep the result, as formeProprie() does.
QStringList nomi()
{
    QStringList l;
    for (const ComuneItaliano &c : DatiComuni::comuni())
        l << c.nome;
    return l;
}

// Words that may stay small when they are not the first in a name. Forms such as "de'" and "ne'"
// keep their apostrophe because names are split at spaces and hyphens only. "parco" and "naturale"
// are here for "Trodena nel parco naturale".
const QStringList &elencoParoleMinuscole()
{
    static const QStringList l{"di", "del", "in", "sul", "al", "della", "a", "dei", "de'", "con", "e", "delle", "degli", "sulla",
                               "nel", "ed", "la", "da", "dello", "ne'", "allo", "sullo", "nei", "nelle", "il", "ai", "alla",
                               "su", "per", "en", "parco", "naturale"};
    return l;
}
// Prefixes joined to the next word, unlike the separate words above. They are removed before the
// capital of the word itself is checked.
const QStringList &elencoElisioni() { static const QStringList l{"d'", "dell'", "all'", "sull'", "nell'", "dall'"}; return l; }

// Counts names, not occurrences: a name holding the word twice adds one. The match is on the whole
// word and on case, so "La" and "la" have separate counts. A spaced hyphen leaves empty pieces,
// which match no word asked for here.
int nomiConParola(const QString &parola)
{
    int n = 0;
    for (const QString &nome : nomi())
        n += nome.split(QRegularExpression(QStringLiteral("[ -]"))).contains(parola);
    return n;
}
// Counts the names in which some word begins with the elision and goes on with a capital, as in
// "d'Adda". Since the elision must open the word, "dall'" is not counted under "all'", nor "dell'"
// under "d'".
int nomiConElisione(const QString &elisione)
{
    int n = 0;
    for (const QString &nome : nomi()) {
        bool trovata = false;
        // The size test comes before the index, so a word made of the elision alone is not read
        // past its end.
        for (const QString &w : nome.split(QRegularExpression(QStringLiteral("[ -]"))))
            trovata = trovata || (w.startsWith(elisione) && w.size() > elisione.size() && w[elisione.size()].isUpper());
        n += trovata;
    }
    return n;
}
} // namespace

// The written forms of the Italian names.
class TestNomiItaliani : public QObject
{
    Q_OBJECT

private slots:
    // A failed read stops the run here, before the counts below could fail one by one on missing
    // names.
    void initTestCase() { QVERIFY2(DatiComuni::erroreLettura().isEmpty(), qPrintable(DatiComuni::erroreLettura())); }

    void caratteriEMaiuscole()
    {
        static const QRegularExpression ammessi(u("^[A-Za-zàèéìòù' -]+$"));
        static const QRegularExpression numeroRomano(QStringLiteral("^(X|XXIII)$"));
        Discrepanze d;
        for (const QString &nome : nomi()) {
            d.controlla(ammessi.match(nome).hasMatch(), QStringLiteral("carattere non ammesso: ") + nome);
            d.controlla(!nome.contains(QLatin1Char('K')) && !nome.contains(QLatin1Char('W')), QStringLiteral("K o W: ") + nome);
            d.controlla(nome.size() >= 2 && nome.size() <= 35, QStringLiteral("lunghezza fuori da 2-35: ") + nome);
            // The spaced hyphen must be the first alternative. Otherwise "San Dorligo della Valle
            // - Dolina" would split at each space and at the hyphen, and the empty pieces would
            // fail the capital check.
            const QStringList parole = nome.split(QRegularExpression(QStringLiteral(" - | |-")));
            for (int i = 0; i < parole.size(); ++i) {
                QString w = parole[i];
                // The first word gets no exemption, so a name must open with a capital even when
                // it starts with an article.
                if (i > 0 && elencoParoleMinuscole().contains(w))
                    continue;
                // Strips the elision, so "d'Adda" is judged as "Adda". A bare elision is left
                // whole and then fails the capital check.
                for (const QString &e : elencoElisioni())
                    if (i > 0 && w.startsWith(e) && w.size() > e.size())
                        w = w.mid(e.size());
                d.controlla(!w.isEmpty() && w[0].isUpper(), QStringLiteral("parola senza maiuscola \"%1\" in %2").arg(parole[i], nome));
                // A numeral such as "XXIII" has capitals after its first letter and would fail the
                // check on the rest of the word.
                if (numeroRomano.match(w).hasMatch())
                    continue;
                // after the first letter only small ones, except after an apostrophe
                const QStringList pezzi = w.split(QLatin1Char('\''));
                // "Sant'Agata" gives "Sant" and "Agata", each with its own capital. A closing
                // apostrophe as in "Vo'" leaves an empty last piece, which is allowed. The first
                // piece has already been checked for its capital above.
                for (const QString &pz : pezzi) {
                    d.controlla(pz.isEmpty() || pz[0].isUpper() || pz == pezzi.first(), QStringLiteral("minuscola dopo l'apostrofo in ") + nome);
                    d.controlla(pz.mid(1) == pz.mid(1).toLower(), QStringLiteral("maiuscola dentro una parola in ") + nome);
                }
            }
        }
        VERIFICA_DISCREPANZE(d);
    }

    void paroleMinuscole_data()
    {
        QTest::addColumn<QString>("parola");
        QTest::addColumn<int>("nomi");
        // Expected number of names for each word. The small words are those of
        // elencoParoleMinuscole() without "parco" and "naturale"; "Sopra" and "Sotto" are counted
        // with their capital. A word added to that list should get a row here too.
        const QList<QPair<const char *, int>> attese{
            {"di", 367}, {"del", 137}, {"in", 76}, {"sul", 47}, {"al", 45}, {"della", 32}, {"a", 26}, {"dei", 24},
            {"de'", 24}, {"con", 20}, {"e", 15}, {"delle", 12}, {"degli", 12}, {"sulla", 11}, {"nel", 10}, {"ed", 10},
            {"la", 6}, {"da", 6}, {"dello", 4}, {"ne'", 2}, {"allo", 2}, {"sullo", 2}, {"nei", 2}, {"nelle", 2},
            {"il", 2}, {"ai", 1}, {"alla", 1}, {"su", 1}, {"per", 1}, {"en", 1}, {"Sopra", 14}, {"Sotto", 11}};
        // The word itself becomes the row's tag, and the QEXPECT_FAIL calls in paroleMinuscole()
        // select rows by that tag.
        for (const auto &[p, n] : attese)
            QTest::addRow("%s", p) << u(p) << n;
    }

    void paroleMinuscole()
    {
        QFETCH(QString, parola);
        QFETCH(int, nomi);
        // Only the rows tagged "del" and "sul" are expected to differ; for the others these calls
        // have no effect. If one of the two comes to match, Qt Test reports an unexpected pass as
        // a failure.
        QEXPECT_FAIL("del", "nomi del 2013 non ricostruibili dalle fonti (vedi tools/comuni/FONTI.md)", Abort);
        QEXPECT_FAIL("sul", "nomi del 2013 non ricostruibili dalle fonti (vedi tools/comuni/FONTI.md)", Abort);
        // Here nomi is the fetched number, which hides the function of that name inside this slot.
        // The helper still calls the function.
        QCOMPARE(nomiConParola(parola), nomi);
    }

    void elisioni_data()
    {
        QTest::addColumn<QString>("elisione");
        QTest::addColumn<int>("nomi");
        QTest::newRow("d'") << QStringLiteral("d'") << 164;
        QTest::newRow("dell'") << QStringLiteral("dell'") << 11;
        QTest::newRow("all'") << QStringLiteral("all'") << 6;
        QTest::newRow("sull'") << QStringLiteral("sull'") << 6;
        QTest::newRow("nell'") << QStringLiteral("nell'") << 2;
        QTest::newRow("dall'") << QStringLiteral("dall'") << 1;
        // "Sant'" is not in elencoElisioni() because it carries its own capital, but the same
        // helper can count it: "Sant'Agata" begins with it and goes on with a capital.
        QTest::newRow("Sant'") << QStringLiteral("Sant'") << 100;
    }

    void elisioni()
    {
        QFETCH(QString, elisione);
        QFETCH(int, nomi);
        // Applies to the row tagged "d'" alone; the other six must match exactly.
        QEXPECT_FAIL("d'", "nomi del 2013 non ricostruibili dalle fonti (vedi tools/comuni/FONTI.md)", Abort);
        QCOMPARE(nomiConElisione(elisione), nomi);
    }

    // Names whose article or particle keeps a capital, each in its own form.
    void formeProprie()
    {
        const QStringList tutti = nomi();
        Discrepanze d;
        // Exact spellings that a general rule could not decide, such as "San Giorgio La Molara"
        // beside "San Giovanni la Punta". The lookup compares whole names, so a change of case,
        // accent, hyphen or apostrophe in the data is reported as a missing name.
        const char *presenti[] = {
            "La Spezia", "La Thuile", "San Giorgio La Molara", "San Mauro La Bruca", "Santa Maria La Fossa", "Santa Maria La Longa",
            "Uggiano La Chiesa", "San Giovanni la Punta", "San Marco la Catola", "San Nicola la Strada", "San Vincenzo la Costa",
            "Santa Maria la Carità", "Gressoney-la-Trinitè", "Sant'Angelo Le Fratte", "Torre Le Nocelle", "San Vito Lo Capo",
            "Alcara Li Fusi", "Sant'Agata Li Battiati", "Domus De Maria", "Morra De Sanctis", "Sant'Agata De' Goti",
            "Torre De' Passeri", "Lugagnano Val D'Arda", "Rive D'Arcano", "Rocca D'Evandro", "San Marco D'Alunzio",
            "Santa Sofia D'Epiro", "L'Aquila", "Fragneto L'Abate", "Forni di Sopra", "Forni di Sotto", "Riva Presso Chieri",
            "Selvazzano Dentro", "Ca' d'Andrea", "Sant'Anna d'Alfaedo", "Castelnovo ne' Monti", "Castell'Arquato", "Vo'",
            "Cocquio-Trevisago", "Castello-Molina di Fiemme", "Montecatini-Terme", "Pont-Saint-Martin", "Saint-Rhémy-en-Bosses",
            "San Dorligo della Valle - Dolina", "Montegrotto Terme", "Rivarolo Canavese", "Pont-Canavese", "Duino-Aurisina",
            "Forlì", "Cantù", "Codognè", "Forlì del Sannio", "Alì Terme", "Città di Castello", "Noicàttaro", "Emarèse", "Verrès",
            "Fénis", "Antey-Saint-Andrè", "Prè-Saint-Didier", "Montalbano Jonico", "Scanzano Jonico", "Isca sullo Ionio",
            "Marina di Gioiosa Ionica", "Torre Cajetani", "Reggio Calabria", "Reggio Emilia", "Bolzano", "Bressanone", "Merano",
            "Cortaccia sulla Strada del Vino", "Courmayeur", "Saint-Vincent", "Chatillon", "Jovencan", "Rhemes-Notre-Dame",
            "Riese Pio X", "Sotto il Monte Giovanni XXIII", "Trodena nel parco naturale", "Cornate d'Adda", "Giano dell'Umbria",
            "Cornedo all'Isarco", "Lu", "Ne", "Re", "Ro", "Pino sulla Sponda del Lago Maggiore", "Calusco d'Adda",
            "Cappella de' Picenardi"};
        for (const char *n : presenti)
            d.controlla(tutti.contains(u(n)), QStringLiteral("nome mancante: ") + u(n));
        int laIniziale = 0;
        // The trailing space keeps out names that merely begin with the letters "La". Ten names
        // open with the article and fifteen hold it as a word, so five have it further on, as
        // "Uggiano La Chiesa" does.
        for (const QString &n : tutti)
            laIniziale += n.startsWith(QStringLiteral("La "));
        d.uguale(laIniziale, 10, QStringLiteral("nomi che iniziano con \"La\""));
        d.uguale(nomiConParola(QStringLiteral("La")), 15, QStringLiteral("nomi con la parola \"La\""));
        QStringList brevi, lunghi;
        for (const QString &n : tutti) {
            // The lengths 2 and 35 are the limits set in caratteriEMaiuscole(). Listing the names
            // at each limit shows that both are reached.
            if (n.size() == 2)
                brevi << n;
            if (n.size() == 35)
                lunghi << n;
        }
        // Sorting makes the comparison independent of the order in which comuni() gives the names.
        // The other list expects a single name and needs no sorting.
        brevi.sort();
        d.uguale(brevi, QStringList{"Lu", "Ne", "Re", "Ro"}, QStringLiteral("nomi di 2 lettere"));
        d.uguale(lunghi, QStringList{"Pino sulla Sponda del Lago Maggiore"}, QStringLiteral("nomi di 35 caratteri"));
        VERIFICA_DISCREPANZE(d);
    }

    void apostrofiTrattiniEAccenti()
    {
        int conApostrofo = 0, dueApostrofi = 0, conTrattino = 0, trattinoConSpazi = 0, parolaSola = 0, conSpazio = 0, unaParolaUnita = 0;
        int accentati = 0, accentoFinale = 0;
        QMap<QChar, int> perLettera;
        QStringList conEAcuta, piuAccenti;
        for (const QString &n : nomi()) {
            const qsizetype apostrofi = n.count(QLatin1Char('\''));
            conApostrofo += apostrofi > 0;
            dueApostrofi += apostrofi == 2;
            conTrattino += n.contains(QLatin1Char('-'));
            trattinoConSpazi += n.contains(QStringLiteral(" - "));
            // The three branches exclude each other and cover every name, so their expected counts
            // add up to the total: 2674 + 78 + 5340 = 8092. A name with both a space and an
            // apostrophe counts under the space only.
            if (n.contains(QLatin1Char(' ')))
                ++conSpazio;
            else if (n.contains(QLatin1Char('\'')) || n.contains(QLatin1Char('-')))
                ++unaParolaUnita;
            else
                ++parolaSola;
            int accenti = 0;
            for (QChar c : n) {
                // Only small accented letters are looked for, each as a single character.
                if (u("àèéìòù").contains(c)) {
                    ++accenti;
                    ++perLettera[c];
                }
            }
            if (accenti > 1)
                piuAccenti << n;
            // Names with more than one accent are left out of this count and listed in piuAccenti,
            // which is expected to stay empty. The per-letter counts then agree with it: 32 + 45 +
            // 2 + 24 + 35 + 10 = 148.
            if (accenti == 1) {
                ++accentati;
                accentoFinale += u("àèéìòù").contains(n.back());
            }
            if (n.contains(u("é")))
                conEAcuta << n;
        }
        conEAcuta.sort();
        // The counts that are expected to differ are kept apart from the rest in their own
        // collector. In a shared one, the expected failure would also cover a real error in the
        // other counts.
        Discrepanze forme;
        forme.uguale(conApostrofo, 324, QStringLiteral("nomi con apostrofo"));
        forme.uguale(conTrattino, 60, QStringLiteral("nomi con trattino"));
        forme.uguale(parolaSola, 5340, QStringLiteral("nomi di una parola semplice"));
        forme.uguale(conSpazio, 2674, QStringLiteral("nomi con uno spazio"));
        forme.uguale(unaParolaUnita, 78, QStringLiteral("nomi di una parola con apostrofo o trattino"));
        Discrepanze d;
        d.uguale(dueApostrofi, 7, QStringLiteral("nomi con due apostrofi"));
        d.uguale(trattinoConSpazi, 1, QStringLiteral("nomi con trattino tra spazi"));
        d.uguale(accentati, 148, QStringLiteral("nomi con una lettera accentata"));
        d.uguale(int(piuAccenti.size()), 0, QStringLiteral("nomi con più accenti: ") + piuAccenti.join(QStringLiteral(", ")));
        d.uguale(accentoFinale, 110, QStringLiteral("nomi con l'accento sull'ultima lettera"));
        const QList<QPair<const char *, int>> attese{{"à", 32}, {"è", 45}, {"é", 2}, {"ì", 24}, {"ò", 35}, {"ù", 10}};
        // u(l)[0] turns the two UTF-8 bytes of the letter into the single QChar used as the map
        // key.
        for (const auto &[l, n] : attese)
            d.uguale(perLettera.value(u(l)[0]), n, QStringLiteral("nomi con ") + u(l));
        d.uguale(conEAcuta, QStringList{u("Fénis"), u("Saint-Rhémy-en-Bosses")}, QStringLiteral("nomi con é"));
        VERIFICA_DISCREPANZE(d);
        // Must stand between the two checks, because it applies to the next one: d is judged
        // normally and only forme is expected to fail.
        QEXPECT_FAIL("", "nomi del 2013 non ricostruibili dalle fonti (vedi tools/comuni/FONTI.md)", Abort);
        VERIFICA_DISCREPANZE(forme);
    }

    void provinceDiLinguaDiversa()
    {
        Discrepanze d;
        int bz = 0, ao = 0;
        for (const ComuneItaliano &c : DatiComuni::comuni()) {
            bz += c.provincia == QLatin1String("BZ");
            ao += c.provincia == QLatin1String("AO");
            // In these three provinces a slash or a spaced hyphen is taken as the sign of a name
            // given in two languages. "San Dorligo della Valle - Dolina" is the one exception to
            // the hyphen rule. Names in AO are counted but not checked for this.
            if (c.provincia == QLatin1String("BZ") || c.provincia == QLatin1String("TS") || c.provincia == QLatin1String("GO"))
                d.controlla(!c.nome.contains(QLatin1Char('/')) && (c.nome == QLatin1String("San Dorligo della Valle - Dolina") || !c.nome.contains(QStringLiteral(" - "))),
                            QStringLiteral("nome in due lingue: ") + c.nome);
        }
        d.uguale(bz, 116, QStringLiteral("comuni di BZ"));
        d.uguale(ao, 74, QStringLiteral("comuni di AO"));
        VERIFICA_DISCREPANZE(d);
    }
};

ORVAN_TEST(TestNomiItaliani)
#include "tst_nomi_italiani.moc"
