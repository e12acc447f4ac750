// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/ErroriDatabase.h"

#include "database/ErroreDB.h"
#include "database/ResolverGenerico.h"

#include <sqlite3.h>

std::optional<QString> ErroriDatabase::testoPerUtente(const std::exception &errore)
{
    if (const auto *db = dynamic_cast<const ErroreDB *>(&errore))
        return db->getCodicePrimario() == SQLITE_FULL ? SPAZIO_ESAURITO : ERRORE_DATABASE;
    const auto *u = dynamic_cast<const EccezioneUtente *>(&errore);
    if (u && u->getMessage() == ResolverGenerico::NON_INIZIALIZZATO)
        return DATABASE_CHIUSO;
    return std::nullopt;
}
