// SPDX-License-Identifier: LicenseRef-Proprietary
#include "DatiComuni.h"
#include "testlib/RegistroTest.h"

#include <QTest>

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }

// Names of the Italian rows in the order of writing, one per municipality.
QStringList nomiInOrdine()
{
    QStringList l;
    const QList<RigaComune> righe = DatiComuni::italiane();
    for (int i = 0; i < righe.size(); ++i)
        if (i == 0 || DatiComuni::istatDi(righe[i]) != DatiComuni::istatDi(righe[i - 1]))
            l << righe[i].citta;
    return l;
}

// What a filtered list shows: the rows whose name holds the text (A-Z folded), in stored order.
QStringList filtro(const QString &testo)
{
    QStringList l;
    for (const RigaComune &r : DatiComuni::righe())
        if (r.citta.contains(testo, Qt::CaseInsensitive))
            l << r.citta + QStringLiteral(" (") + r.cap + QLatin1Char(')');
    return l;
}
} // namespace

// The order of writing, which the filtered municipality list shows as it is.
class TestOrdineComuni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(DatiComuni::erroreLettura().isEmpty(), qPrintable(DatiComuni::erroreLettura())); }

    void italianiPerNome()
    {
        Discrepanze d;
        const QList<RigaComune> righe = DatiComuni::italiane();
        for (int i = 1; i < righe.size(); ++i) {
            const RigaComune &a = righe[i - 1], &b = righe[i];
            const QString ka = DatiComuni::chiaveOrdine(a.citta), kb = DatiComuni::chiaveOrdine(b.citta);
            const int ia = DatiComuni::istatDi(a), ib = DatiComuni::istatDi(b);
            if (ka != kb)
                d.controlla(ka < kb, QStringLiteral("\"%1\" dopo \"%2\"").arg(b.citta, a.citta));
            else if (ia == ib)
                d.controlla(a.cap < b.cap, a.citta + QStringLiteral(": CAP non crescenti ") + a.cap + QLatin1Char(' ') + b.cap);
            else {
                const bool livo = a.codicefiscale == QLatin1String("E624") && b.codicefiscale == QLatin1String("E623");
                d.controlla(livo || (ia < ib && b.codicefiscale != QLatin1String("E624")),
                            QStringLiteral("omonimi fuori ordine: %1 %2 (%3) e (%4)").arg(a.citta, b.citta).arg(ia).arg(ib));
            }
        }
        VERIFICA_DISCREPANZE(d);
    }

    void coppieOmonime()
    {
        const QStringList nomi = nomiInOrdine();
        QStringList coppie;
        for (int i = 1; i < nomi.size(); ++i)
            if (DatiComuni::chiaveOrdine(nomi[i]) == DatiComuni::chiaveOrdine(nomi[i - 1]))
                coppie << nomi[i - 1] + QLatin1Char('/') + nomi[i];
        QCOMPARE(coppie, QStringList({"Brione/Brione", u("Cagno/Cagnò"), "Calliano/Calliano", "Castro/Castro", "Livo/Livo",
                                      u("Paterno/Paternò"), "Peglio/Peglio", "Samone/Samone", "San Teodoro/San Teodoro",
                                      "Valverde/Valverde"}));
    }

    void sequenzeConsecutive_data()
    {
        QTest::addColumn<QStringList>("sequenza");
        QTest::newRow("Capo") << QStringList{"Capo di Ponte", "Capo d'Orlando", "Capodimonte"};
        QTest::newRow("Castelletto") << QStringList{"Castelletto d'Erro", "Castelletto di Branduzzo", "Castelletto d'Orba"};
        QTest::newRow("Rocca") << QStringList{"Rocca de' Baldi", "Rocca de' Giorgi", "Rocca D'Evandro", "Rocca di Botte"};
        QTest::newRow("Sant'Arcangelo") << QStringList{"Sant'Arcangelo", "Santarcangelo di Romagna", "Sant'Arcangelo Trimonte"};
        QTest::newRow("Sante Marie") << QStringList{"Sante Marie", "Sant'Egidio alla Vibrata"};
        QTest::newRow("Castellafiume") << QStringList{"Castellafiume", "Castell'Alfero", "Castellalto"};
        QTest::newRow("Castello Tesino") << QStringList{"Castello Tesino", "Castello-Molina di Fiemme", "Castellucchio"};
        QTest::newRow("Pontboset") << QStringList{"Pontboset", "Pont-Canavese", "Ponte"};
        QTest::newRow("Senales") << QStringList{"Senales", "Senale-San Felice"};
        QTest::newRow("Città") << QStringList{u("Città della Pieve"), u("Città di Castello"), u("Città Sant'Angelo"), "Cittadella"};
        QTest::newRow("Nardò") << QStringList{u("Nardò"), "Nardodipace"};
        QTest::newRow("Cardè") << QStringList{u("Cardè"), "Cardedu"};
        QTest::newRow("Campo Tures") << QStringList{"Campo Tures", "Campobasso"};
    }

    void sequenzeConsecutive()
    {
        QFETCH(QStringList, sequenza);
        const QStringList nomi = nomiInOrdine();
        const qsizetype i = nomi.indexOf(sequenza.first());
        QVERIFY2(i >= 0, "primo nome non trovato");
        QCOMPARE(nomi.mid(i, sequenza.size()), sequenza);
    }

    // The 33 names of "Monte" and further words stand together before "Montebello della Battaglia".
    void nomiMonte()
    {
        const QStringList nomi = nomiInOrdine();
        const qsizetype primo = nomi.indexOf(QStringLiteral("Monte Argentario"));
        QVERIFY(primo >= 0);
        const QStringList blocco = nomi.mid(primo, 33);
        for (const QString &n : blocco)
            QVERIFY2(n.startsWith(QStringLiteral("Monte ")), qPrintable(n));
        QCOMPARE(blocco.last(), QStringLiteral("Monte Vidon Corrado"));
        QCOMPARE(nomi.value(primo + 33), QStringLiteral("Montebello della Battaglia"));
        QCOMPARE(nomi.filter(QRegularExpression(QStringLiteral("^Monte "))).size(), 33);
    }

    // Plain code order and case-blind order disagree with the order of writing at these many places.
    void inversioni()
    {
        const QList<RigaComune> righe = DatiComuni::italiane();
        int codice = 0, maiuscole = 0;
        for (int i = 1; i < righe.size(); ++i) {
            codice += QString::compare(righe[i].citta, righe[i - 1].citta, Qt::CaseSensitive) < 0;
            maiuscole += QString::compare(righe[i].citta, righe[i - 1].citta, Qt::CaseInsensitive) < 0;
        }
        Discrepanze d;
        d.uguale(codice, 358, QStringLiteral("inversioni nell'ordine dei codici"));
        d.uguale(maiuscole, 91, QStringLiteral("inversioni ignorando le maiuscole"));
        VERIFICA_DISCREPANZE(d);
    }

    void listeFiltrate_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("Farra") << QStringLiteral("Farra") << QStringList{"Farra d'Alpago (32016)", "Farra di Soligo (31010)", "Farra d'Isonzo (34072)"};
        QTest::newRow("Palau, il comune prima dello stato") << QStringLiteral("Palau") << QStringList{"Palau (07020)", "Palau ()"};
        QTest::newRow("Sudan prima di Sud Sudan") << QStringLiteral("Sudan") << QStringList{"Sudan ()", "Sud Sudan ()"};
        QTest::newRow("Armenia") << QStringLiteral("Armenia") << QStringList{"Armenia ()", "Armenia ()"};
        QTest::newRow("Antille Britanniche") << QStringLiteral("Antille Britanniche") << QStringList{"Antille Britanniche ()", "Antille Britanniche ()", "Antille Britanniche ()"};
        QTest::newRow("eire") << QStringLiteral("eire") << QStringList{"Irlanda=eire ()"};
    }

    // Only the names are compared where the postal code is not given by the list (Farra).
    void listeFiltrate()
    {
        QFETCH(QString, testo);
        QFETCH(QStringList, attesi);
        QStringList trovati = filtro(testo);
        if (testo == QLatin1String("Farra")) {
            for (QString &t : trovati)
                t = t.section(QStringLiteral(" ("), 0, 0);
            for (QString &t : attesi)
                t = t.section(QStringLiteral(" ("), 0, 0);
        }
        QCOMPARE(trovati, attesi);
    }

    void filtroCapoD()
    {
        const QStringList l = filtro(QStringLiteral("Capo d"));
        QVERIFY(l.indexOf(QStringLiteral("Capo di Ponte (25044)")) >= 0);
        QVERIFY(l.indexOf(QStringLiteral("Capo di Ponte (25044)")) < l.indexOf(QStringLiteral("Capo d'Orlando (98071)")));
        const QStringList nard = filtro(QStringLiteral("Nard"));
        const auto posizione = [&](const QString &inizio) {
            for (int i = 0; i < nard.size(); ++i)
                if (nard[i].startsWith(inizio))
                    return i;
            return -1;
        };
        QVERIFY(posizione(u("Nardò (")) >= 0 && posizione(u("Nardò (")) < posizione(QStringLiteral("Nardodipace (")));
        // "Livo" lists its TN row first, then its CO row
        QCOMPARE(filtro(QStringLiteral("Livo")).mid(0, 2), QStringList({"Livo (38020)", "Livo (22010)"}));
    }

    void esteriPerCodice()
    {
        Discrepanze d;
        const QList<RigaComune> e = DatiComuni::estere();
        for (int i = 1; i < e.size(); ++i)
            d.controlla(e[i - 1].codicefiscale < e[i].codicefiscale && e[i - 1].id < e[i].id,
                        QStringLiteral("stati fuori ordine di codice: ") + e[i - 1].codicefiscale + QLatin1Char(' ') + e[i].codicefiscale);
        VERIFICA_DISCREPANZE(d);
    }
};

ORVAN_TEST(TestOrdineComuni)
#include "tst_ordine.moc"
