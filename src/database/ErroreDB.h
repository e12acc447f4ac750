// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "eccezioni/EccezioneUtente.h"

// A failure of the database engine: the engine's own message, and its
// extended result code (SQLITE_NOTADB, SQLITE_CONSTRAINT_PRIMARYKEY, ...) so
// callers can tell a wrong key or a duplicate id from any other failure.
class ErroreDB : public EccezioneUtente
{
public:
    ErroreDB(int codice, const QString &messaggio) : EccezioneUtente(messaggio, codice) {}

    [[nodiscard]] int getCodice() const noexcept { return getErrorID(); }
    // The primary result code (the low byte of the extended one).
    [[nodiscard]] int getCodicePrimario() const noexcept { return getErrorID() & 0xFF; }
};
