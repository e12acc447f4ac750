// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/ResolverGenerico.h"

#include "ImpostazioniBuild.h"
#include "common/Cartelle.h"
#include "common/DefinizioniCommon.h"
#include "common/Log.h"
#include "common/OperazioniPianificate.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "database/AggiornamentoGenerico.h"
#include "database/ErroreDB.h"
#include "database/FileDatabase.h"
#include "database/GeneratoreChiavi.h"
#include "eccezioni/GestoreEccezioni.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
// Used for the old key alone, when the caller gives no salt.
const QString SALT_DEFAULT = QString::fromLatin1(ImpostazioniBuild::SALT_DEFAULT);
} // namespace

ResolverGenerico::ResolverGenerico() = default;

ResolverGenerico::~ResolverGenerico() = default;

ResolverGenerico &ResolverGenerico::getInstance()
{
    return Singleton<ResolverGenerico>::get();
}

void ResolverGenerico::setInstance(std::unique_ptr<ResolverGenerico> resolver)
{
    Singleton<ResolverGenerico>::set(std::move(resolver));
}

// The key in use is a static that outlives the resolver; left in place, it would answer for the
// database of the test before.
void ResolverGenerico::resetPerTest()
{
    Singleton<ResolverGenerico>::elimina();
    chiaveUtilizzata().clear();
}

// One key for the whole process, shared by all resolvers. Callers write through the reference, and
// closing the database does not clear it.
QByteArray &ResolverGenerico::chiaveUtilizzata()
{
    static QByteArray chiave;
    return chiave;
}

// ---- Opening and closing

void ResolverGenerico::inizializzaInterno(const QString &password, const QString &sale)
{
    // No password gives an empty key, which the longer form does not store: it opens with the key
    // it already has.
    inizializzaInterno(password, sale, password.isEmpty() ? QByteArray() : GeneratoreChiavi::chiave(password));
}

// Tries the current key first, then the one derived the old way, and re-encrypts a file that opens
// only with the latter. The connection becomes ours after that, and the schema and after-open work
// run on it.
void ResolverGenerico::inizializzaInterno(const QString &password, const QString &sale, const QByteArray &chiaveCorrente)
{
    // A new connection every time; an earlier one is closed, not reused.
    chiudiDatabase();

    const QString file = getFileDatabase();
    qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: cartella ") + getCartellaDatabase();
    // Must come before the open, which creates an empty file when there is none: copiaBundle()
    // would then find the place taken and copy nothing.
    if (QFileInfo(file).isFile())
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: dimensione ") + QString::number(QFileInfo(file).size());
    else
        copiaBundle();

    // Without a password the keys of an earlier open stay, so the same resolver can open its file
    // again. On a first open the key is simply empty.
    if (!password.isEmpty()) {
        m_chiaveCorrente = chiaveCorrente;
        m_chiaveVecchia.clear(); // derived only when the current key does not open the file
    }

    // Local until an open succeeds: after a failure m_connessione is still null and
    // getConnection() refuses.
    std::unique_ptr<ConnessioneDB> connessione;
    try {
        connessione = apriConChiave(file, m_chiaveCorrente);
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: apertura archivio in modo portabile");
    } catch (const ErroreDB &primo) {
        try {
            // There is no old key to derive without a password. The throw lands in the handler
            // just below, which chooses the error to report.
            if (password.isEmpty())
                throw primo;
            m_chiaveVecchia = GeneratoreChiavi::chiaveVecchia(password, sale.isEmpty() ? SALT_DEFAULT : sale);
            connessione = apriConChiave(file, m_chiaveVecchia);
            // Converted at once, so that the next open succeeds with the first key and never comes
            // this way.
            connessione->ricifra(m_chiaveCorrente);
            qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: trovato archivio cifrato da convertire in modo portabile!");
        } catch (const std::exception &) {
            // The first error is the one reported, whatever the second attempt met. SQLITE_NOTADB
            // is the engine's answer when the key does not decrypt the file, hence the
            // wrong-password message; other codes go on unchanged.
            if (primo.getCodicePrimario() == SQLITE_NOTADB)
                throw EccezioneUtente(PASSWORD_ERRATA);
            throw primo;
        }
    }

    // Connection and flag are set before the work below, so that code calling getConnection() from
    // there already gets the new database.
    m_connessione = std::move(connessione);
    m_connessioneAperta = true;
    m_transazioneAperta = false;
    // A failure of the schema or of the after-open work leaves no half-open
    // database behind: it is closed before the error goes on.
    try {
        // The schema comes first: the after-open work may count on the tables.
        controllaTabelleInTransazione();
        OperazioniPianificate::getInstance().dopoAperturaDatabase();
    } catch (...) {
        chiudiDatabase();
        throw;
    }
}

void ResolverGenerico::controllaTabelleInTransazione()
{
    // The missing tables and the version row are made together or not at
    // all: a kill halfway must not leave tables without their version, nor
    // a version that does not describe the tables.
    ConnessioneDB &connessione = *m_connessione;
    connessione.esegui(QStringLiteral("BEGIN"));
    try {
        controllaTabelle(connessione);
        connessione.esegui(QStringLiteral("COMMIT"));
    } catch (...) {
        // SQLite ends the transaction by itself on some errors, such as a full disk. Autocommit is
        // then on again, and a ROLLBACK would fail for want of a transaction.
        if (!connessione.isAutocommit())
            GestoreEccezioni::proteggi([&] { connessione.esegui(QStringLiteral("ROLLBACK")); });
        throw;
    }
}

std::unique_ptr<ConnessioneDB> ResolverGenerico::apriConChiave(const QString &file, const QByteArray &chiave)
{
    // Created by us, readable by the user only; the engine's journals take
    // the same permissions.
    FileDatabase::creaVuotoPrivato(file);
    auto connessione = ConnessioneDB::apriConChiave(file, chiave);
    // Run on every open. An ErroreDB from here, as from the open above, sends inizializzaInterno()
    // on to the old key.
    connessione->esegui(QStringLiteral("PRAGMA auto_vacuum = NONE"));
    return connessione;
}

// The reference lasts until the next close or open, both of which destroy the connection: ask for
// it again rather than keep it.
ConnessioneDB &ResolverGenerico::getConnection()
{
    if (!m_connessioneAperta || !m_connessione)
        throw EccezioneUtente(NON_INIZIALIZZATO);
    return *m_connessione;
}

void ResolverGenerico::chiudiDatabase()
{
    // Harmless when nothing is open. The keys stay in place on purpose of use: getChiaveNota()
    // still needs them for the copies made after closing.
    m_connessione.reset();
    m_connessioneAperta = false;
    // Whatever was open on the engine's side ended with the connection.
    m_transazioneAperta = false;
}

// ---- Keys and passwords

bool ResolverGenerico::isPasswordValida(const QString &password)
{
    return GeneratoreChiavi::isPasswordForte(password);
}

// The second argument is ignored. The database must be open, otherwise getConnection() throws
// before anything has changed.
void ResolverGenerico::ricifraDatabase(const QString &password, const QString &)
{
    // Pending work is committed first. A failure is only logged and the re-encryption goes ahead;
    // an error of its own does reach the caller.
    try {
        commitTransazione();
    } catch (const std::exception &e) {
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: commit prima della ricifratura non riuscito: ")
                                              + EccezioneUtente::da(e).getMessage();
    }
    ConnessioneDB &connessione = getConnection();
    const QByteArray chiave = GeneratoreChiavi::chiave(password);
    // Before the keys and the preference are touched: if it throws, they still describe the file
    // as it was.
    connessione.ricifra(chiave);
    m_chiaveCorrente = chiave;
    Preferenze::setPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, true);
    chiaveUtilizzata() = chiave;
}

// Answers from the preference, without looking at the file; false when it was never written.
bool ResolverGenerico::isDatabaseCifrato()
{
    return Preferenze::getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, false);
}

// ---- Files

QString ResolverGenerico::getCartellaDatabase() const
{
    return Cartelle::getCartellaDati();
}

QString ResolverGenerico::getCartellaApplicazione() const
{
    return Cartelle::getCartellaInstallazione();
}

QString ResolverGenerico::getFileDatabase() const
{
    // The name comes from the installed resolver, not from this object. With folder "/dati" and
    // the product's resolver the result is "/dati/orvan.sqlite"; with a plain one installed,
    // getNomeDatabase() throws.
    return getCartellaDatabase() + QLatin1Char('/') + getInstance().getNomeDatabase();
}

QString ResolverGenerico::getFileOld() const
{
    // Beside the database, with the suffix added to the full name: "orvan.sqlite.old".
    return getFileDatabase() + QStringLiteral(".old");
}

bool ResolverGenerico::isDataBaseEsistente() const
{
    return QFileInfo(getFileDatabase()).isFile();
}

bool ResolverGenerico::isOldEsistente() const
{
    return QFileInfo(getFileOld()).isFile();
}

void ResolverGenerico::copiaBundle()
{
    GestoreEccezioni::proteggi([this] {
        // The copy is a matter of one time only: a database deleted later is made anew and empty,
        // not from the bundle.
        if (Preferenze::getPreferenzaBoolean(DefinizioniCommon::BUNDLECOPIATO, false))
            return;
        const QString cartella = getCartellaApplicazione() + QStringLiteral("/bundle");
        if (!QFileInfo(cartella).isDir())
            return;
        // Marked before the copy, so a copy that fails or is not needed is not tried again. An
        // installation without the bundle folder returned above and stays unmarked.
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::BUNDLECOPIATO, true);
        const QString origine = cartella + QLatin1Char('/') + getNomeDatabase();
        const QString destinazione = getFileDatabase();
        // A database already in place is never overwritten; the copy below is told the same.
        if (!QFileInfo(origine).isFile() || QFileInfo::exists(destinazione))
            return;
        if (!FileDatabase::copia(origine, destinazione, FileDatabase::Sostituzione::No))
            qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: copia del database iniziale non riuscita");
        else
            qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: copiato il database iniziale");
    });
}

// From the nearest to the most general: the key of this resolver, the one last used in the
// process, the default one. It works with the database closed.
QByteArray ResolverGenerico::getChiaveNota() const
{
    if (!m_chiaveCorrente.isEmpty())
        return m_chiaveCorrente;
    if (!chiaveUtilizzata().isEmpty())
        return chiaveUtilizzata();
    return getChiavePredefinita();
}

bool ResolverGenerico::copiaCoerente(const QString &origine, const QString &destinazione, FileDatabase::Sostituzione sostituzione)
{
    // A hot journal holds the pages of a write cut short. The main file copied without undoing it
    // could be half written, so when the journal cannot be undone no copy is made.
    if (FileDatabase::isGiornaleCaldo(origine) && !FileDatabase::annullaGiornale(origine, getChiaveNota())) {
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: copia rinviata, giornale da annullare in ") + origine;
        return false;
    }
    return FileDatabase::copia(origine, destinazione, sostituzione);
}

bool ResolverGenerico::creaFileOld()
{
    // Closed so that our connection cannot write during the copy. It stays closed whatever the
    // outcome, and the caller must open it again.
    chiudiDatabase();
    if (!copiaCoerente(getFileDatabase(), getFileOld(), FileDatabase::Sostituzione::Si))
        return false;
    return isOldEsistente();
}

bool ResolverGenerico::ripristinaOld()
{
    // Checked before closing: without an old file the current database stays open and untouched.
    // The old file is copied, not moved, so it can be restored again.
    if (!isOldEsistente())
        return false;
    chiudiDatabase();
    return copiaCoerente(getFileOld(), getFileDatabase(), FileDatabase::Sostituzione::Si);
}

bool ResolverGenerico::eliminaDatabase()
{
    // An open file cannot be removed on Windows.
    chiudiDatabase();
    QFile file(getFileDatabase());
    // A file that does not exist counts as a failure too, because QFile::remove() returns false
    // for it.
    if (!file.remove()) {
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: eliminazione non riuscita: ") + file.errorString();
        return false;
    }
    return true;
}

std::unique_ptr<ConnessioneDB> ResolverGenerico::getConnectionEsterna(const QString &percorso) const
{
    // Only a plain relative name below the reference tables: no way up, no
    // absolute path, whatever the files on disk are.
    const QStringList parti = percorso.split(QLatin1Char('/'));
    // At least two parts are needed, the first being the tables folder: "x.sqlite" alone is
    // refused, and so is a path ending in "/", whose last part is empty.
    if (percorso.isEmpty() || QDir::isAbsolutePath(percorso) || parti.contains(QStringLiteral(".."))
        || parti.size() < 2 || parti.first() != CARTELLA_TABELLE || parti.last().isEmpty() || parti.last() == QStringLiteral("."))
        throw EccezioneUtente(ESTERNO_NON_VALIDO);
    const QString file = getCartellaApplicazione() + QLatin1Char('/') + percorso;
    const QFileInfo info(file);
    if (!info.isFile())
        throw EccezioneUtente(ESTERNO_NON_ESISTENTE);
    qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE ESTERNO ") + percorso + QStringLiteral(" di dimensione ")
                                          + QString::number(info.size());
    // Opened read-only and without a key. The caller owns this connection, which is separate from
    // ours and is not closed with it.
    return ConnessioneDB::apri(file, ConnessioneDB::Modo::SolaLettura);
}

// ---- Product hooks of the plain resolver

QString ResolverGenerico::getNomeDatabase() const
{
    throw EccezioneUtente(QStringLiteral("getNomeDatabase non implementato"));
}

QString ResolverGenerico::getQueryCompleta(int, const QString &) const
{
    throw EccezioneUtente(QStringLiteral("getQueryCompleta non implementato"));
}

QString ResolverGenerico::getQueryRicerca(int, const QString &) const
{
    // Empty text instead of an error, unlike getQueryCompleta(): a product without searches need
    // not override this.
    return QString();
}

QString ResolverGenerico::getQueryRicercaDate(int) const
{
    return QString();
}

QString ResolverGenerico::getTabella(int) const
{
    return QString();
}

std::shared_ptr<DBObject> ResolverGenerico::getNuovoOggetto(int) const
{
    throw EccezioneUtente(QStringLiteral("Metodo Resolver.getNuovoOggetto non sovrascritto"));
}

std::function<std::shared_ptr<DBObject>()> ResolverGenerico::getFabbrica(int tipo) const
{
    // The call is virtual, so overriding getNuovoOggetto() is enough to get a working factory. The
    // function holds this and must not outlive the resolver.
    return [this, tipo] { return getNuovoOggetto(tipo); };
}

std::shared_ptr<DBObject> ResolverGenerico::getNuovoDBObject(int) const
{
    throw EccezioneUtente(QStringLiteral("getNuovoDBObject non implementato in Resolver"));
}
