// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QHash>
#include <QString>
#include <memory>

// The message table. Each Italian text is its own key; a translating table
// would fill the map in inizializza().
class M
{
public:
    // Tables are owned and destroyed through std::unique_ptr<M>, so a derived table needs this to
    // have its own members released.
    virtual ~M() = default;

    static M &getInstance();
    // Takes ownership of the table that later lookups will use. m() asks for the instance at each
    // call, so a new table takes effect from the next lookup; a QString fetched earlier keeps its
    // old text.
    static void setInstance(std::unique_ptr<M> tabella);
    // Drops the shared table, so that one installed by a test does not answer the lookups of the
    // next.
    static void resetPerTest();

    // Shorthand for getMessaggio() on the shared table. A derived table takes effect here only
    // once it has been handed to setInstance().
    static QString m(const QString &chiave);
    // Gives the text stored for the key, or the key itself if there is no entry or the entry is
    // empty, so the result is empty only for an empty key. The map is filled at the first lookup
    // and not in the constructor, where a virtual call would reach M's own inizializza() and not
    // the derived one. The fallback is logged when the shared table's language is not Italian.
    QString getMessaggio(const QString &chiave);

    static inline const QString IT = QStringLiteral("IT");
    static inline const QString EN = QStringLiteral("EN");
    // The key under which a table states its own language, not the language in use. With no entry
    // the lookup gives back "IT"; an English table would store "EN" under "IT", and from then on
    // its missing texts are logged. It copies IT while the statics are initialised, so it has to
    // stay below it.
    static inline const QString LINGUA = IT;

    // From here on each constant is both the Italian text shown and the lookup key. Rewording one
    // changes its key: a translating table that still holds the old wording no longer matches, and
    // the new Italian text appears instead. The match is on the whole string, with case, spaces
    // and punctuation.
    static inline const QString TEMI_COLORE_PULSANTI = QStringLiteral("Colore Pulsanti");
    static inline const QString TEMI_COLORE_SFONDO = QStringLiteral("Colore Sfondo");
    static inline const QString TEMI_IMMAGINE_SFONDO = QStringLiteral("Immagine Sfondo");
    static inline const QString TEMI_SELEZIONA = QStringLiteral("Selezione Tema");
    static inline const QString BACKUP_IMPOSSIBILE_TROVARE_CARTELLA = QStringLiteral("Impossibile trovare e creare la cartella");
    static inline const QString BACKUP_FILE_RIPRISTINATO_NON_TROVATO = QStringLiteral("Il file ripristinato non è stato trovato");
    static inline const QString BACKUP_ERRORE_SPOSTAMENTO_DATABASE = QStringLiteral("Errore durante lo spostamento del database attuale");
    // Both this text and the next report a failed restore. The ending tells the state of the
    // current database: OK means it was kept, NO that it may be unavailable, so swapping them
    // would mislead the user about their data.
    static inline const QString BACKUP_ERRORE_RIPRISTINO_OK = QStringLiteral("Errore durante il ripristino, il database attuale è stato conservato");
    static inline const QString BACKUP_ERRORE_RIPRISTINO_NO = QStringLiteral("Errore durante il ripristino, il database attuale potrebbe non essere disponibile");
    static inline const QString BACKUP_PARAMETRI_NON_IMPOSTATI = QStringLiteral("Parametri API non impostati");
    static inline const QString BACKUP_NESSUN_PUNTO_RIPRISTINO = QStringLiteral("Non ci sono punti di ripristino");
    static inline const QString BACKUP_OPERAZIONE_COMPLETATA = QStringLiteral("Operazione completata! In caso di ripristino è necessario chiudere e riaprire l'app!");
    static inline const QString BACKUP_CONFERMA_RIPRISTINO = QStringLiteral("Sei sicuro di voler effettuare il ripristino?");
    static inline const QString BACKUP_ESEGUI_BACKUP = QStringLiteral("Esegui Backup");
    static inline const QString BACKUP_ESEGUI_RIPRISTINO = QStringLiteral("Esegui Ripristino");
    static inline const QString BACKUP_PUNTI_RIPRISTINO = QStringLiteral("Punti di ripristino");
    static inline const QString BACKUP_TITOLO = QStringLiteral("Backup e Ripristino");
    static inline const QString BACKUP_INIZIALIZZA = QStringLiteral("Inizializza");
    static inline const QString GESTOREBACKUPEMAIL_SALVATAGGIO = QStringLiteral("Salvataggio");
    static inline const QString DATA_NULLA = QStringLiteral("Data nulla");
    static inline const QString ERRORE_DATI_NON_XML = QStringLiteral("Ricevuti dati non XML");
    static inline const QString ERRORE_XML_CORROTTO = QStringLiteral("Errore parse, il file XML potrebbe essere danneggiato");
    static inline const QString INFORMAZIONI = QStringLiteral("Informazioni");
    static inline const QString HELPERFILE_CARTELLA_PRINCIPALE_NULLA = QStringLiteral("Cartella principale nulla");
    static inline const QString HELPERFILE_CARTELLA_PRINCIPALE_NON_ESISTE = QStringLiteral("Cartella principale non esistente");
    static inline const QString HELPERFILE_PERCORSO_NON_CARTELLA = QStringLiteral("Il percorso di destinazione esiste, ma non è una cartella");
    static inline const QString HELPERFILE_ERRORE_CREAZIONE = QStringLiteral("Errore durante la creazione");
    // The previous text is the beginning of this one, yet the two are separate keys and each needs
    // its own entry.
    static inline const QString HELPERFILE_ERRORE_CREAZIONE_CARTELLA = QStringLiteral("Errore durante la creazione della cartella");
    static inline const QString HELPERFILE_NOME_CARTELLA_DA_ELIMINARE_VUOTO = QStringLiteral("Il nome della cartella da eliminare non può essere vuoto");
    // This text and the next are pieces of a sentence and are looked up separately. A translation
    // has to give each piece a wording that still reads well beside the other.
    static inline const QString HELPERFILE_IL_NOME = QStringLiteral("Il nome");
    static inline const QString HELPERFILE_E_UN_FILE = QStringLiteral("è un file e non una directory");
    static inline const QString HELPERMAIL_INDIRIZZO_NULLO = QStringLiteral("L'indirizzo è nullo");
    static inline const QString HELPERMAIL_INDIRIZZO_ERRATO = QStringLiteral("L'indirizzo non è valido");
    static inline const QString HELPERMAIL_INDIRIZZO_CONTIENE_SPAZI = QStringLiteral("L'indirizzo non può contenere spazi");
    static inline const QString HELPERURL_RISPOSTA_VUOTA = QStringLiteral("Risposta vuota da parte del server");
    static inline const QString HELPERURL_ERRORE_PARSE_XML = QStringLiteral("Errore di parse XML (dettagli tecnici");
    static inline const QString HELPERURL_ERRORE_SERVER = QStringLiteral("Errore server");
    static inline const QString AGGIORNAMENTOGENERICO_AGGIORNAMENTO = QStringLiteral("Aggiornamento");
    static inline const QString AGGIORNAMENTOGENERICO_ERRORE_ISTRUZIONE = QStringLiteral("Errore durante l'elaborazione dell'istruzione");
    // Unlike the error above it, this one ends in a question, so it needs a place where the user
    // can answer yes or no.
    static inline const QString AGGIORNAMENTOGENERICO_ERRORE_AGGIORNAMENTO = QStringLiteral("Errore durante l'aggiornamento, proseguo con il prossimo?");
    static inline const QString AGGIORNAMENTOGENERICO_DATABASE_AGGIORNATO = QStringLiteral("Il database è già aggiornato");
    // Another sentence in two pieces, this one and the next, each with its own entry.
    static inline const QString AGGIORNAMENTOGENERICO_SONO_PRESENTI = QStringLiteral("Sono presenti");
    static inline const QString AGGIORNAMENTOGENERICO_AGGIORNAMENTI = QStringLiteral("aggiornamenti");
    static inline const QString GESTOREDRIVE_ERRORE_API = QStringLiteral("Errore di API");
    static inline const QString GESTOREDRIVE_ERRORE_AUTENTICAZIONE = QStringLiteral("Errore durante l'autenticazione, controllare che la connessione a internet sia attiva");
    static inline const QString GESTOREDRIVE_ERRORE_INFO_FILE = QStringLiteral("Errore durante il reperimento delle informazioni sul file");
    static inline const QString GESTOREDRIVE_METADATA_OK = QStringLiteral("DRIVE: Metadata file ok, dimensione");
    static inline const QString GESTOREDRIVE_ERRORE_DOWNLOAD_FILE = QStringLiteral("Errore durante il download del file");
    // The trailing space is part of the key: an entry stored without it is not found. A
    // translation comes back exactly as stored, so it has to carry its own space.
    static inline const QString GESTOREDRIVE_ERRORE_SCRITTURA_FILE = QStringLiteral("Errore durante la scrittura del file ");
    static inline const QString GESTOREDRIVE_ERRORE_NON_SPECIFICATO = QStringLiteral("Errore non specificato durante il download");
    static inline const QString GESTOREEMAIL_DESTINATARI_MANCANTI = QStringLiteral("Non sono stati specificati destinatari");
    static inline const QString GESTOREEMAIL_DATI_ACCETTATI = QStringLiteral("Dati accettati dal server");
    static inline const QString GESTOREEMAIL_ERRORE_AUTENTICAZIONE = QStringLiteral("Errore di autenticazione");
    static inline const QString GESTOREEMAIL_AUTENTICAZIONE_RIUSCITA = QStringLiteral("Autenticazione riuscita");
    static inline const QString GESTOREEMAIL_ERRORE_COMANDO_SMTP = QStringLiteral("Errore comando SMTP");
    static inline const QString SSL_UNSUPPORTED = QStringLiteral("SSL non è supportato su questa piattaforma");
    static inline const QString O = QStringLiteral("o");
    static inline const QString VERSIONE_APP = QStringLiteral("Versione app");
    static inline const QString TOGGLESWITCH_SI = QStringLiteral("Si");
    static inline const QString TOGGLESWITCH_NO = QStringLiteral("No");

    static inline const QString GENNAIO = QStringLiteral("Gennaio");
    static inline const QString FEBBRAIO = QStringLiteral("Febbraio");
    static inline const QString MARZO = QStringLiteral("Marzo");
    static inline const QString APRILE = QStringLiteral("Aprile");
    static inline const QString MAGGIO = QStringLiteral("Maggio");
    static inline const QString GIUGNO = QStringLiteral("Giugno");
    static inline const QString LUGLIO = QStringLiteral("Luglio");
    static inline const QString AGOSTO = QStringLiteral("Agosto");
    static inline const QString SETTEMBRE = QStringLiteral("Settembre");
    static inline const QString OTTOBRE = QStringLiteral("Ottobre");
    static inline const QString NOVEMBRE = QStringLiteral("Novembre");
    static inline const QString DICEMBRE = QStringLiteral("Dicembre");
    // The constant names drop the accent but the texts keep it. An entry stored under "Lunedi"
    // would not be found, and "Lunedì" would come back untranslated.
    static inline const QString LUNEDI = QStringLiteral("Lunedì");
    static inline const QString MARTEDI = QStringLiteral("Martedì");
    static inline const QString MERCOLEDI = QStringLiteral("Mercoledì");
    static inline const QString GIOVEDI = QStringLiteral("Giovedì");
    static inline const QString VENERDI = QStringLiteral("Venerdì");
    static inline const QString SABATO = QStringLiteral("Sabato");
    static inline const QString DOMENICA = QStringLiteral("Domenica");

protected:
    // Fills h; the Italian table adds nothing, so every key falls back to itself.
    virtual void inizializza() {}
    // Italian text to translated text. Empty also means not filled yet: a table that adds nothing
    // has inizializza() called at every lookup, while one that adds at least one entry has it
    // called once.
    QHash<QString, QString> h;
};
