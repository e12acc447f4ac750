// SPDX-License-Identifier: LicenseRef-Proprietary
// A whole sync run, 10,000 records each way, against the test double of the
// desktop program on 127.0.0.1; beside it, bare XML parsing of the 10,000
// records the app receives and bare inserts of the same records into the
// encrypted database. The ratios at the end show what the run costs beyond
// parsing and storing; the desktop double's own work (reading the app's
// messages, writing its replies) is timed apart, so the last ratio counts the
// app's side of the run only. Beside it, the peak memory of the run and the
// size of the XML exchanged.
#include "DesktopFinto.h"
#include "Popolamento.h"
#include "SupportoSync.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Definizioni.h"
#include "common/HelperXML.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "database/Resolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "AvvioBench.h"
#include "RegistroRapporti.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr qint64 ULTIMA = 1500000000000;
constexpr qint64 BASE_DESKTOP = 1550000000000;

QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

// The best of the repetitions: the machine is shared, and the minimum is the
// figure least touched by other work.
struct Migliori
{
    double syncMs = 0;
    double latoAppMs = 0;
    double desktopMs = 0;
    double parseMs = 0;
    double inserimentiMs = 0;
    qint64 piccoKb = 0;
    qint64 xmlByte = 0;
    // Each run's app side over the bare parse and inserts timed right after
    // it: a shared machine's speed drifts between benchmarks, far less within
    // one run and the two that follow it.
    std::vector<double> rapportiAppaiati;
    static void tieni(double &minimo, double valore) { minimo = minimo == 0 ? valore : std::min(minimo, valore); }
};
Migliori &migliori()
{
    static Migliori m;
    return m;
}

// The resident-set peak of the process since it was last reset, in kB
// (Linux: /proc/self/status, reset through /proc/self/clear_refs).
qint64 piccoMemoriaKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
void azzeraPiccoMemoria()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void nuovoDatabase()
{
    ResolverGenerico::getInstance().chiudiDatabase();
    QFile::remove(ResolverGenerico::getInstance().getFileDatabase());
    Resolver::inizializza(QString());
    Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, double(ULTIMA));
}

double tempoParse();
double tempoInserimenti();

void BM_SyncCompleta(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        nuovoDatabase();
        Popolamento::popolaApp(Popolamento::Quantita::diecimila());
        auto desktop = std::make_unique<DesktopFinto>();
        Popolamento::popolaDesktop(*desktop, Popolamento::Quantita::diecimila(), BASE_DESKTOP, 20);
        ListenerSync l;
        azzeraPiccoMemoria();
        const qint64 prima = piccoMemoriaKb();
        QElapsedTimer tempo;
        state.ResumeTiming();
        tempo.start();
        if (!SupportoSync::esegui(desktop->indirizzo(), l, {}, 600000) || l.esiti() != QStringList{QStringLiteral("completato")})
            std::abort();
        const double ms = double(tempo.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        Migliori &m = migliori();
        const double desktopMs = double(desktop->nsLavoroProprio()) / 1e6;
        Migliori::tieni(m.syncMs, ms);
        Migliori::tieni(m.latoAppMs, ms - desktopMs);
        Migliori::tieni(m.desktopMs, desktopMs);
        m.piccoKb = std::max(m.piccoKb, piccoMemoriaKb() - prima);
        m.xmlByte = desktop->byteRicevuti() + desktop->byteInviati();
        if (desktop->recordRicevuti() != 10000 || !SupportoSync::differenze(*desktop).isEmpty())
            std::abort();
        desktop.reset();
        const double nudo = tempoParse() + tempoInserimenti();
        m.rapportiAppaiati.push_back((ms - desktopMs) / nudo);
        state.ResumeTiming();
    }
}

const QByteArray &rispostaDiecimila()
{
    static const QByteArray r = [] {
        DesktopFinto d;
        Popolamento::popolaDesktop(d, Popolamento::Quantita::diecimila(), BASE_DESKTOP, 0);
        return d.rispostaCompleta();
    }();
    return r;
}

// The bare parse of the 10,000 records the app receives, in ms.
double tempoParse()
{
    static const QString testo = QString::fromUtf8(rispostaDiecimila());
    QElapsedTimer tempo;
    tempo.start();
    QString errore;
    auto doc = HelperXML::parseSicuro(testo, &errore);
    if (!doc)
        std::abort();
    benchmark::DoNotOptimize(doc);
    return double(tempo.nsecsElapsed()) / 1e6;
}

const DesktopFinto &desktopDiecimila()
{
    static const auto d = [] {
        auto nuovo = std::make_unique<DesktopFinto>();
        Popolamento::popolaDesktop(*nuovo, Popolamento::Quantita::diecimila(), BASE_DESKTOP, 0);
        return nuovo;
    }();
    return *d;
}

// Bare inserts of the same records into a new encrypted database, in ms.
double tempoInserimenti()
{
    const DesktopFinto &d = desktopDiecimila();
    nuovoDatabase();
    QElapsedTimer tempo;
    tempo.start();
    auto &r = ResolverGenerico::getInstance();
    r.beginTransaction();
    for (const SupportoSync::Mappa &m : SupportoSync::mappe()) {
        QString colonne = QStringLiteral("id, ts");
        QString segni = QStringLiteral("?, ?");
        for (const auto &c : m.campi) {
            colonne += QStringLiteral(", ") + c.second;
            segni += QStringLiteral(", ?");
        }
        const QString sql = QStringLiteral("INSERT INTO ") + m.tabella + QStringLiteral(" (") + colonne
                            + QStringLiteral(") VALUES (") + segni + QLatin1Char(')');
        for (const DesktopFinto::Record &rec : d.archivio().value(m.radice)) {
            QVariantList valori{rec.id, rec.campo(QStringLiteral("ts")).toLongLong()};
            for (const auto &c : m.campi)
                valori << rec.campo(c.first);
            r.eseguiQueryUpdate(sql, valori);
        }
    }
    r.commitTransazione();
    return double(tempo.nsecsElapsed()) / 1e6;
}

void BM_SoloParseXML(benchmark::State &state)
{
    for (auto _ : state)
        Migliori::tieni(migliori().parseMs, tempoParse());
    state.SetBytesProcessed(qint64(state.iterations()) * rispostaDiecimila().size());
}

void BM_SoloInserimenti(benchmark::State &state)
{
    (void)desktopDiecimila();
    for (auto _ : state) {
        state.PauseTiming();
        nuovoDatabase();
        state.ResumeTiming();
        Migliori::tieni(migliori().inserimentiMs, tempoInserimenti());
    }
}

BENCHMARK(BM_SyncCompleta)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_SoloParseXML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoloInserimenti)->Unit(benchmark::kMillisecond)->Iterations(3);

// The record saves trace every change-log write; the console would time itself.
void silenzioso(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
{
    if (tipo != QtDebugMsg && tipo != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(testo));
}
} // namespace

int main(int argc, char **argv)
{
    Orologio::preparaFusoOrario(); // as the app does
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(silenzioso);
    benchmark::Initialize(&argc, argv);
    if (!cartella().isValid())
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    Preferenze::resetPerTest();
    Orologio::fissa(1600000000000);
    avviaComeLApp(cartella().path());
    Resolver::setFabbricaSeedComuni({});

    RegistroRapporti registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    std::printf("\nRapporti (tempo / tempo):\n");
    registro.rapporto("sync completa / solo parse XML", "BM_SyncCompleta/iterations:7", "BM_SoloParseXML");
    registro.rapporto("sync completa / solo inserimenti", "BM_SyncCompleta/iterations:7", "BM_SoloInserimenti/iterations:3");
    const Migliori &m = migliori();
    std::printf("\nMigliori ripetizioni (ms):\n");
    std::printf("%-48s %9.1f\n", "sync completa", m.syncMs);
    std::printf("%-48s %9.1f\n", "  lavoro proprio del desktop di prova", m.desktopMs);
    std::printf("%-48s %9.1f\n", "  lato app (sync - desktop)", m.latoAppMs);
    std::printf("%-48s %9.1f\n", "solo parse XML", m.parseMs);
    std::printf("%-48s %9.1f\n", "solo inserimenti", m.inserimentiMs);
    if (m.parseMs + m.inserimentiMs > 0)
        std::printf("%-48s %9.2f\n", "lato app / (parse + inserimenti)", m.latoAppMs / (m.parseMs + m.inserimentiMs));
    if (!m.rapportiAppaiati.empty()) {
        std::vector<double> r = m.rapportiAppaiati;
        std::sort(r.begin(), r.end());
        std::printf("%-48s %9.2f\n", "  per ripetizione, mediana", r[r.size() / 2]);
        std::printf("%-48s %9.2f .. %.2f\n", "  per ripetizione, dal minimo al massimo", r.front(), r.back());
    }
    std::printf("%-48s %9.1f\n", "picco di memoria della sync (MB)", double(m.piccoKb) / 1024.0);
    std::printf("%-48s %9.1f\n", "XML scambiato, le due direzioni (MB)", double(m.xmlByte) / (1024.0 * 1024.0));
    ResolverGenerico::resetPerTest();
    benchmark::Shutdown();
    return 0;
}
