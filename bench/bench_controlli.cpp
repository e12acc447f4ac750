// SPDX-License-Identifier: LicenseRef-Proprietary
// The lists the screens ask for most, on an office of 10,000 case files,
// 20,000 contacts and 50,000 events: the case-file list, the global search
// and the month grid, each beside the bare SQLCipher run of the very
// statement it sends. The ratios at the end show what building the records
// costs over the engine's own time.
#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Orologio.h"
#include "common/Definizioni.h"
#include "control/Agenda.h"
#include "control/Pratiche.h"
#include "control/Segugio.h"
#include "database/Resolver.h"
#include "objects/ListaDBObject.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "AvvioBench.h"
#include "RegistroRapporti.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {
constexpr int PRATICHE = 10000;
constexpr int SOGGETTI = 20000;
constexpr int APPUNTAMENTI = 50000;
constexpr int COMUNI = 1000;

const char *const COGNOMI[] = {"Rossi",   "Russo",  "Ferrari", "Esposito", "Bianchi", "Romano",  "Colombo", "Ricci",
                               "Marino",  "Greco",  "Bruno",   "Gallo",    "Conti",   "De Luca", "Mancini", "Costa",
                               "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani",
                               "Rinaldi", "Caruso", "Ferrara", "Galli",    "Martini", "Leone",   "Longo",   "Gentile"};
constexpr int N_COGNOMI = int(sizeof COGNOMI / sizeof COGNOMI[0]);
const char *const NOMI[] = {"Mario", "Anna", "Luca", "Giulia", "Marco", "Sara", "Paolo", "Elena", "Andrea", "Chiara"};
constexpr int N_NOMI = int(sizeof NOMI / sizeof NOMI[0]);

QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

QString testo(const char *t)
{
    return QString::fromUtf8(t);
}

// The office, through bound statements in one transaction.
void riempi()
{
    auto &r = ResolverGenerico::getInstance();
    const QStringList stati = Definizioni::statiPratiche();
    r.beginTransaction();
    for (int i = 0; i < COMUNI; ++i)
        r.eseguiQueryUpdate(QStringLiteral("INSERT INTO comuni (id, ts, citta, cap, provincia, codicefiscale) VALUES (?, ?, ?, ?, ?, ?)"),
                            {QStringLiteral("c%1").arg(i), 0, i == 0 ? QStringLiteral("Roma") : QStringLiteral("Comune %1").arg(i),
                             QStringLiteral("00100"), QStringLiteral("RM"), QStringLiteral("H501")});
    for (int i = 0; i < PRATICHE; ++i) {
        const QString id = QStringLiteral("p%1").arg(i);
        r.eseguiQueryUpdate(
            QStringLiteral("INSERT INTO pratiche (id, ts, numeropratica, annopratica, oggetto, valorecausa, datacreazione, "
                           "ubicazione, classepratica, datanomina, incaricato, stato, serie) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id, 1, i % 1000 + 1, 2005 + i / 1000,
             QStringLiteral("Causa ") + testo(COGNOMI[i % N_COGNOMI]) + QStringLiteral(" contro ")
                 + testo(COGNOMI[(i * 7 + 3) % N_COGNOMI]),
             1000.5, 0, QString(), Definizioni::CLASSECIVILE, 0, QStringLiteral("0"), stati.at(i % stati.size()),
             i % 3 == 0 ? QStringLiteral("A") : QString()});
        r.eseguiQueryUpdate(QStringLiteral("INSERT INTO fasi (id, ts, tipofase, pratica, datainizio, numeroruolo, annoruolo, "
                                           "autorita, luogoautorita) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            {QStringLiteral("f%1").arg(i), 1, 1, id, 0, i, 2014, QStringLiteral("0"),
                             QStringLiteral("c%1").arg(i % COMUNI)});
    }
    for (int i = 0; i < SOGGETTI; ++i)
        r.eseguiQueryUpdate(QStringLiteral("INSERT INTO soggetti (id, ts, cognome, nome, ruolosoggetto) VALUES (?, ?, ?, ?, ?)"),
                            {QStringLiteral("s%1").arg(i), 1, testo(COGNOMI[i % N_COGNOMI]), testo(NOMI[(i / N_COGNOMI) % N_NOMI]),
                             Definizioni::RUOLOSOGGETTOCLIENTE});
    // About 45 events a day over three years from January 2013.
    const qint64 inizio = QDateTime(QDate(2013, 1, 1), QTime(8, 0)).toMSecsSinceEpoch();
    const qint64 passo = qint64(3) * 365 * 24 * 3600 * 1000 / APPUNTAMENTI;
    for (int i = 0; i < APPUNTAMENTI; ++i)
        r.eseguiQueryUpdate(QStringLiteral("INSERT INTO appuntamenti (id, ts, descrizione, completato, datainizio, datafine, "
                                           "datapreavviso, datacompletamento, autorita, luogo, categoria, pratica, rinviato) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            {QStringLiteral("a%1").arg(i), 1, QStringLiteral("Udienza ") + testo(COGNOMI[i % N_COGNOMI]), 0,
                             inizio + i * passo, inizio + i * passo + 3600000, inizio + i * passo, 0, QStringLiteral("0"),
                             QStringLiteral("c%1").arg(i % COMUNI), i % 4 == 0 ? QStringLiteral("Udienza") : QStringLiteral("Appuntamento"),
                             QStringLiteral("p%1").arg(i % PRATICHE), 0});
    r.commitTransazione();
}

// ---- The bare engine: the same statement on the same connection, every
// column of every row read once.

sqlite3 *handle()
{
    return ResolverGenerico::getInstance().getConnection().handle();
}

sqlite3_stmt *prepara(const QString &sql)
{
    sqlite3_stmt *s = nullptr;
    const QByteArray t = sql.toUtf8();
    if (sqlite3_prepare_v2(handle(), t.constData(), int(t.size()), &s, nullptr) != SQLITE_OK)
        std::abort();
    return s;
}

// Binds the values in order (texts and whole numbers are all we send).
void lega(sqlite3_stmt *s, const QVariantList &valori)
{
    for (int i = 0; i < valori.size(); ++i) {
        const QVariant &v = valori.at(i);
        if (v.typeId() == QMetaType::QString) {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(s, i + 1, v.toLongLong());
        }
    }
}

std::size_t leggiTutto(sqlite3_stmt *s)
{
    std::size_t somma = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const int n = sqlite3_column_count(s);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
                somma += std::size_t(sqlite3_column_int64(s, c));
                break;
            case SQLITE_FLOAT:
                somma += std::size_t(sqlite3_column_double(s, c));
                break;
            case SQLITE_TEXT:
                somma += std::size_t(sqlite3_column_bytes(s, c)) + *sqlite3_column_text(s, c);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_reset(s);
    return somma;
}

void bare(benchmark::State &state, const QString &sql, const QVariantList &valori)
{
    sqlite3_stmt *s = prepara(sql);
    lega(s, valori);
    for (auto _ : state)
        benchmark::DoNotOptimize(leggiTutto(s));
    sqlite3_finalize(s);
}

// ---- The case-file list: only the open ones, by year and number.

void BM_Pratiche(benchmark::State &state)
{
    std::size_t righe = 0;
    for (auto _ : state) {
        const auto lista = Pratiche::getPratiche(QString(), Definizioni::ORDINA_ANNONUMERO, true);
        righe = std::size_t(lista->size());
        benchmark::DoNotOptimize(lista);
    }
    state.counters["righe"] = double(righe);
}

void BM_PraticheSQL(benchmark::State &state)
{
    bare(state, Pratiche::query(QString(), Definizioni::ORDINA_ANNONUMERO, true), Pratiche::valori(QString(), true));
}

// ---- The global search: a common surname (the limits bite), and a text
// that matches nothing (every table scanned to its end).

void cerca(benchmark::State &state, const QString &testo)
{
    std::size_t righe = 0;
    for (auto _ : state) {
        Segugio::cerca(testo);
        righe = std::size_t(Segugio::getTutto()->size());
    }
    state.counters["righe"] = double(righe);
}

void cercaSQL(benchmark::State &state, const QString &testo)
{
    const QString m = Pratiche::modello(testo);
    sqlite3_stmt *a = prepara(Segugio::queryAppuntamenti());
    sqlite3_stmt *p = prepara(Segugio::queryPratiche());
    sqlite3_stmt *s = prepara(Segugio::querySoggetti());
    lega(a, {m, m, Segugio::MASSIMO_RISULTATI});
    lega(p, {m, m, m, m, Segugio::MASSIMO_RISULTATI});
    lega(s, {m});
    for (auto _ : state)
        benchmark::DoNotOptimize(leggiTutto(a) + leggiTutto(p) + leggiTutto(s));
    sqlite3_finalize(a);
    sqlite3_finalize(p);
    sqlite3_finalize(s);
}

void BM_Cerca(benchmark::State &state) { cerca(state, QStringLiteral("Rossi")); }
void BM_CercaSQL(benchmark::State &state) { cercaSQL(state, QStringLiteral("Rossi")); }
void BM_CercaNulla(benchmark::State &state) { cerca(state, QStringLiteral("Nessuno")); }
void BM_CercaNullaSQL(benchmark::State &state) { cercaSQL(state, QStringLiteral("Nessuno")); }

// ---- The month grid of October 2014 (from Monday 29 September).

const QDateTime PRIMO_GIORNO = QDate(2014, 9, 29).startOfDay();

void BM_Griglia(benchmark::State &state)
{
    Agenda::inizializza();
    for (auto _ : state)
        benchmark::DoNotOptimize(Agenda::calcolaArrayGiorni(PRIMO_GIORNO));
}

void BM_GrigliaSQL(benchmark::State &state)
{
    const auto [da, a] = Agenda::intervallo(PRIMO_GIORNO, Agenda::GIORNI_GRIGLIA);
    bare(state, Agenda::queryIntervallo(), {da, a});
}

BENCHMARK(BM_Pratiche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PraticheSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cerca)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CercaSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CercaNulla)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CercaNullaSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Griglia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrigliaSQL)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    Orologio::preparaFusoOrario(); // as the app does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!cartella().isValid())
        return 1;
    avviaComeLApp(cartella().path());
    Resolver::setFabbricaSeedComuni({});
    Resolver::inizializza(QString());
    riempi();

    RegistroRapporti registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    std::printf("\nRapporti (controllore / SQL nudo):\n");
    registro.rapporto("Pratiche.getPratiche", "BM_Pratiche", "BM_PraticheSQL");
    registro.rapporto("Segugio.cerca, cognome comune", "BM_Cerca", "BM_CercaSQL");
    registro.rapporto("Segugio.cerca, nessun risultato", "BM_CercaNulla", "BM_CercaNullaSQL");
    registro.rapporto("Agenda.calcolaArrayGiorni", "BM_Griglia", "BM_GrigliaSQL");
    ResolverGenerico::resetPerTest();
    benchmark::Shutdown();
    return 0;
}
