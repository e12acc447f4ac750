// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/IstruzioneDB.h"

#include "database/ErroreDB.h"

#include <QDateTime>
#include <sqlite3.h>
#include <utility>

namespace {
ErroreDB errore(sqlite3 *db, int rc)
{
    const int codice = db ? sqlite3_extended_errcode(db) : rc;
    const char *testo = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // errmsg may still describe an earlier call when rc came from elsewhere.
    return ErroreDB((codice & 0xFF) == (rc & 0xFF) ? codice : rc, QString::fromUtf8(testo));
}
} // namespace

IstruzioneDB::IstruzioneDB(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray testo = sql.toUtf8();
    const char *resto = nullptr;
    const int rc = sqlite3_prepare_v2(db, testo.constData(), int(testo.size()), &m_stmt, &resto);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw errore(db, rc);
    }
    // One statement per text: anything after it would silently not run.
    for (const char *c = resto; c && *c; ++c) {
        if (*c != ' ' && *c != '\n' && *c != '\r' && *c != '\t' && *c != ';') {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            throw ErroreDB(SQLITE_MISUSE, QStringLiteral("Il testo contiene più di un'istruzione SQL"));
        }
    }
    if (!m_stmt)
        throw ErroreDB(SQLITE_MISUSE, QStringLiteral("Istruzione SQL vuota"));
}

IstruzioneDB IstruzioneDB::presa(sqlite3 *db, sqlite3_stmt *stmt)
{
    IstruzioneDB i;
    i.m_db = db;
    i.m_stmt = stmt;
    i.m_presa = true;
    return i;
}

namespace {
void rilascia(sqlite3_stmt *stmt, bool presa)
{
    if (!stmt)
        return;
    if (presa) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    } else {
        sqlite3_finalize(stmt);
    }
}
} // namespace

IstruzioneDB::~IstruzioneDB()
{
    rilascia(m_stmt, m_presa);
}

IstruzioneDB::IstruzioneDB(IstruzioneDB &&altra) noexcept
    : m_db(std::exchange(altra.m_db, nullptr)), m_stmt(std::exchange(altra.m_stmt, nullptr)),
      m_presa(std::exchange(altra.m_presa, false)), m_nomi(std::move(altra.m_nomi))
{
}

IstruzioneDB &IstruzioneDB::operator=(IstruzioneDB &&altra) noexcept
{
    if (this != &altra) {
        rilascia(m_stmt, m_presa);
        m_db = std::exchange(altra.m_db, nullptr);
        m_stmt = std::exchange(altra.m_stmt, nullptr);
        m_presa = std::exchange(altra.m_presa, false);
        m_nomi = std::move(altra.m_nomi);
    }
    return *this;
}

void IstruzioneDB::controlla(int rc) const
{
    if (rc != SQLITE_OK)
        throw errore(m_db, rc);
}

void IstruzioneDB::lega(int posizione, const QVariant &valore)
{
    if (!valore.isValid() || valore.isNull()) {
        controlla(sqlite3_bind_null(m_stmt, posizione));
        return;
    }
    switch (valore.typeId()) {
    case QMetaType::Bool:
        controlla(sqlite3_bind_int64(m_stmt, posizione, valore.toBool() ? 1 : 0));
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        controlla(sqlite3_bind_int64(m_stmt, posizione, valore.toLongLong()));
        return;
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const qulonglong u = valore.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            controlla(sqlite3_bind_double(m_stmt, posizione, double(u)));
        else
            controlla(sqlite3_bind_int64(m_stmt, posizione, qint64(u)));
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        controlla(sqlite3_bind_double(m_stmt, posizione, valore.toDouble()));
        return;
    case QMetaType::QDateTime: {
        const QDateTime d = valore.toDateTime();
        controlla(sqlite3_bind_int64(m_stmt, posizione, d.isValid() ? d.toMSecsSinceEpoch() : 0));
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = valore.toByteArray();
        controlla(sqlite3_bind_blob64(m_stmt, posizione, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT));
        return;
    }
    default: {
        // Texts, and whatever else converts to one. A null text binds "", not NULL.
        const QByteArray t = valore.toString().toUtf8();
        controlla(sqlite3_bind_text64(m_stmt, posizione, t.isNull() ? "" : t.constData(), sqlite3_uint64(t.size()),
                                      SQLITE_TRANSIENT, SQLITE_UTF8));
        return;
    }
    }
}

void IstruzioneDB::lega(const QString &nome, const QVariant &valore)
{
    const int posizione = sqlite3_bind_parameter_index(m_stmt, nome.toUtf8().constData());
    if (posizione == 0)
        throw ErroreDB(SQLITE_RANGE, QStringLiteral("Parametro non presente nell'istruzione: ") + nome);
    lega(posizione, valore);
}

void IstruzioneDB::legaTutti(const QVariantList &valori)
{
    for (int i = 0; i < valori.size(); ++i)
        lega(i + 1, valori.at(i));
}

bool IstruzioneDB::passo()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement stays usable (reset) after a failed step.
    const ErroreDB e = errore(m_db, rc);
    sqlite3_reset(m_stmt);
    throw e;
}

quint32 IstruzioneDB::esegui()
{
    while (passo()) {
    }
    return quint32(sqlite3_changes(m_db));
}

void IstruzioneDB::azzera()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int IstruzioneDB::numeroColonne() const
{
    return sqlite3_column_count(m_stmt);
}

QString IstruzioneDB::nomeColonna(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QVariant IstruzioneDB::valore(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT: {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto *b = static_cast<const char *>(sqlite3_column_blob(m_stmt, i));
        return QVariant(QByteArray(b, sqlite3_column_bytes(m_stmt, i)));
    }
    default:
        return QVariant();
    }
}

QVariantHash IstruzioneDB::riga() const
{
    const int n = numeroColonne();
    if (m_nomi.size() != n) {
        m_nomi.clear();
        for (int i = 0; i < n; ++i)
            m_nomi.append(nomeColonna(i));
    }
    QVariantHash r;
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r.insert(m_nomi.at(i), valore(i));
    return r;
}

int IstruzioneDB::numeroParametri() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}
