// SPDX-License-Identifier: LicenseRef-Proprietary
// Opening the database, inserting 10,000 rows in one transaction and listing
// them: through the resolver, and with bare SQLCipher calls on a keyed and on
// an unkeyed file beside it. Then the reading alone (the 10,000 rows into
// records, beside the bare C loop into plain structs), and the first open of
// an existing database, key derivation included, beside the bare derivation
// and open of the same file. The ratios at the end show what our layer and
// what the encryption cost.
#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Orologio.h"
#include "common/Definizioni.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"
#include "objects/DBObject.h"
#include "AvvioBench.h"
#include "RegistroMinimi.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {
constexpr int RIGHE = 10000;

class ComuneBench : public DBObject
{
public:
    QString citta;
    QString cap;
    [[nodiscard]] int getTipoBean() const override { return Definizioni::COMUNE; }
    void getFromRS(const Riga &riga) override
    {
        DBObject::getFromRS(riga);
        citta = getStringa(riga, u"citta");
        cap = getStringa(riga, u"cap");
    }
    void salva() override {}
    void elimina() override {}
};

struct RigaC
{
    std::string id;
    double ts;
    std::string citta;
    std::string cap;
};

QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

QString fileC(const char *nome)
{
    return cartella().path() + QLatin1Char('/') + QString::fromLatin1(nome);
}

const QString INSERISCI = QStringLiteral("INSERT INTO comuni (id, ts, citta, cap, provincia, codicefiscale) VALUES (?, ?, ?, ?, ?, ?)");
const QString ELENCA = QStringLiteral("SELECT * FROM comuni ORDER BY citta COLLATE NOCASE");

// The values of the rows, made once for both sides: what is timed is the
// writing and the reading, not the formatting of numbers into texts.
struct ValoriRiga
{
    QString id, citta, cap;
    std::string idC, cittaC, capC;
};

const std::vector<ValoriRiga> &valori()
{
    static const std::vector<ValoriRiga> v = [] {
        std::vector<ValoriRiga> r;
        for (int i = 0; i < RIGHE; ++i) {
            const QString id = QString::number(i);
            const QString citta = QStringLiteral("Comune %1").arg(RIGHE - i);
            const QString cap = QStringLiteral("%1").arg(i % 100000, 5, 10, QLatin1Char('0'));
            r.push_back({id, citta, cap, id.toStdString(), citta.toStdString(), cap.toStdString()});
        }
        return r;
    }();
    return v;
}

void scriviConResolver()
{
    auto &r = ResolverGenerico::getInstance();
    r.beginTransaction();
    for (const ValoriRiga &v : valori())
        r.eseguiQueryUpdate(INSERISCI, {v.id, 0, v.citta, v.cap, QStringLiteral("RM"), QStringLiteral("H501")});
    r.commitTransazione();
    ListaOggetti lista = r.getListaCompletaSync(Definizioni::COMUNE);
    benchmark::DoNotOptimize(lista);
    if (lista.size() != RIGHE)
        std::abort();
}

void apriConResolver()
{
    ResolverGenerico::getInstance().chiudiDatabase();
    QFile::remove(ResolverGenerico::getInstance().getFileDatabase());
    Resolver::inizializza(QString());
}

void BM_Resolver(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ResolverGenerico::getInstance().chiudiDatabase();
        QFile::remove(ResolverGenerico::getInstance().getFileDatabase());
        state.ResumeTiming();
        Resolver::inizializza(QString());
        scriviConResolver();
    }
}

void BM_ResolverSenzaApertura(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        apriConResolver();
        state.ResumeTiming();
        scriviConResolver();
    }
}

void esegui(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

sqlite3 *apriC(const QString &file, bool cifrato)
{
    QFile::remove(file);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        std::abort();
    // Pages of the size the app's files have, so that both sides do the same
    // engine work per row (encrypted, each page carries its own MAC).
    if (cifrato) {
        static const char chiave[16] = {7, 1, 9, 3, 0, 5, 2, 8, 4, 6, 11, 13, 15, 17, 19, 21};
        sqlite3_key(db, chiave, 16);
        esegui(db, "PRAGMA cipher_page_size = 1024");
    } else {
        esegui(db, "PRAGMA page_size = 1024");
    }
    esegui(db, "SELECT count(*) FROM sqlite_master");
    esegui(db, "CREATE TABLE comuni (id VARCHAR(50) PRIMARY KEY, ts BIGINT, citta VARCHAR(50), cap VARCHAR(5), "
               "provincia VARCHAR(2), codicefiscale VARCHAR(4))");
    return db;
}

void scriviC(sqlite3 *db)
{
    esegui(db, "BEGIN");
    sqlite3_stmt *ins = nullptr;
    const QByteArray sqlIns = INSERISCI.toUtf8();
    sqlite3_prepare_v2(db, sqlIns.constData(), -1, &ins, nullptr);
    for (const ValoriRiga &v : valori()) {
        sqlite3_bind_text(ins, 1, v.idC.c_str(), int(v.idC.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(ins, 2, 0);
        sqlite3_bind_text(ins, 3, v.cittaC.c_str(), int(v.cittaC.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 4, v.capC.c_str(), int(v.capC.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 5, "RM", -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 6, "H501", -1, SQLITE_STATIC);
        if (sqlite3_step(ins) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    esegui(db, "COMMIT");

    std::vector<RigaC> righe;
    sqlite3_stmt *sel = nullptr;
    const QByteArray sqlSel = ELENCA.toUtf8();
    sqlite3_prepare_v2(db, sqlSel.constData(), -1, &sel, nullptr);
    while (sqlite3_step(sel) == SQLITE_ROW) {
        righe.push_back(RigaC{reinterpret_cast<const char *>(sqlite3_column_text(sel, 0)), sqlite3_column_double(sel, 1),
                              reinterpret_cast<const char *>(sqlite3_column_text(sel, 2)),
                              reinterpret_cast<const char *>(sqlite3_column_text(sel, 3))});
    }
    sqlite3_finalize(sel);
    benchmark::DoNotOptimize(righe);
    if (righe.size() != RIGHE)
        std::abort();
}

void BM_C(benchmark::State &state, bool cifrato, bool conApertura)
{
    const QString file = fileC(cifrato ? "c-cifrato.sqlite" : "c-chiaro.sqlite");
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        if (!conApertura) {
            state.PauseTiming();
            db = apriC(file, cifrato);
            state.ResumeTiming();
        } else {
            db = apriC(file, cifrato);
        }
        scriviC(db);
        sqlite3_close(db);
    }
}

void BM_CCifrato(benchmark::State &s) { BM_C(s, true, true); }
void BM_CChiaro(benchmark::State &s) { BM_C(s, false, true); }
void BM_CCifratoSenzaApertura(benchmark::State &s) { BM_C(s, true, false); }
void BM_CChiaroSenzaApertura(benchmark::State &s) { BM_C(s, false, false); }

// ---- Reading alone: the rows are written once, then listed.

void prepareLettura()
{
    apriConResolver();
    scriviConResolver();
}

void BM_ResolverLettura(benchmark::State &state)
{
    prepareLettura();
    ListaOggetti lista;
    for (auto _ : state) {
        // Read while the previous list is still held, as a screen reloads.
        lista = ResolverGenerico::getInstance().getListaCompletaSync(Definizioni::COMUNE);
        if (lista.size() != RIGHE)
            std::abort();
    }
}

void BM_CLettura(benchmark::State &state)
{
    prepareLettura();
    sqlite3 *db = ResolverGenerico::getInstance().getConnection().handle();
    sqlite3_stmt *sel = nullptr;
    const QByteArray sqlSel = ELENCA.toUtf8();
    sqlite3_prepare_v2(db, sqlSel.constData(), -1, &sel, nullptr);
    std::vector<RigaC> righe;
    for (auto _ : state) {
        std::vector<RigaC> nuove;
        while (sqlite3_step(sel) == SQLITE_ROW) {
            nuove.push_back(RigaC{reinterpret_cast<const char *>(sqlite3_column_text(sel, 0)), sqlite3_column_double(sel, 1),
                                  reinterpret_cast<const char *>(sqlite3_column_text(sel, 2)),
                                  reinterpret_cast<const char *>(sqlite3_column_text(sel, 3))});
        }
        sqlite3_reset(sel);
        righe = std::move(nuove);
        if (righe.size() != RIGHE)
            std::abort();
    }
    sqlite3_finalize(sel);
}

// ---- The first open of an existing database, and the bare derivation of
// its keys: ours from the password, then the engine's from ours, which it
// does on the first read of a keyed file.

void BM_PrimaApertura(benchmark::State &state)
{
    prepareLettura();
    for (auto _ : state) {
        state.PauseTiming();
        ResolverGenerico::getInstance().chiudiDatabase();
        state.ResumeTiming();
        Resolver::inizializza(QString());
    }
}

void BM_DerivazioneChiave(benchmark::State &state)
{
    prepareLettura();
    const QString file = ResolverGenerico::getInstance().getFileDatabase();
    ResolverGenerico::getInstance().chiudiDatabase();
    for (auto _ : state) {
        const QByteArray chiave = GeneratoreChiavi::chiave(Resolver::PASSWORD_DEFAULT);
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_key(db, chiave.constData(), int(chiave.size()));
        esegui(db, "PRAGMA cipher_page_size = 1024");
        esegui(db, "SELECT count(*) FROM sqlite_master");
        sqlite3_close(db);
    }
    Resolver::inizializza(QString());
}

BENCHMARK(BM_Resolver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CCifrato)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CChiaro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolverSenzaApertura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CCifratoSenzaApertura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CChiaroSenzaApertura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolverLettura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CLettura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimaApertura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DerivazioneChiave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    Orologio::preparaFusoOrario(); // as the app does
    QCoreApplication app(argc, argv);
    avviaRipetizioni(argc, argv);
    if (!cartella().isValid())
        return 1;
    // Before the start-up, whose own classes take only the places still free:
    // registered after it, the record of four fields would never be used.
    Definizioni::registraClasse<ComuneBench>(Definizioni::COMUNE);
    avviaComeLApp(cartella().path());

    RegistroMinimi registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    std::printf("\nRapporti (tempo / tempo):\n");
    registro.rapporto("resolver / C cifrato (apertura compresa)", "BM_Resolver", "BM_CCifrato");
    registro.rapporto("C cifrato / C in chiaro (apertura compresa)", "BM_CCifrato", "BM_CChiaro");
    registro.rapporto("resolver / C cifrato (solo dati)", "BM_ResolverSenzaApertura", "BM_CCifratoSenzaApertura");
    registro.rapporto("C cifrato / C in chiaro (solo dati)", "BM_CCifratoSenzaApertura", "BM_CChiaroSenzaApertura");
    registro.rapporto("resolver / C, sola lettura delle righe", "BM_ResolverLettura", "BM_CLettura");
    registro.rapporto("prima apertura / derivazione delle chiavi", "BM_PrimaApertura", "BM_DerivazioneChiave");
    ResolverGenerico::resetPerTest();
    benchmark::Shutdown();
    return 0;
}
