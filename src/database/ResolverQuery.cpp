// SPDX-License-Identifier: LicenseRef-Proprietary
// The query side of the resolver: statements, counts, records, lists, child
// lists and the one transaction of the connection.
#include "database/ResolverGenerico.h"

#include "M.h"
#include "common/Log.h"
#include "database/ErroreDB.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

namespace {
// Table and column names are spliced into statement texts; they come from our
// own constants, and this keeps anything else out.
const QString &nomeSql(const QString &nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!valido.match(nome).hasMatch())
        throw EccezioneUtente(QStringLiteral("Nome di tabella o colonna non valido: ") + nome);
    // Returns the caller's own reference, so a temporary name, such as the result of getTabella,
    // lasts only until the end of the expression that builds the SQL text.
    return nome;
}

// Steps the statement to its end and makes one record per row. Values must be bound before the
// call. The factory is asked for at the first row, so an empty result never calls getFabbrica.
ListaOggetti leggiLista(ResolverGenerico &resolver, IstruzioneDB &istruzione, int tipo)
{
    ListaOggetti lista;
    std::function<std::shared_ptr<DBObject>()> nuovo; // looked up at the first row
    // One row for them all: it reads whichever row the statement is on, and
    // each record reads its values straight from there.
    const Riga riga = istruzione.rigaCorrente();
    while (istruzione.passo()) {
        if (!nuovo)
            nuovo = resolver.getFabbrica(tipo);
        std::shared_ptr<DBObject> oggetto = nuovo();
        oggetto->getFromRS(riga);
        lista.append(std::move(oggetto));
    }
    return lista;
}
} // namespace

// ---- Statements and counts

quint32 ResolverGenerico::eseguiQueryUpdate(const QString &sql, const QVariantList &valori)
{
    return getConnection().esegui(sql, valori);
}

// Reads only the first column, as text. Invalid and empty values are dropped, so the list can be
// shorter than the number of rows and its positions don't match row numbers.
QStringList ResolverGenerico::getValoriCampoQuery(const QString &sql, const QVariantList &valori)
{
    IstruzioneDB istruzione = getConnection().preparaRiusabile(sql);
    istruzione.legaTutti(valori);
    QStringList valoriLetti;
    while (istruzione.passo()) {
        const QVariant v = istruzione.valore(0);
        if (!v.isValid())
            continue;
        const QString testo = v.toString();
        if (!testo.isEmpty())
            valoriLetti.append(testo);
    }
    return valoriLetti;
}

quint32 ResolverGenerico::getNumeroOggetti(const QString &tabella)
{
    IstruzioneDB istruzione =
        getConnection().prepara(QStringLiteral("SELECT COUNT(*) AS numero FROM ") + nomeSql(tabella));
    if (!istruzione.passo())
        return 0;
    return quint32(istruzione.valore(0).toULongLong());
}

QString ResolverGenerico::generaID()
{
    const double frazione = QRandomGenerator::global()->generateDouble();
    return QString::number(quint64(std::floor(frazione * 4294967295.0)));
}

QString ResolverGenerico::inserisciConIdNuovo(const QString &sql, const QString &id, const std::function<QVariantList()> &campi)
{
    ConnessioneDB &connessione = getConnection();
    // Kept prepared: a sync inserts thousands of records with the same text.
    IstruzioneDB istruzione = connessione.preparaRiusabile(sql);
    QString tentativo = id;
    // Counting starts at 1 and a duplicate on the 20th try is thrown on, so at most 20 inserts
    // run, with at most 19 newly drawn ids.
    for (int volta = 1;; ++volta) {
        // A failed try leaves the statement already stepped, and SQLite refuses new bindings until
        // it is reset.
        istruzione.azzera();
        istruzione.lega(1, tentativo);
        const QVariantList valori = campi ? campi() : QVariantList();
        // Parameter 1 is the id, so the first value of campi goes to parameter 2, and the SQL text
        // must list its columns in that order.
        for (int i = 0; i < valori.size(); ++i)
            istruzione.lega(i + 2, valori.at(i));
        try {
            istruzione.esegui();
            return tentativo;
        } catch (const ErroreDB &e) {
            // Only a taken id is drawn again; any other constraint is the caller's.
            if (e.getCodice() != SQLITE_CONSTRAINT_PRIMARYKEY || volta >= TENTATIVI_ID_DUPLICATO)
                throw;
            qCDebug(logDatabase).noquote() << QStringLiteral("ID DUPLICATO!!!!");
            // From here the id differs from the one passed in, so callers must go on with the
            // returned id.
            tentativo = generaID();
        }
    }
}

// ---- Records

std::shared_ptr<DBObject> ResolverGenerico::getOggetto(const QString &id, int tipo)
{
    // A null id and "0" both stand for no record, and are answered without a query.
    if (id.isNull() || id == QStringLiteral("0"))
        return nullptr;
    IstruzioneDB istruzione =
        getConnection().prepara(QStringLiteral("SELECT * FROM ") + nomeSql(getTabella(tipo)) + QStringLiteral(" WHERE id = ?"));
    istruzione.lega(1, id);
    if (!istruzione.passo())
        return nullptr;
    return getFromRS(istruzione.rigaCorrente(), nullptr, tipo);
}

// Fills the object passed in, or a new one from getNuovoOggetto when it is null, and returns that
// same object. The row must still be the statement's current one.
std::shared_ptr<DBObject> ResolverGenerico::getFromRS(const Riga &riga, std::shared_ptr<DBObject> oggetto, int tipo)
{
    if (!oggetto)
        oggetto = getNuovoOggetto(tipo);
    oggetto->getFromRS(riga);
    return oggetto;
}

// ---- Lists

ListaOggetti ResolverGenerico::getListaQuerySync(const QString &sql, int tipo, ConnessioneDB *connessione,
                                                 const QVariantList &valori)
{
    // Another connection changes only where the rows come from; the records are still made by this
    // resolver's factory.
    ConnessioneDB &c = connessione ? *connessione : getConnection();
    IstruzioneDB istruzione = c.preparaRiusabile(sql);
    istruzione.legaTutti(valori);
    return leggiLista(*this, istruzione, tipo);
}

ListaOggetti ResolverGenerico::getListaCompletaSync(int tipo, const QString &ordine)
{
    const QString sql = getQueryCompleta(tipo, ordine);
    qCDebug(logDatabase).noquote() << sql;
    return getListaQuerySync(sql, tipo);
}

ListaOggetti ResolverGenerico::getListaModificatiDopo(int tipo, double ms)
{
    // The comparison is strict: a record whose ts equals ms is left out.
    const QString sql = QStringLiteral("SELECT * FROM ") + nomeSql(getTabella(tipo)) + QStringLiteral(" WHERE ts > ?");
    return getListaQuerySync(sql, tipo, nullptr, {ms});
}

QDateTime ResolverGenerico::inizioGiorno(const QDateTime &d)
{
    // Asks for the start of the day rather than building 00:00, because in some time zones a clock
    // change skips midnight.
    return d.toLocalTime().date().startOfDay();
}

QDateTime ResolverGenerico::fineGiorno(const QDateTime &d)
{
    return QDateTime(d.toLocalTime().date(), QTime(23, 59, 59, 999));
}

// Both days count in full, whatever their time of day: from 5 March 14:30 to 5 March 09:00
// searches 5 March from its start to 23:59:59.999. The product's query must take the start as its
// first parameter and the end as its second, in milliseconds since the epoch.
ListaOggetti ResolverGenerico::getListaDate(int tipo, const QDateTime &da, const QDateTime &a)
{
    const QString sql = getQueryRicercaDate(tipo);
    if (sql.isEmpty())
        throw EccezioneUtente(QStringLiteral("Ricerca fra date non supportata per il tipo ") + QString::number(tipo));
    if (!da.isValid() || !a.isValid())
        throw EccezioneUtente(M::m(M::DATA_NULLA));
    return getListaQuerySync(sql, tipo, nullptr,
                             {inizioGiorno(da).toMSecsSinceEpoch(), fineGiorno(a).toMSecsSinceEpoch()});
}

ListaOggetti ResolverGenerico::getListaRicerca(int tipo, const QString &testo, bool contiene, const QString &sql,
                                               const QString &ordine)
{
    // With "ros" the pattern is "%ros%" when contiene is set, else "ros%", which finds only values
    // that begin with the text.
    const QString modello = (contiene ? QStringLiteral("%") : QString()) + testo + QStringLiteral("%");
    // A query given by the caller wins, and ordine is then ignored. Either query must name its
    // parameter @ricerca, as it is bound by name below.
    const QString query = sql.isEmpty() ? getQueryRicerca(tipo, ordine) : sql;
    if (query.isEmpty())
        throw EccezioneUtente(QStringLiteral("Ricerca testuale non supportata per il tipo ") + QString::number(tipo));
    IstruzioneDB istruzione = getConnection().prepara(query);
    istruzione.lega(QStringLiteral("@ricerca"), modello);
    return leggiLista(*this, istruzione, tipo);
}

// Returns a list of the full size at once, with null entries that are filled in later through the
// shared pointer. With 250 rows and a step of 100, entries 0 to 99 are loaded here and the other
// 150 stay null until differitaPing asks for more. One deferred list is tracked at a time: a new
// call stops the loading of the previous one.
std::shared_ptr<ListaOggetti> ResolverGenerico::getListaDifferita(const QString &sql, int tipo, int passo)
{
    m_queryDifferita = sql;
    m_queryDifferitaTipo = tipo;
    m_queryDifferitaStep = passo;
    m_queryDifferitaCaricati = 0;
    const QStringList conteggio = getValoriCampoQuery(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QLatin1Char(')'));
    const int righe = conteggio.size() == 1 ? conteggio.first().toInt() : 0;
    m_queryDifferitaLista = std::make_shared<ListaOggetti>(qMax(righe, 0), nullptr);
    differitaPrecarica();
    return m_queryDifferitaLista;
}

void ResolverGenerico::differitaPrecarica()
{
    if (!m_queryDifferitaLista)
        return;
    // The text is extended at its end, so the deferred query can't carry a LIMIT of its own. It
    // also needs a stable order, or rows could repeat or go missing between steps.
    IstruzioneDB istruzione =
        getConnection().prepara(m_queryDifferita + QStringLiteral(" LIMIT ? OFFSET ?"));
    istruzione.lega(1, m_queryDifferitaStep);
    // The number of loaded entries is also the offset of the next row: after 100 entries, a step
    // of 100 reads rows 100 to 199.
    istruzione.lega(2, m_queryDifferitaCaricati);
    ListaOggetti &lista = *m_queryDifferitaLista;
    // The size was fixed by the first count, so rows added since then must not be written past the
    // end of the list.
    while (m_queryDifferitaCaricati < lista.size() && istruzione.passo()) {
        lista[m_queryDifferitaCaricati] = getFromRS(istruzione.rigaCorrente(), nullptr, m_queryDifferitaTipo);
        ++m_queryDifferitaCaricati;
    }
    qCDebug(logDatabase).noquote() << QStringLiteral("DIFF: caricati ") + QString::number(m_queryDifferitaCaricati)
                                          + QStringLiteral(" elementi");
}

void ResolverGenerico::differitaPing(int indice)
{
    if (!m_queryDifferitaLista || m_queryDifferitaCaricati >= m_queryDifferitaLista->size())
        return;
    // Loads one more step when fewer than half a step of entries lie ahead of the index. With 100
    // loaded and a step of 100, index 50 leaves 50 and does nothing, while index 51 leaves 49 and
    // loads.
    if (double(m_queryDifferitaCaricati - indice) < double(m_queryDifferitaStep) / 2.0)
        differitaPrecarica();
}

// ---- Child lists

void ResolverGenerico::salvaSottolista(const DBObject &genitore, const ListaOggetti *lista, const QString &tabellaFiglio,
                                       int tipoFiglio)
{
    if (!lista)
        return;
    // This sample object is never stored; it only tells which column of the child table holds the
    // parent's id.
    const auto campione = getNuovoDBObject(tipoFiglio);
    const auto *figlio = dynamic_cast<const OggettoFiglio *>(campione.get());
    if (!figlio)
        throw EccezioneUtente(QStringLiteral("Oggetto non supportato in Resolver.getNuovoDBObject"));
    const QString campo = figlio->getCampoGenitore();

    // Every stored child starts as a candidate for deletion, and the loop strikes out those still
    // listed. With 1, 2 and 3 stored and only 2 listed, 1 and 3 are deleted. An empty list
    // therefore deletes all the children, unlike a null one.
    QStringList memorizzati =
        getValoriCampoQuery(QStringLiteral("SELECT id FROM ") + nomeSql(tabellaFiglio) + QStringLiteral(" WHERE ")
                                + nomeSql(campo) + QStringLiteral(" = ?"),
                            {genitore.getId()});
    for (const auto &oggetto : *lista) {
        if (!oggetto)
            continue;
        // The parent is set before salva, so the child already has it when it is stored.
        if (auto *f = dynamic_cast<OggettoFiglio *>(oggetto.get()))
            f->setGenitore(genitore);
        if (oggetto->getId() != QStringLiteral("0"))
            memorizzati.removeOne(oggetto->getId());
        oggetto->salva();
    }
    for (const QString &id : std::as_const(memorizzati)) {
        // Each leftover child is loaded first, so that it is deleted through its own elimina
        // rather than by a plain DELETE.
        if (auto vecchio = getOggetto(id, tipoFiglio))
            vecchio->elimina();
    }
}

// ---- Transactions

bool ResolverGenerico::isTransazioneAperta() const
{
    // The engine has the last word: a commit that failed, or a statement that
    // rolled back by itself, may have ended the transaction behind our back.
    return m_transazioneAperta && m_connessione && !m_connessione->isAutocommit();
}

// Returns true only to the caller that opened the transaction. False means one was already open,
// and ending it belongs to whoever began it.
bool ResolverGenerico::beginTransaction()
{
    ConnessioneDB &connessione = getConnection();
    if (isTransazioneAperta())
        return false;
    // Clears a flag left over from a transaction the engine has ended, so it stays false if BEGIN
    // throws.
    m_transazioneAperta = false;
    connessione.esegui(QStringLiteral("BEGIN"));
    m_transazioneAperta = true;
    return true;
}

void ResolverGenerico::commitTransazione()
{
    if (!m_transazioneAperta)
        return;
    // The engine has already ended the transaction, and a COMMIT now would be an error, so only
    // the flag is cleared.
    if (!isTransazioneAperta()) {
        m_transazioneAperta = false;
        return;
    }
    // If COMMIT throws, the flag stays set, so rollbackTransazione can still end a transaction the
    // engine has kept open.
    m_connessione->esegui(QStringLiteral("COMMIT"));
    m_transazioneAperta = false;
}

void ResolverGenerico::rollbackTransazione()
{
    if (!m_transazioneAperta)
        return;
    // SQLite rolls back by itself after some errors, and a second ROLLBACK would fail.
    if (!isTransazioneAperta()) {
        m_transazioneAperta = false;
        return;
    }
    m_connessione->esegui(QStringLiteral("ROLLBACK"));
    m_transazioneAperta = false;
}
