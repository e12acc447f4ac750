// SPDX-License-Identifier: LicenseRef-Proprietary
// The lists the screens ask for most, on an office of 10,000 case files,
// 20,000 contacts, 50,000 events, 2,000 notes and the 9,048 shipped
// municipalities: the case-file list, the contacts, the municipalities, the
// notes, the global search, the day list and the month grid, each beside the
// bare SQLCipher run of the very statement it sends. The ratios at the end
// show what building the records costs over the engine's own time (the
// fastest of several interleaved repetitions of each, so a loaded machine
// weighs the same on both sides), then the most heap each list takes while
// it is built and what it holds after, beside the size of its rows as text.
#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Orologio.h"
#include "common/Definizioni.h"
#include "control/Agenda.h"
#include "control/Comuni.h"
#include "control/Contatti.h"
#include "control/Note.h"
#include "control/Pratiche.h"
#include "control/Segugio.h"
#include "database/ComuniBundle.h"
#include "database/Resolver.h"
#include "objects/ListaDBObject.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "AvvioBench.h"
#include "PiccoHeap.h"
#include "RegistroMinimi.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {
constexpr int PRATICHE = 10000;
constexpr int SOGGETTI = 20000;
constexpr int APPUNTAMENTI = 50000;
constexpr int NOTE = 2000;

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
    ComuniBundle().setComuniBundle();
    const auto &comuni = ComuniBundle::righe();
    const auto comune = [&comuni](int i) { return comuni.at(i % int(comuni.size())).id; };
    r.beginTransaction();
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
                            {QStringLiteral("f%1").arg(i), 1, 1, id, 0, i, 2014, QStringLiteral("0"), comune(i)});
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
                             comune(i), i % 4 == 0 ? QStringLiteral("Udienza") : QStringLiteral("Appuntamento"),
                             QStringLiteral("p%1").arg(i % PRATICHE), 0});
    for (int i = 0; i < NOTE; ++i)
        r.eseguiQueryUpdate(QStringLiteral("INSERT INTO annotazioni (id, ts, titolo, testo) VALUES (?, ?, ?, ?)"),
                            {QStringLiteral("n%1").arg(i), 1, QStringLiteral("Nota %1").arg(i),
                             QStringLiteral("Telefonare a ") + testo(COGNOMI[i % N_COGNOMI])
                                 + QStringLiteral(" per i documenti della causa; portare copia degli atti in studio.")});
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

using Istruzioni = QList<QPair<QString, QVariantList>>;

// The bare run of statements: prepared once (after the office is filled),
// every column of every row read.
std::function<std::size_t()> nudo(Istruzioni istruzioni)
{
    std::vector<std::shared_ptr<sqlite3_stmt>> preparate;
    return [istruzioni = std::move(istruzioni), preparate]() mutable {
        if (preparate.empty())
            for (const auto &[sql, valori] : istruzioni) {
                preparate.emplace_back(prepara(sql), sqlite3_finalize);
                lega(preparate.back().get(), valori);
            }
        std::size_t somma = 0;
        for (const auto &s : preparate)
            somma += leggiTutto(s.get());
        return somma;
    };
}

// What a controller built: the list (held while the next one is built, as a
// screen reloads its list: the new one is read while the old one is still
// shown, then the old one goes) and its rows.
struct Costruita
{
    std::shared_ptr<void> lista;
    std::size_t righe = 0;
};

template <class Lista>
Costruita costruita(std::shared_ptr<Lista> lista)
{
    const auto righe = std::size_t(lista->size());
    return {std::move(lista), righe};
}

// Each list the controller builds, beside the bare run of the very
// statements it sends.
struct Confronto
{
    const char *nome; // as the ratios print it
    const char *benchmark;
    std::function<Costruita()> controllore;
    Istruzioni istruzioni;
    benchmark::TimeUnit unita = benchmark::kMillisecond;
    bool memoria = true; // a list to weigh (not a grid of counts, not an empty result)
};

// The month grid of October 2014 (from Monday 29 September), and the day
// list of a day in it.
const QDateTime PRIMO_GIORNO = QDate(2014, 9, 29).startOfDay();
const QDateTime GIORNO = QDate(2014, 10, 15).startOfDay();

QList<Confronto> confronti()
{
    // The global search: a common surname (the limits bite), and a text that
    // matches nothing (every table scanned to its end).
    const auto cerca = [](const QString &testo) {
        return [testo] {
            Segugio::cerca(testo);
            return costruita(Segugio::getTutto());
        };
    };
    const auto cercaSQL = [](const QString &testo) {
        const QString m = Pratiche::modello(testo);
        return Istruzioni{{Segugio::queryAppuntamenti(), {m, m, Segugio::MASSIMO_RISULTATI}},
                          {Segugio::queryPratiche(), {m, m, m, m, Segugio::MASSIMO_RISULTATI}},
                          {Segugio::querySoggetti(), {m}}};
    };
    const auto [daGiorno, aGiorno] = Agenda::intervallo(GIORNO, 1);
    return {
        // The case-file list: only the open ones, by year and number.
        {"Pratiche.getPratiche", "Pratiche",
         [] { return costruita(Pratiche::getPratiche(QString(), Definizioni::ORDINA_ANNONUMERO, true)); },
         {{Pratiche::query(QString(), Definizioni::ORDINA_ANNONUMERO, true), Pratiche::valori(QString(), true)}}},
        // The contacts, the municipalities and the notes, unfiltered.
        {"Contatti.getContatti", "Contatti", [] { return costruita(Contatti::getContatti(QString())); },
         {{Contatti::queryTutti(), {}}}},
        {"Comuni.caricaComuni", "Comuni",
         [] {
             Comuni::caricaComuni(QString());
             return costruita(Comuni::getComuni());
         },
         {{Comuni::queryTutti(), {}}}},
        {"Note.getNote", "Note", [] { return costruita(Note::getNote()); }, {{Note::query(), {}}}},
        {"Segugio.cerca, cognome comune", "Cerca", cerca(QStringLiteral("Rossi")), cercaSQL(QStringLiteral("Rossi"))},
        {"Segugio.cerca, nessun risultato", "CercaNulla", cerca(QStringLiteral("Nessuno")),
         cercaSQL(QStringLiteral("Nessuno")), benchmark::kMillisecond, false},
        {"Agenda.calcolaArrayGiorni", "Griglia",
         [] { return Costruita{nullptr, std::size_t(Agenda::calcolaArrayGiorni(PRIMO_GIORNO).size())}; },
         {{Agenda::queryGriglia(), Agenda::parametriGriglia(PRIMO_GIORNO)}}, benchmark::kMillisecond, false},
        {"Agenda.getAppuntamentiGiorno", "Giorno", [] { return costruita(Agenda::getAppuntamentiGiorno(GIORNO)); },
         {{Agenda::queryIntervallo(), {daGiorno, aGiorno}}}, benchmark::kMicrosecond},
    };
}

void registra(const QList<Confronto> &lista)
{
    for (const Confronto &c : lista) {
        const std::string nome = std::string("BM_") + c.benchmark;
        benchmark::RegisterBenchmark(nome.c_str(), [f = c.controllore](benchmark::State &state) {
            Costruita tenuta;
            for (auto _ : state)
                tenuta = f();
            state.counters["righe"] = double(tenuta.righe);
        })->Unit(c.unita);
        benchmark::RegisterBenchmark((nome + "SQL").c_str(), [f = nudo(c.istruzioni)](benchmark::State &state) mutable {
            for (auto _ : state)
                benchmark::DoNotOptimize(f());
        })->Unit(c.unita);
    }
}

void rapporti(const RegistroMinimi &registro, const QList<Confronto> &lista)
{
    std::printf("\nRapporti (controllore / SQL nudo, ripetizione piu' veloce):\n");
    for (const Confronto &c : lista) {
        const std::string nome = std::string("BM_") + c.benchmark;
        registro.rapporto(c.nome, nome.c_str(), (nome + "SQL").c_str());
    }
}

// ---- Memory: the most heap building a list takes at once (the engine's
// sorting and the list's growth included) and what the list holds once
// built, beside the size of its rows written as text.

// The rows of the statements written as text: texts as stored, numbers in
// their decimal form, NULL as nothing.
std::size_t byteTesto(const Istruzioni &istruzioni)
{
    std::size_t byte = 0;
    for (const auto &[sql, valori] : istruzioni) {
        sqlite3_stmt *s = prepara(sql);
        lega(s, valori);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                if (sqlite3_column_type(s, c) == SQLITE_NULL)
                    continue;
                sqlite3_column_text(s, c);
                byte += std::size_t(sqlite3_column_bytes(s, c));
            }
        }
        sqlite3_finalize(s);
    }
    return byte;
}

void rapportoMemoria(const QList<Confronto> &lista)
{
    std::printf("\nMemoria (picco durante la costruzione, heap tenuto dalla lista, righe come testo, picco / testo):\n");
    if (!PiccoHeap::disponibile()) {
        std::printf("non misurabile in questa build\n");
        return;
    }
    for (const Confronto &c : lista) {
        if (!c.memoria)
            continue;
        // The lists the controllers keep are emptied first, so only the new
        // one is on the heap; a first build warms the engine's page cache.
        const auto svuota = [] {
            Segugio::resetPerTest();
            Contatti::resetPerTest();
            Comuni::resetPerTest();
        };
        svuota();
        c.controllore();
        svuota();
        PiccoHeap::avvia();
        const Costruita costruita = c.controllore();
        const PiccoHeap::Conteggio conteggio = PiccoHeap::ferma();
        const std::size_t testo = byteTesto(c.istruzioni);
        const double kib = 1024.0;
        std::printf("%-34s %9.0f KiB %9.0f KiB %9.0f KiB  %6.2f\n", c.nome, double(conteggio.picco) / kib,
                    double(conteggio.tenuto) / kib, double(testo) / kib,
                    testo > 0 ? double(conteggio.picco) / double(testo) : 0.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    Orologio::preparaFusoOrario(); // as the app does
    QCoreApplication app(argc, argv);
    avviaRipetizioni(argc, argv);
    if (!cartella().isValid())
        return 1;
    avviaComeLApp(cartella().path());
    Resolver::setFabbricaSeedComuni({});
    Resolver::inizializza(QString());
    riempi();

    Agenda::inizializza();
    {
        const QList<Confronto> lista = confronti();
        registra(lista);
        RegistroMinimi registro;
        benchmark::RunSpecifiedBenchmarks(&registro);
        rapporti(registro, lista);
        rapportoMemoria(lista);
    }
    ResolverGenerico::resetPerTest();
    benchmark::Shutdown();
    return 0;
}
