// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QtGlobal>

// A stand-in for the engine's default file layer that counts every write,
// sync, truncation and journal deletion of a database file or its journal,
// and kills the process (SIGKILL, as the system kills an app) just before
// the one numbered `punto`. Installed once, before any connection is opened.
namespace VfsGuasto {
// punto 0 never kills: the run only counts.
void installa(qint64 punto);
[[nodiscard]] qint64 operazioni();
} // namespace VfsGuasto
