// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// The names of the sync message's children that the data layer reads too: a
// deletion order names its table and record by them. The sync messages take
// them from here.
namespace CampiSync {
inline const QString TABELLA = QStringLiteral("tab");
inline const QString ID = QStringLiteral("id");
} // namespace CampiSync
