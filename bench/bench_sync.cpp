// SPDX-License-Identifier: LicenseRef-Proprietary
// A whole sync run, 10,000 records each way, against the test double of the
// desktop program on 127.0.0.1; beside it, bare XML parsing of the 10,000
// records the app receives and bare inserts of the same records into the
// encrypted database. The ratios at the end show what the run costs beyond
// parsing and storing.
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
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "AvvioBench.h"
#include "RegistroRapporti.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {
constexpr qint64 ULTIMA = 1500000000000;
constexpr qint64 BASE_DESKTOP = 1550000000000;

QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

void nuovoDatabase()
{
    ResolverGenerico::getInstance().chiudiDatabase();
    QFile::remove(ResolverGenerico::getInstance().getFileDatabase());
    Resolver::inizializza(QString());
    Preferenze::setPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE, double(ULTIMA));
}

void BM_SyncCompleta(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        nuovoDatabase();
        Popolamento::popolaApp(Popolamento::Quantita::diecimila());
        auto desktop = std::make_unique<DesktopFinto>();
        Popolamento::popolaDesktop(*desktop, Popolamento::Quantita::diecimila(), BASE_DESKTOP, 20);
        ListenerSync l;
        state.ResumeTiming();
        if (!SupportoSync::esegui(desktop->indirizzo(), l, {}, 600000) || l.esiti() != QStringList{QStringLiteral("completato")})
            std::abort();
        state.PauseTiming();
        if (desktop->recordRicevuti() != 10000 || !SupportoSync::differenze(*desktop).isEmpty())
            std::abort();
        desktop.reset();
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

void BM_SoloParseXML(benchmark::State &state)
{
    const QString testo = QString::fromUtf8(rispostaDiecimila());
    for (auto _ : state) {
        QString errore;
        auto doc = HelperXML::parseSicuro(testo, &errore);
        if (!doc)
            std::abort();
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * rispostaDiecimila().size());
}

void BM_SoloInserimenti(benchmark::State &state)
{
    DesktopFinto d;
    Popolamento::popolaDesktop(d, Popolamento::Quantita::diecimila(), BASE_DESKTOP, 0);
    for (auto _ : state) {
        state.PauseTiming();
        nuovoDatabase();
        state.ResumeTiming();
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
    }
}

BENCHMARK(BM_SyncCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);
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
    registro.rapporto("sync completa / solo parse XML", "BM_SyncCompleta/iterations:3", "BM_SoloParseXML");
    registro.rapporto("sync completa / solo inserimenti", "BM_SyncCompleta/iterations:3", "BM_SoloInserimenti/iterations:3");
    ResolverGenerico::resetPerTest();
    benchmark::Shutdown();
    return 0;
}
