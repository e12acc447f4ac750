// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <exception>
#include <optional>

// What the user reads of a failure of the database. The resolver's and the
// engine's own texts name its parts or are the engine's English: they are for
// the trace. The frame hands this to GestoreEccezioni at start-up.
namespace ErroriDatabase {
inline const QString DATABASE_CHIUSO =
    QStringLiteral("Il database non è aperto: chiudi e riapri l'app, poi accedi di nuovo.");
inline const QString SPAZIO_ESAURITO =
    QStringLiteral("Spazio esaurito sul dispositivo: i dati non sono stati salvati. Libera dello spazio e riprova.");
inline const QString ERRORE_DATABASE =
    QStringLiteral("Errore del database: l'operazione non è riuscita. Riprova; se l'errore si ripete, chiudi e "
                   "riapri l'app.");

// The Italian text in place of the failure's own; none for any other failure.
std::optional<QString> testoPerUtente(const std::exception &errore);
} // namespace ErroriDatabase
