// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QStringList>

// Collects every warning written while it is installed (QML load errors and
// binding warnings among them), passing each message on as before, so a test
// can fail on any of them.
namespace RaccoltaAvvisi {
QStringList &avvisi();
void installa();
void rimuovi();
} // namespace RaccoltaAvvisi
