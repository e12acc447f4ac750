// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// File operations on the database and its safety copies. Every file made here
// is readable and writable by the user only, and a copy is written under a
// temporary name first, so an interrupted copy never leaves half a file in
// the place of the real one.
namespace FileDatabase {
enum class Sostituzione { No, Si };

// The dated copy of the database that the first start of a new version makes.
inline const QString NOME_COPIA_DATATA = QStringLiteral("orvan.20140423");

// Creates an empty file (an empty database to the engine) when none exists.
void creaVuotoPrivato(const QString &file);
// Copies origine to destinazione. With Sostituzione::No an existing
// destination is never replaced (false). A journal beside a replaced
// destination belonged to the file it replaces and goes. Returns whether the
// copy is in place. The file is copied as it is: see isGiornaleCaldo.
bool copia(const QString &origine, const QString &destinazione, Sostituzione sostituzione);
// True when a journal lies beside the file that a write never finished (an
// app killed halfway) left: the file alone is then no consistent database.
bool isGiornaleCaldo(const QString &file);
// Lets the engine roll that journal back, opening the file with the key and
// reading it. Returns whether the file alone is consistent now.
bool annullaGiornale(const QString &file, const QByteArray &chiave);
} // namespace FileDatabase
