// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/ConnessioneDB.h"
#include "database/FileDatabase.h"
#include "listeners/RiferimentoListener.h"
#include "objects/DBObject.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

// The one database connection of the app and every query on it. This generic
// part knows none of the product's tables: the product's Resolver supplies
// the file name, the queries and the record factory through the hooks.
class ResolverGenerico
{
public:
    static inline const QString NON_INIZIALIZZATO = QStringLiteral("Resolver non è stato inizializzato");
    static inline const QString PASSWORD_ERRATA =
        QStringLiteral("Errore di apertura database, probabilmente la password di cifratura non è valida");
    static inline const QString ESTERNO_NON_ESISTENTE = QStringLiteral("Database esterno non esistente");
    static inline const QString ESTERNO_NON_VALIDO =
        QStringLiteral("Nome del database esterno non valido: deve indicare un file della cartella delle tabelle");
    // The folder of the install folder that holds the read-only reference tables.
    static inline const QString CARTELLA_TABELLE = QStringLiteral("tabelle");
    static constexpr int TENTATIVI_ID_DUPLICATO = 20;

    ResolverGenerico();
    virtual ~ResolverGenerico();
    ResolverGenerico(const ResolverGenerico &) = delete;
    ResolverGenerico &operator=(const ResolverGenerico &) = delete;

    static ResolverGenerico &getInstance();
    static void setInstance(std::unique_ptr<ResolverGenerico> resolver);
    // Drops the installed resolver (closing its database) and every class-wide state.
    static void resetPerTest();

    void setListener(ProgressListener *listener) { m_listener = listener; }

    // ---- Opening and closing
    // The generic open: keys from the password (the salt only for the older
    // key), open or convert, table check, after-open hooks.
    void inizializzaInterno(const QString &password, const QString &sale);
    [[nodiscard]] bool isInizializzato() const { return m_connessioneAperta; }
    ConnessioneDB &getConnection();
    void chiudiDatabase();

    // ---- Keys and passwords
    static bool isPasswordValida(const QString &password);
    // Re-keys the open database with the current key of the new password.
    void ricifraDatabase(const QString &password, const QString &sale);
    static bool isDatabaseCifrato();

    // ---- Files
    [[nodiscard]] QString getCartellaDatabase() const;
    [[nodiscard]] QString getCartellaApplicazione() const;
    [[nodiscard]] QString getFileDatabase() const;
    [[nodiscard]] QString getFileOld() const;
    [[nodiscard]] bool isDataBaseEsistente() const;
    [[nodiscard]] bool isOldEsistente() const;
    // Copies a database file as a consistent database: a journal a killed
    // run left beside it is rolled back first (with the key known best); when
    // that cannot be done, nothing is copied (false). As FileDatabase::copia otherwise.
    bool copiaCoerente(const QString &origine, const QString &destinazione, FileDatabase::Sostituzione sostituzione);
    bool creaFileOld();
    bool ripristinaOld();
    virtual bool eliminaDatabase();
    // A new read-only connection, without key, to a file of the install
    // folder's reference tables, named from the install folder
    // ("tabelle/x.sqlite"); a name that leads anywhere else is refused.
    [[nodiscard]] std::unique_ptr<ConnessioneDB> getConnectionEsterna(const QString &percorso) const;

    // ---- Product hooks
    [[nodiscard]] virtual QString getNomeDatabase() const;
    [[nodiscard]] virtual QString getQueryCompleta(int tipo, const QString &ordine) const;
    [[nodiscard]] virtual QString getQueryRicerca(int tipo, const QString &ordine) const;
    [[nodiscard]] virtual QString getQueryRicercaDate(int tipo) const;
    [[nodiscard]] virtual QString getTabella(int tipo) const;
    [[nodiscard]] virtual std::shared_ptr<DBObject> getNuovoOggetto(int tipo) const;
    // What makes the records of a list, looked up once for all its rows;
    // each call gives what getNuovoOggetto gives.
    [[nodiscard]] virtual std::function<std::shared_ptr<DBObject>()> getFabbrica(int tipo) const;
    virtual std::shared_ptr<DBObject> getOggetto(const QString &id, int tipo);
    [[nodiscard]] virtual bool isRegistraModifiche() const { return false; }
    // The key of the product's default password (none for the plain resolver).
    [[nodiscard]] virtual QByteArray getChiavePredefinita() const { return {}; }

    // ---- Schema
    // Makes what is missing of the schema; the open runs it in one transaction.
    virtual void controllaTabelle(ConnessioneDB &connessione);
    // The version table with its one row, when it is missing.
    static void creaTabellaVersioni(ConnessioneDB &connessione, int versione);
    static bool isTabellaEsistente(ConnessioneDB &connessione, const QString &tabella);
    static bool isIndiceEsistente(ConnessioneDB &connessione, const QString &indice);
    static void creaTabella(ConnessioneDB &connessione, const QString &tabella, const QString &testoCreazione);

    // ---- Statements and counts
    // Runs one statement; values, when any, are bound to its positional
    // parameters in order. Returns the rows changed.
    quint32 eseguiQueryUpdate(const QString &sql, const QVariantList &valori = {});
    QStringList getValoriCampoQuery(const QString &sql, const QVariantList &valori = {});
    quint32 getNumeroOggetti(const QString &tabella);
    [[nodiscard]] virtual QString generaID();
    // Inserts a new row whose first positional parameter is its id. On a
    // duplicate primary key a new id (generaID) is drawn and the insert runs
    // again with values bound anew, at most TENTATIVI_ID_DUPLICATO times; any
    // other failure is thrown at once. Returns the id stored.
    QString inserisciConIdNuovo(const QString &sql, const QString &id, const std::function<QVariantList()> &campi);

    // ---- Records and lists
    std::shared_ptr<DBObject> getFromRS(const Riga &riga, std::shared_ptr<DBObject> oggetto, int tipo);
    ListaOggetti getListaQuerySync(const QString &sql, int tipo, ConnessioneDB *connessione = nullptr,
                                   const QVariantList &valori = {});
    ListaOggetti getListaCompletaSync(int tipo, const QString &ordine = QString());
    ListaOggetti getListaModificatiDopo(int tipo, double ms);
    ListaOggetti getListaDate(int tipo, const QDateTime &da, const QDateTime &a);
    ListaOggetti getListaRicerca(int tipo, const QString &testo, bool contiene, const QString &sql = QString(),
                                 const QString &ordine = QString());
    std::shared_ptr<ListaOggetti> getListaDifferita(const QString &sql, int tipo, int passo);
    void differitaPing(int indice);
    void differitaPrecarica();

    // Stores the parent's children: listed ones saved, stored ones no longer
    // listed deleted. No list (nullptr) leaves the stored children alone.
    void salvaSottolista(const DBObject &genitore, const ListaOggetti *lista, const QString &tabellaFiglio, int tipoFiglio);

    // ---- Transactions
    bool beginTransaction();
    void commitTransazione();
    void rollbackTransazione();
    [[nodiscard]] bool isTransazioneAperta() const;

    // Bounds of the day in local time, as the date lists use them.
    static QDateTime inizioGiorno(const QDateTime &d);
    static QDateTime fineGiorno(const QDateTime &d);

protected:
    [[nodiscard]] virtual std::shared_ptr<DBObject> getNuovoDBObject(int tipo) const;
    // The open with the current key already derived (the product derives it
    // once to remember the password in use).
    void inizializzaInterno(const QString &password, const QString &sale, const QByteArray &chiaveCorrente);

    // The current key of the password in use (last open or re-key): kept
    // instead of the password itself, class-wide like the password it stands for.
    static QByteArray &chiaveUtilizzata();

    RiferimentoListener m_listener;

private:
    std::unique_ptr<ConnessioneDB> apriConChiave(const QString &file, const QByteArray &chiave);
    void controllaTabelleInTransazione();
    // The key the file is most likely keyed with: the one of the last open,
    // else the one in use, else the default password's.
    [[nodiscard]] QByteArray getChiaveNota() const;
    void copiaBundle();

    std::unique_ptr<ConnessioneDB> m_connessione;
    bool m_connessioneAperta = false;
    bool m_transazioneAperta = false;
    QByteArray m_chiaveVecchia;
    QByteArray m_chiaveCorrente;

    QString m_queryDifferita;
    int m_queryDifferitaStep = 0;
    int m_queryDifferitaCaricati = 0;
    std::shared_ptr<ListaOggetti> m_queryDifferitaLista;
    int m_queryDifferitaTipo = DefinizioniCommon::UNDEFINED;
};
