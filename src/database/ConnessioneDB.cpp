// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/ConnessioneDB.h"

#include "database/ErroreDB.h"

#include <QFile>
#include <sqlite3.h>

std::unique_ptr<ConnessioneDB> ConnessioneDB::apri(const QString &file, Modo modo, const QByteArray &chiave)
{
    const int flag = modo == Modo::SolaLettura ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flag, nullptr);
    // The handle is ours even when the open failed: wrap it so it closes.
    std::unique_ptr<ConnessioneDB> c(new ConnessioneDB(db, file));
    if (rc != SQLITE_OK) {
        const int codice = db ? sqlite3_extended_errcode(db) : rc;
        throw ErroreDB(codice, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    }
    sqlite3_extended_result_codes(db, 1);
    if (!chiave.isEmpty()) {
        if (sqlite3_key(db, chiave.constData(), int(chiave.size())) != SQLITE_OK)
            throw ErroreDB(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    }
    return c;
}

std::unique_ptr<ConnessioneDB> ConnessioneDB::apriConChiave(const QString &file, const QByteArray &chiave)
{
    auto connessione = apri(file, Modo::LetturaScrittura, chiave);
    if (!chiave.isEmpty())
        connessione->esegui(QStringLiteral("PRAGMA cipher_page_size = 1024"));
    connessione->verificaLettura();
    return connessione;
}

ConnessioneDB::~ConnessioneDB()
{
    for (const Riusabile &r : std::as_const(m_riusabili))
        sqlite3_finalize(r.stmt);
    // close_v2 defers the close until every statement is finalized.
    sqlite3_close_v2(m_db);
}

IstruzioneDB ConnessioneDB::prepara(const QString &sql)
{
    return IstruzioneDB(m_db, sql);
}

IstruzioneDB ConnessioneDB::preparaRiusabile(const QString &sql)
{
    const auto trovata = m_riusabili.constFind(sql);
    if (trovata != m_riusabili.constEnd()) {
        // Still in use by an earlier caller (a list being read): a fresh one.
        if (sqlite3_stmt_busy(trovata->stmt))
            return prepara(sql);
        return IstruzioneDB::presa(m_db, trovata->stmt, trovata->memoria.get());
    }
    IstruzioneDB nuova = prepara(sql);
    if (m_riusabili.size() >= MASSIMO_RIUSABILI) {
        for (auto it = m_riusabili.begin(); it != m_riusabili.end();) {
            if (sqlite3_stmt_busy(it->stmt)) {
                ++it;
                continue;
            }
            sqlite3_finalize(it->stmt);
            it = m_riusabili.erase(it);
        }
    }
    if (m_riusabili.size() >= MASSIMO_RIUSABILI)
        return nuova;
    Riusabile riusabile{nuova.cedi(), std::make_shared<MemoriaTesti>()};
    m_riusabili.insert(sql, riusabile);
    // The cache owns it now; the caller borrows it.
    return IstruzioneDB::presa(m_db, riusabile.stmt, riusabile.memoria.get());
}

quint32 ConnessioneDB::esegui(const QString &sql, const QVariantList &valori)
{
    IstruzioneDB istruzione = preparaRiusabile(sql);
    istruzione.legaTutti(valori);
    return istruzione.esegui();
}

void ConnessioneDB::verificaLettura()
{
    IstruzioneDB istruzione = prepara(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    istruzione.passo();
}

void ConnessioneDB::ricifra(const QByteArray &chiave)
{
    if (sqlite3_rekey(m_db, chiave.constData(), int(chiave.size())) != SQLITE_OK)
        throw ErroreDB(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
}

bool ConnessioneDB::isAutocommit() const
{
    return sqlite3_get_autocommit(m_db) != 0;
}
