// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantHash>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of a ConnessioneDB, finalized when it goes out of
// scope. Values only ever reach the engine through the bind calls.
class IstruzioneDB
{
public:
    IstruzioneDB(sqlite3 *db, const QString &sql);
    // Borrows a statement prepared earlier (ConnessioneDB's cache): it is
    // reset, not finalized, when this goes out of scope.
    static IstruzioneDB presa(sqlite3 *db, sqlite3_stmt *stmt);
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
    // The current row as a map from column name to value.
    [[nodiscard]] QVariantHash riga() const;
    [[nodiscard]] int numeroParametri() const;

    [[nodiscard]] sqlite3_stmt *handle() const { return m_stmt; }
    // Gives up the statement to a new owner.
    [[nodiscard]] sqlite3_stmt *cedi() { return std::exchange(m_stmt, nullptr); }

private:
    void controlla(int rc) const;

    IstruzioneDB() = default;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_presa = false;
    mutable QStringList m_nomi; // column names, read once
};
