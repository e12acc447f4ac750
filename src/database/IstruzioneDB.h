// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/ScortaTesti.h"

#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class IstruzioneDB;

// One result row: column name to value (NULL is an invalid QVariant); a name
// given twice keeps its last value. The names are shared by every row of one
// statement. A row read while a list is filled holds no values of its own:
// each is taken from the statement when asked for, so a row costs the values
// its record reads and nothing more; a copy of such a row holds its values.
// A lookup starts after the column found last: records read their columns
// in the order the statement gives them.
class Riga
{
public:
    Riga() = default;
    Riga(std::initializer_list<std::pair<QString, QVariant>> coppie);
    Riga(const Riga &altra);
    Riga &operator=(const Riga &altra);
    Riga(Riga &&) noexcept = default;
    Riga &operator=(Riga &&) noexcept = default;
    ~Riga() = default;

    // The value of the column, an invalid QVariant when there is none.
    [[nodiscard]] QVariant value(QStringView nome) const
    {
        const qsizetype i = trova(nome);
        if (i < 0)
            return QVariant();
        return m_fonte ? letto(i) : m_valori.at(i);
    }
    // Reads without a QVariant, for the kinds columns mostly hold: true with
    // the value when the column holds that kind, is NULL or is absent (0 or
    // ""); false when it holds another kind, left for value() to convert.
    // Whole numbers only.
    [[nodiscard]] bool leggiIntero(QStringView nome, qint64 &valore) const;
    // Whole numbers and reals.
    [[nodiscard]] bool leggiReale(QStringView nome, double &valore) const;
    // Texts, shared as value() shares them.
    [[nodiscard]] bool leggiTesto(QStringView nome, QString &valore) const;
    [[nodiscard]] bool contains(QStringView nome) const { return indice(nome) >= 0; }
    void insert(const QString &nome, const QVariant &valore);
    // The columns by their names (a repeated name counts once).
    [[nodiscard]] qsizetype size() const { return keys().size(); }
    [[nodiscard]] bool isEmpty() const { return m_nomi.isEmpty(); }
    [[nodiscard]] QStringList keys() const;

private:
    friend class IstruzioneDB;
    Riga(QStringList nomi, const IstruzioneDB *fonte) : m_nomi(std::move(nomi)), m_fonte(fonte) {}
    [[nodiscard]] qsizetype trova(QStringView nome) const
    {
        const qsizetype i = m_prossimo;
        if (i < m_nomi.size() && uguale(m_nomi.at(i), nome)) {
            m_prossimo = i + 1;
            return i;
        }
        return indice(nome);
    }
    // A column as a typed read finds it; an absent one reads as NULL.
    struct Letto
    {
        enum Tipo { Nullo, Intero, Reale, Testo, Altro } tipo = Nullo;
        qint64 intero = 0;
        double reale = 0;
        QString testo; // only when asked for
    };
    [[nodiscard]] Letto leggi(QStringView nome, bool testo) const;
    [[nodiscard]] bool declina() const;
    [[nodiscard]] QVariant letto(qsizetype i) const;
    // Takes every value from the statement, which it no longer reads.
    void tieni();
    [[nodiscard]] static bool uguale(const QString &colonna, QStringView nome)
    {
        if (colonna.size() != nome.size() || colonna.isNull())
            return false;
        // Column names are a few letters: compared in place, every record
        // asks for each of its columns on every row.
        const QChar *a = colonna.constData();
        const QChar *b = nome.data();
        for (qsizetype k = 0, n = nome.size(); k < n; ++k)
            if (a[k] != b[k])
                return false;
        return true;
    }
    [[nodiscard]] qsizetype indice(QStringView nome) const;

    // Null where a later column has the same name.
    QStringList m_nomi;
    QVarLengthArray<QVariant, 16> m_valori;
    // The statement on this row, while the values are read from it.
    const IstruzioneDB *m_fonte = nullptr;
    mutable qsizetype m_prossimo = 0;
};

// The short texts a statement met lately in each column (see
// IstruzioneDB::testoCondiviso). A statement the connection keeps for reuse
// keeps these too, so each run starts from what the last one learnt.
class MemoriaTesti
{
public:
    // The last short texts of one column, with their bytes as the engine gave
    // them. A column whose texts hardly ever come back (ids, names) stops
    // being looked up: there the search only costs.
    struct Colonna
    {
        static constexpr int VOCI = 4;
        static constexpr int LUNGHEZZA = 24;
        static constexpr int PROVA = 16; // lookups before the column is judged
        int cercati = 0;
        int trovati = 0;
        struct Voce
        {
            QString testo;
            int lunghezza = -1;
            std::array<char, LUNGHEZZA> byte{};
        };
        std::array<Voce, VOCI> voci;
        int turno = 0;
    };
    std::vector<Colonna> colonne;
};

// One prepared statement of a ConnessioneDB, finalized when it goes out of
// scope. Values only ever reach the engine through the bind calls.
class IstruzioneDB
{
public:
    IstruzioneDB(sqlite3 *db, const QString &sql);
    // Borrows a statement prepared earlier (ConnessioneDB's cache): it is
    // reset, not finalized, when this goes out of scope.
    static IstruzioneDB presa(sqlite3 *db, sqlite3_stmt *stmt, MemoriaTesti *memoria = nullptr);
    ~IstruzioneDB();
    IstruzioneDB(IstruzioneDB &&altra) noexcept;
    IstruzioneDB &operator=(IstruzioneDB &&altra) noexcept;
    IstruzioneDB(const IstruzioneDB &) = delete;
    IstruzioneDB &operator=(const IstruzioneDB &) = delete;

    // Binds one value to the 1-based positional parameter. Null binds NULL,
    // Booleans 1/0, date-times their milliseconds (0 for none), texts UTF-8.
    void lega(int posizione, const QVariant &valore);
    // Binds a named parameter, written with its prefix ("@ricerca").
    void lega(const QString &nome, const QVariant &valore);
    // Binds the values to the positional parameters 1..n in order.
    void legaTutti(const QVariantList &valori);

    // Runs to the next row: true when a row is ready, false when done.
    bool passo();
    // Runs to the end and returns the rows changed.
    quint32 esegui();
    // Ready to run again; bindings are cleared too.
    void azzera();

    [[nodiscard]] int numeroColonne() const;
    [[nodiscard]] QString nomeColonna(int i) const;
    [[nodiscard]] QVariant valore(int i) const;
    // The current row, by column name, with its values.
    [[nodiscard]] Riga riga() const;
    // The current row, its values read from the statement when asked for:
    // it reads whichever row the statement is on, and is valid while the
    // statement lives. Copies of it hold the values of the row they copied.
    [[nodiscard]] Riga rigaCorrente() const;
    [[nodiscard]] int numeroParametri() const;

    [[nodiscard]] sqlite3_stmt *handle() const { return m_stmt; }
    // Gives up the statement to a new owner.
    [[nodiscard]] sqlite3_stmt *cedi() { return std::exchange(m_stmt, nullptr); }

private:
    friend class Riga;
    void controlla(int rc) const;
    // Binds a short ASCII text; false (nothing bound) for any other.
    bool legaAscii(int posizione, const QString &testo);

    IstruzioneDB() = default;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_presa = false;
    [[nodiscard]] const QStringList &nomi() const;
    // As valore, but a short text met a moment ago in the same column is
    // shared, not made again.
    [[nodiscard]] QVariant valoreRiga(int i) const;
    // The typed reads of Riga on the current row (see there).
    [[nodiscard]] Riga::Letto lettoRiga(int i, bool testo) const;
    [[nodiscard]] QString testoCondiviso(int i, const char *testo, int n) const;

    [[nodiscard]] MemoriaTesti &memoria() const { return m_memoriaEsterna ? *m_memoriaEsterna : m_memoria; }
    mutable MemoriaTesti m_memoria;
    MemoriaTesti *m_memoriaEsterna = nullptr;

    mutable QStringList m_nomi; // column names, read once (null for a repeated one)
    // The texts of this run that are not shared with the kept recent ones
    // (those outlive the run, and would hold a block each).
    mutable ScortaTesti m_scorta;
};
