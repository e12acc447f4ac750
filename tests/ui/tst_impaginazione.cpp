// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "AppFotografata.h"
#include "Impaginazione.h"
#include "Navigatore.h"
#include "Percorso.h"
#include "properties/Scale.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <array>

namespace {
constexpr std::array tipi{Reperto::Tipo::Taglio, Reperto::Tipo::Piccolo, Reperto::Tipo::Bersaglio, Reperto::Tipo::Contrasto,
                          Reperto::Tipo::Sovrapposizione};
// In a failure, the findings of one size printed before the count.
constexpr int STAMPATI = 150;

struct Trovato
{
    QString tappa;
    QString schermata;
    Reperto reperto;
};

// One walk on one device.
struct Esito
{
    QString formato;
    QString limiti;
    QList<Trovato> trovati;
    QStringList eccezioni;

    [[nodiscard]] int quanti(Reperto::Tipo t) const
    {
        return int(std::count_if(trovati.cbegin(), trovati.cend(), [t](const Trovato &x) { return x.reperto.tipo == t; }));
    }
    // The same item found wrong the same way at several stops counts once here.
    [[nodiscard]] int distinti(Reperto::Tipo t) const
    {
        QSet<QString> visti;
        for (const Trovato &x : trovati)
            if (x.reperto.tipo == t)
                visti << x.schermata + x.reperto.dove + x.reperto.testo;
        return int(visti.size());
    }
};

QString riga(const QString &formato, const Trovato &t)
{
    return QStringLiteral("[%1] %2 (%3) %4").arg(formato, t.tappa, t.schermata, t.reperto.riga());
}

void scriviResoconto(const QString &file, const QList<Esito> &esiti)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("Impossibile scrivere il resoconto %s", qPrintable(file));
    QTextStream s(&f);
    s << "Impaginazione delle schermate del percorso di tools/fotografie.sh\n\n";
    for (const Esito &e : esiti)
        s << e.formato << ": " << e.limiti << '\n';
    s << "\nConteggi (ogni tappa in cui compare; tra parentesi gli elementi distinti)\n";
    s << QStringLiteral("%1").arg(QStringLiteral("formato"), -20);
    for (const auto t : tipi)
        s << QStringLiteral("%1").arg(Reperto::nomeTipo(t), 24);
    s << '\n';
    std::array<int, tipi.size()> totali{};
    std::array<int, tipi.size()> totaliDistinti{};
    for (const Esito &e : esiti) {
        s << QStringLiteral("%1").arg(e.formato, -20);
        for (std::size_t i = 0; i < tipi.size(); ++i) {
            totali[i] += e.quanti(tipi[i]);
            totaliDistinti[i] += e.distinti(tipi[i]);
            s << QStringLiteral("%1").arg(QStringLiteral("%1 (%2)").arg(e.quanti(tipi[i])).arg(e.distinti(tipi[i])), 24);
        }
        s << '\n';
    }
    s << QStringLiteral("%1").arg(QStringLiteral("totale"), -20);
    for (std::size_t i = 0; i < tipi.size(); ++i)
        s << QStringLiteral("%1").arg(QStringLiteral("%1 (%2)").arg(totali[i]).arg(totaliDistinti[i]), 24);
    s << "\n\nPer schermata, tutti i formati insieme\n";
    QMap<QString, std::array<int, tipi.size()>> perSchermata;
    for (const Esito &e : esiti)
        for (const Trovato &t : e.trovati)
            ++perSchermata[t.schermata][std::size_t(std::find(tipi.begin(), tipi.end(), t.reperto.tipo) - tipi.begin())];
    QList<std::pair<int, QString>> ordine;
    for (auto it = perSchermata.cbegin(); it != perSchermata.cend(); ++it) {
        int somma = 0;
        for (int n : it.value())
            somma += n;
        ordine.append({-somma, it.key()});
    }
    std::sort(ordine.begin(), ordine.end());
    for (const auto &[meno, schermata] : ordine) {
        s << QStringLiteral("%1%2").arg(schermata, -28).arg(-meno, 6);
        for (std::size_t i = 0; i < tipi.size(); ++i)
            s << "  " << Reperto::nomeTipo(tipi[i]) << ' ' << perSchermata.value(schermata)[i];
        s << '\n';
    }
    s << "\nEccezioni (coppie di colori date entrambe dalle specifiche del tema)\n";
    for (const Esito &e : esiti) {
        const QSet<QString> uniche(e.eccezioni.cbegin(), e.eccezioni.cend());
        for (const QString &x : uniche)
            s << '[' << e.formato << "] " << x << '\n';
    }
    s << "\nReperti\n";
    for (const Esito &e : esiti)
        for (const Trovato &t : e.trovati)
            s << riga(e.formato, t) << '\n';
}
} // namespace

// How every stop of the screenshot walk reads on each device, measured on
// the live items of the real window. With ORVAN_IMPAGINAZIONE_REPORT set to
// a file, every finding goes there with the counts, and nothing fails.
class TestImpaginazione : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    const QString m_resoconto = qEnvironmentVariable("ORVAN_IMPAGINAZIONE_REPORT");
    QList<Esito> m_esiti;

private slots:
    void cleanupTestCase()
    {
        if (!m_resoconto.isEmpty() && !m_esiti.isEmpty())
            scriviResoconto(m_resoconto, m_esiti);
    }

    void percorso_data()
    {
        QTest::addColumn<QString>("formato");
        for (const FormatoFoto *f : FormatiFoto::tutti)
            QTest::newRow(f->nome) << QString::fromLatin1(f->nome);
    }

    // No text cut, too small or too faint, no touch target below a finger,
    // no control over another, at any stop.
    void percorso()
    {
        QFETCH(QString, formato);
        ambiente.azzera();
        QVERIFY(PercorsoFotografie::installaTabelle(ambiente.cartellaInstallazione()));
        const FormatoFoto &f = *FormatiFoto::perNome(formato);
        QTemporaryDir uscita;
        AppFotografata app;
        QVERIFY(app.avvia(uscita.path(), f));
        const PercorsoFotografie percorso(app);

        Esito esito{formato, {}, {}, {}};
        QSet<QString> eccezioni;
        const int mancate = percorso.percorri([&](const Tappa &tappa) {
            const auto limiti = LimitiImpaginazione::perDispositivo(f.dispositivo.dpi, Scale::getMedLabelSize());
            esito.limiti = limiti.descrizione();
            MisuraImpaginazione misura(app.finestra, limiti);
            for (const Reperto &r : misura.misura())
                esito.trovati.append(Trovato{tappa.nome, app.orvan.getNavigatore()->getNomeCorrente(), r});
            for (const QString &e : misura.eccezioni())
                eccezioni << e;
            return true;
        });
        esito.eccezioni = QStringList(eccezioni.cbegin(), eccezioni.cend());
        QCOMPARE(mancate, 0);

        if (!m_resoconto.isEmpty()) {
            m_esiti.append(esito);
            return;
        }
        for (qsizetype i = 0; i < std::min<qsizetype>(esito.trovati.size(), STAMPATI); ++i)
            qWarning("%s", qPrintable(riga(formato, esito.trovati.at(i))));
        QStringList conti;
        for (const auto t : tipi)
            conti << QStringLiteral("%1 %2").arg(esito.quanti(t)).arg(Reperto::nomeTipo(t));
        QVERIFY2(esito.trovati.isEmpty(),
                 qPrintable(QStringLiteral("%1 a %2: %3 (%4); l'elenco intero con ORVAN_IMPAGINAZIONE_REPORT=file")
                                .arg(esito.trovati.size())
                                .arg(formato, conti.join(QStringLiteral(", ")), esito.limiti)));
    }
};

ORVAN_TEST(TestImpaginazione)
#include "tst_impaginazione.moc"
