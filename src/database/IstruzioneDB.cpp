// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/IstruzioneDB.h"

#include "database/ErroreDB.h"

#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <utility>

Riga::Riga(std::initializer_list<std::pair<QString, QVariant>> coppie)
{
    for (const auto &[nome, valore] : coppie)
        insert(nome, valore);
}

Riga::Riga(const Riga &altra) : m_nomi(altra.m_nomi), m_valori(altra.m_valori), m_fonte(altra.m_fonte)
{
    tieni();
}

Riga &Riga::operator=(const Riga &altra)
{
    if (this != &altra) {
        m_nomi = altra.m_nomi;
        m_valori = altra.m_valori;
        m_fonte = altra.m_fonte;
        m_prossimo = 0;
        tieni();
    }
    return *this;
}

void Riga::tieni()
{
    if (!m_fonte)
        return;
    m_valori.resize(m_nomi.size());
    for (qsizetype i = 0; i < m_nomi.size(); ++i)
        m_valori[i] = m_fonte->valoreRiga(int(i));
    m_fonte = nullptr;
}

QVariant Riga::letto(qsizetype i) const
{
    return m_fonte->valoreRiga(int(i));
}

qsizetype Riga::indice(QStringView nome) const
{
    const qsizetype n = m_nomi.size();
    for (qsizetype k = 0, i = m_prossimo; k < n; ++k, ++i) {
        if (i >= n)
            i = 0;
        if (uguale(m_nomi.at(i), nome)) {
            m_prossimo = i + 1;
            return i;
        }
    }
    return -1;
}

Riga::Letto Riga::leggi(QStringView nome, bool testo) const
{
    const qsizetype i = trova(nome);
    if (i < 0)
        return {};
    Letto letto;
    if (m_fonte) {
        letto = m_fonte->lettoRiga(int(i), testo);
    } else {
        const QVariant &v = m_valori.at(i);
        if (!v.isValid() || v.isNull()) {
            letto.tipo = Letto::Nullo;
        } else if (v.typeId() == QMetaType::LongLong) {
            letto.tipo = Letto::Intero;
            letto.intero = *static_cast<const qlonglong *>(v.constData());
        } else if (v.typeId() == QMetaType::Double) {
            letto.tipo = Letto::Reale;
            letto.reale = *static_cast<const double *>(v.constData());
        } else if (v.typeId() == QMetaType::QString) {
            letto.tipo = Letto::Testo;
            if (testo)
                letto.testo = *static_cast<const QString *>(v.constData());
        } else {
            letto.tipo = Letto::Altro;
        }
    }
    return letto;
}

bool Riga::leggiIntero(QStringView nome, qint64 &valore) const
{
    const Letto letto = leggi(nome, false);
    valore = letto.intero;
    return letto.tipo == Letto::Nullo || letto.tipo == Letto::Intero || declina();
}

bool Riga::leggiReale(QStringView nome, double &valore) const
{
    const Letto letto = leggi(nome, false);
    valore = letto.tipo == Letto::Intero ? double(letto.intero) : letto.reale;
    return letto.tipo == Letto::Nullo || letto.tipo == Letto::Intero || letto.tipo == Letto::Reale || declina();
}

bool Riga::leggiTesto(QStringView nome, QString &valore) const
{
    Letto letto = leggi(nome, true);
    if (letto.tipo == Letto::Testo) {
        valore = std::move(letto.testo);
        return true;
    }
    valore = QStringLiteral("");
    return letto.tipo == Letto::Nullo || declina();
}

bool Riga::declina() const
{
    // Found, but of another kind: value() reads it next, so the lookup
    // starts again at this column.
    --m_prossimo;
    return false;
}

void Riga::insert(const QString &nome, const QVariant &valore)
{
    tieni();
    const qsizetype i = indice(nome);
    if (i >= 0) {
        m_valori[i] = valore;
        return;
    }
    m_nomi.append(nome.isNull() ? QStringLiteral("") : nome);
    m_valori.append(valore);
}

QStringList Riga::keys() const
{
    QStringList k;
    for (const QString &n : m_nomi)
        if (!n.isNull())
            k.append(n);
    return k;
}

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

IstruzioneDB IstruzioneDB::presa(sqlite3 *db, sqlite3_stmt *stmt, MemoriaTesti *memoria)
{
    IstruzioneDB i;
    i.m_db = db;
    i.m_stmt = stmt;
    i.m_presa = true;
    i.m_memoriaEsterna = memoria;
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
      m_presa(std::exchange(altra.m_presa, false)), m_memoria(std::move(altra.m_memoria)),
      m_memoriaEsterna(std::exchange(altra.m_memoriaEsterna, nullptr)), m_nomi(std::move(altra.m_nomi)),
      m_scorta(std::move(altra.m_scorta))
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
        m_memoria = std::move(altra.m_memoria);
        m_memoriaEsterna = std::exchange(altra.m_memoriaEsterna, nullptr);
        m_scorta = std::move(altra.m_scorta);
    }
    return *this;
}

void IstruzioneDB::controlla(int rc) const
{
    if (rc != SQLITE_OK)
        throw errore(m_db, rc);
}

bool IstruzioneDB::legaAscii(int posizione, const QString &testo)
{
    // Most texts a record saves are short and plain ASCII: those are narrowed
    // on the stack (the engine copies them) instead of through a QByteArray.
    constexpr qsizetype MASSIMO = 256;
    if (testo.size() > MASSIMO)
        return false;
    std::array<char, MASSIMO> byte;
    const QChar *u = testo.constData(); // utf16() would write into a literal or a null text
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (u[i].unicode() >= 0x80)
            return false;
        byte[std::size_t(i)] = char(u[i].unicode());
    }
    controlla(sqlite3_bind_text64(m_stmt, posizione, byte.data(), sqlite3_uint64(testo.size()), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    return true;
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
    case QMetaType::QString:
        if (legaAscii(posizione, *static_cast<const QString *>(valore.constData())))
            return;
        [[fallthrough]];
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

const QStringList &IstruzioneDB::nomi() const
{
    const int n = numeroColonne();
    if (m_nomi.size() != n) {
        m_nomi.clear();
        for (int i = 0; i < n; ++i)
            m_nomi.append(nomeColonna(i));
        // The last of equal names holds the value, as a map of the row would.
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (!m_nomi.at(i).isNull() && m_nomi.at(i) == m_nomi.at(j)) {
                    m_nomi[i] = QString();
                    break;
                }
    }
    return m_nomi;
}

Riga IstruzioneDB::riga() const
{
    Riga r = rigaCorrente();
    r.tieni();
    return r;
}

Riga IstruzioneDB::rigaCorrente() const
{
    return Riga(nomi(), this);
}

QVariant IstruzioneDB::valoreRiga(int i) const
{
    Riga::Letto letto = lettoRiga(i, true);
    switch (letto.tipo) {
    case Riga::Letto::Intero:
        return QVariant(qlonglong(letto.intero));
    case Riga::Letto::Reale:
        return QVariant(letto.reale);
    case Riga::Letto::Testo:
        return QVariant(std::move(letto.testo));
    case Riga::Letto::Nullo:
        return QVariant();
    default:
        return valore(i);
    }
}

Riga::Letto IstruzioneDB::lettoRiga(int i, bool testo) const
{
    // The column's value object once, read without taking the connection's
    // lock again for its type, text and length: a connection is only ever
    // used from the thread that opened it.
    sqlite3_value *valoreSql = sqlite3_column_value(m_stmt, i);
    Riga::Letto letto;
    switch (sqlite3_value_type(valoreSql)) {
    case SQLITE_INTEGER:
        letto.tipo = Riga::Letto::Intero;
        letto.intero = sqlite3_value_int64(valoreSql);
        break;
    case SQLITE_FLOAT:
        letto.tipo = Riga::Letto::Reale;
        letto.reale = sqlite3_value_double(valoreSql);
        break;
    case SQLITE_NULL:
        letto.tipo = Riga::Letto::Nullo;
        break;
    case SQLITE_TEXT:
        letto.tipo = Riga::Letto::Testo;
        if (testo)
            letto.testo = testoCondiviso(i, reinterpret_cast<const char *>(sqlite3_value_text(valoreSql)),
                                         sqlite3_value_bytes(valoreSql));
        break;
    default:
        letto.tipo = Riga::Letto::Altro;
        break;
    }
    return letto;
}

QString IstruzioneDB::testoCondiviso(int i, const char *t, int n) const
{
    // Down a list the same few short texts come back again and again
    // (states, classes, empty fields, "0"): each is made once and shared.
    using Colonna = MemoriaTesti::Colonna;
    if (n > Colonna::LUNGHEZZA)
        return m_scorta.testo(t, n);
    std::vector<Colonna> &colonne = memoria().colonne;
    if (colonne.size() <= std::size_t(i))
        colonne.resize(std::size_t(std::max(numeroColonne(), i + 1)));
    Colonna &recenti = colonne[std::size_t(i)];
    if (recenti.cercati >= Colonna::PROVA && recenti.trovati * 8 < recenti.cercati)
        return m_scorta.testo(t, n);
    ++recenti.cercati;
    for (const Colonna::Voce &v : recenti.voci)
        if (v.lunghezza == n && (n == 0 || (v.byte[0] == t[0] && std::memcmp(v.byte.data(), t, std::size_t(n)) == 0))) {
            ++recenti.trovati;
            return v.testo;
        }
    Colonna::Voce &v = recenti.voci[std::size_t(recenti.turno)];
    recenti.turno = (recenti.turno + 1) % Colonna::VOCI;
    v.testo = QString::fromUtf8(t, n);
    v.lunghezza = n;
    if (n > 0)
        std::memcpy(v.byte.data(), t, std::size_t(n));
    return v.testo;
}

int IstruzioneDB::numeroParametri() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}
