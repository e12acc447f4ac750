// SPDX-License-Identifier: LicenseRef-Proprietary
// The municipality seed (9,048 rows in one transaction through the resolver)
// beside the same rows inserted with bare SQLCipher calls on a file keyed the
// same way, so the seed's own cost shows as a ratio.
#include "OperazioniPianificateOrvan.h"
#include "AvvioBench.h"
#include "RegistroRapporti.h"
#include "common/Cartelle.h"
#include "common/Orologio.h"
#include "database/ComuniBundle.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {
// One directory for the whole process, made at the first call and removed with its contents at
// exit, after main() has closed the database.
QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

// Runs between iterations with the clock paused, so the next seed does not meet the rows of the
// last one and the delete is not counted.
void svuota()
{
    ResolverGenerico::getInstance().eseguiQueryUpdate(QStringLiteral("DELETE FROM comuni"));
}

void BM_Seed(benchmark::State &stato)
{
    ComuniBundle::righe(); // the resource is read once per run of the app, not per seed
    for (auto _ : stato) {
        ComuniBundle seed;
        seed.setComuniBundle();
        stato.PauseTiming();
        svuota();
        stato.ResumeTiming();
    }
}

// A row already in UTF-8. The conversion happens before the clock runs, so the bare side pays only
// for binding and storing.
struct RigaC
{
    std::string id, citta, cap, provincia, codice;
};

// The library may call this function several times while it settles the iteration count, each time
// on the same nudo.sqlite. That works because the table is created only if absent and each
// iteration ends by emptying it.
void BM_CNudo(benchmark::State &stato)
{
    std::vector<RigaC> righe;
    for (const auto &r : ComuniBundle::righe())
        righe.push_back({r.id.toStdString(), r.citta.toStdString(), r.cap.toStdString(), r.provincia.toStdString(),
                         r.codicefiscale.toStdString()});
    const QString file = cartella().path() + QStringLiteral("/nudo.sqlite");
    const QByteArray chiave = GeneratoreChiavi::chiave(Resolver::PASSWORD_DEFAULT);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The key comes first, then the page size, and both before the first statement that touches
    // the file, here CREATE TABLE; SQLCipher fixes the page layout at that first access.
    sqlite3_key(db, chiave.constData(), int(chiave.size()));
    sqlite3_exec(db, "PRAGMA cipher_page_size = 1024", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS comuni (id VARCHAR(50) PRIMARY KEY, ts BIGINT, citta VARCHAR(50), "
                 "cap VARCHAR(5), provincia VARCHAR(2), codicefiscale VARCHAR(4))",
                 nullptr, nullptr, nullptr);
    for (auto _ : stato) {
        sqlite3_stmt *st = nullptr;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // ts is the literal 0, so the parameters run one behind the columns: parameter 2 fills
        // citta, the third column.
        sqlite3_prepare_v2(db, "INSERT INTO comuni (id,ts,citta,cap,provincia,codicefiscale) VALUES (?,0,?,?,?,?)", -1,
                           &st, nullptr);
        for (const RigaC &r : righe) {
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so righe
            // must stay unchanged until the step is done.
            sqlite3_bind_text(st, 1, r.id.c_str(), int(r.id.size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 2, r.citta.c_str(), int(r.citta.size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 3, r.cap.c_str(), int(r.cap.size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 4, r.provincia.c_str(), int(r.provincia.size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 5, r.codice.c_str(), int(r.codice.size()), SQLITE_STATIC);
            sqlite3_step(st);
            // A stepped statement has to be reset before new values can be bound to it.
            sqlite3_reset(st);
        }
        // Any statement left open would make sqlite3_close() refuse with SQLITE_BUSY.
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        stato.PauseTiming();
        sqlite3_exec(db, "DELETE FROM comuni", nullptr, nullptr, nullptr);
        stato.ResumeTiming();
    }
    sqlite3_close(db);
}

BENCHMARK(BM_Seed)->Unit(benchmark::kMillisecond);
// The function names are repeated as strings in main() for the ratio, so a rename has to be made
// in both places.
BENCHMARK(BM_CNudo)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    Orologio::preparaFusoOrario(); // as the app does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!cartella().isValid())
        return 1;
    avviaComeLApp(cartella().path());
    Resolver::setFabbricaSeedComuni({}); // the benchmark runs the seed itself
    Resolver::inizializza(QString());

    RegistroRapporti registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    std::printf("\nRapporti (tempo / tempo):\n");
    registro.rapporto("seme / C nudo, stessa chiave", "BM_Seed", "BM_CNudo");
    ResolverGenerico::getInstance().chiudiDatabase();
    ResolverGenerico::resetPerTest();
    benchmark::Shutdown();
    return 0;
}
