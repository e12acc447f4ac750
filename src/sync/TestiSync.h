// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// The texts a sync run reports; numbers and names are joined to them as they are.
namespace TestiSync {
inline const QString ULTIMA_SYNC = QStringLiteral("Ultima sincronizzazione riuscita: ");
inline const QString NESSUNA_SYNC = QStringLiteral("Nessuna sincronizzazione completata finora");
inline const QString TABELLA = QStringLiteral("Tabella ");
inline const QString MAI_MODIFICATA = QStringLiteral(" mai modificata");
inline const QString MODIFICATA_IL = QStringLiteral(" modificata il ");
inline const QString ELIMINAZIONI = QStringLiteral("Eliminazioni imposte da server: ");
inline const QString ID = QStringLiteral("ID ");
inline const QString NON_TROVATO_IN = QStringLiteral(" non trovato in ");
inline const QString TABELLE_RICHIESTE_SERVER = QStringLiteral("Tabelle richieste dal server: ");
inline const QString TABELLE_RICHIESTE = QStringLiteral("Tabelle richieste: ");
inline const QString INVIO = QStringLiteral("Invio ");
inline const QString ELEMENTI_DALLA_TABELLA = QStringLiteral(" elementi dalla tabella ");
inline const QString INVIATI = QStringLiteral("Inviati ");
inline const QString OGGETTI = QStringLiteral(" oggetti");
inline const QString NE_MANCANO = QStringLiteral("Ne mancano ");
inline const QString RICEVUTI = QStringLiteral("Ricevuti ");
inline const QString ELEMENTI = QStringLiteral(" elementi ");
inline const QString OGGETTI_TIPO = QStringLiteral("Oggetti ");
inline const QString NUOVI = QStringLiteral(", nuovi: ");
inline const QString MODIFICATI = QStringLiteral(", modificati: ");
inline const QString CONTINUAZIONE = QStringLiteral("Richiesta continuazione passo2");
inline const QString RICHIESTA_DI = QStringLiteral("Richiesta di ");
inline const QString RIFERIMENTO_MANCANTE = QStringLiteral(" oggetti con riferimento mancante");

// A case file of the desktop whose number the app holds under another id: the
// user finds both by the number and renumbers one.
inline const QString PRATICA_DOPPIA = QStringLiteral("La pratica numero %1 è già presente con un altro identificativo: "
                                                     "rinumera una delle due e ripeti la sincronizzazione.");
inline const QString PRATICA_DEL_RAMO = QStringLiteral("%1 (ramo %2)");

inline const QString RISPOSTA_NON_SUPPORTATA = QStringLiteral("Risposta non supportata");
inline const QString ERRORE_ELIMINAZIONE = QStringLiteral("Errore di eliminazione dalla tabella ");
inline const QString SENZA_DATA_SYNC = QStringLiteral("Il server non ha comunicato la data di ultima sincronizzazione");
// After the text of a reply that is no message of the desktop program.
inline const QString RISPOSTA_ESTRANEA =
    QStringLiteral(". Controlla che l'indirizzo del server sia quello del PC su cui è avviata la funzione SYNC, "
                   "poi ripeti la sincronizzazione.");
inline const QString CODICE_TRASMISSIONE = QStringLiteral("2032");
inline const QString SERVER_IRRAGGIUNGIBILE =
    QStringLiteral("Controlla che l'indirizzo server sia giusto, che sul PC sia stata avviata la funzione SYNC e che "
                   "sia stata aperta la porta sul firewall.");
} // namespace TestiSync
