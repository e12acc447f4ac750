// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/IstruzioneDB.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// One open connection to a database file, closed when it goes out of scope.
// The only door of the process to the SQL engine.
class ConnessioneDB
{
public:
    enum class Modo { LetturaScrittura, SolaLettura };

    // Opens the file; a non-empty key (16 bytes) is handed to the cipher as its
    // passphrase. A wrong key is not seen here: it shows as SQLITE_NOTADB at
    // the first statement (verificaLettura).
    static std::unique_ptr<ConnessioneDB> apri(const QString &file, Modo modo, const QByteArray &chiave = {});
    // Opens a database of the app read-write, keyed as the app keys it, and
    // reads its schema once: a key that does not fit fails here, and a
    // journal left by a killed run is rolled back.
    static std::unique_ptr<ConnessioneDB> apriConChiave(const QString &file, const QByteArray &chiave);
    ~ConnessioneDB();
    ConnessioneDB(const ConnessioneDB &) = delete;
    ConnessioneDB &operator=(const ConnessioneDB &) = delete;

    [[nodiscard]] IstruzioneDB prepara(const QString &sql);
    // As prepara, but the statement stays prepared for the next call with
    // the same text (a few texts are kept): for statements run many times.
    [[nodiscard]] IstruzioneDB preparaRiusabile(const QString &sql);
    // Runs one statement with its values bound in order; returns the rows changed.
    quint32 esegui(const QString &sql, const QVariantList &valori = {});
    // Reads the schema once, so a key that does not fit fails here.
    void verificaLettura();
    // Re-keys the open database with a new 16-byte passphrase.
    void ricifra(const QByteArray &chiave);
    // True when no transaction is open on the engine's side.
    [[nodiscard]] bool isAutocommit() const;
    [[nodiscard]] QString getFile() const { return m_file; }
    [[nodiscard]] sqlite3 *handle() const { return m_db; }

private:
    ConnessioneDB(sqlite3 *db, QString file) : m_db(db), m_file(std::move(file)) {}

    static constexpr int MASSIMO_RIUSABILI = 16;

    sqlite3 *m_db;
    QString m_file;
    // A kept statement, with what its runs learnt of its texts.
    struct Riusabile
    {
        sqlite3_stmt *stmt = nullptr;
        std::shared_ptr<MemoriaTesti> memoria;
    };
    QHash<QString, Riusabile> m_riusabili;
};
