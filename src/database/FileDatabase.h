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
// destination is never replaced (false). Returns whether the copy is in place.
bool copia(const QString &origine, const QString &destinazione, Sostituzione sostituzione);
} // namespace FileDatabase
