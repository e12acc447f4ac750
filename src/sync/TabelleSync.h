// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/Modifica.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>

using ListaModifiche = QList<std::shared_ptr<Modifica>>;

// The six synchronised tables in their fixed order, each marked once a
// change-log item has been kept for it. Marks are never cleared: one set of
// marks serves one run.
class TabelleSync
{
public:
    static constexpr int NUMERO = 6;
    static const std::array<QString, NUMERO> &getNomi();

    // Walks the list from its last item: an item of a synchronised table
    // still unmarked (name compared without regard to case) stays and marks
    // its table; every other item goes. Then appends an item with time 0 for
    // each table still unmarked, in the fixed order; those stay unmarked.
    void controllaModifiche(ListaModifiche &lista);

private:
    std::array<bool, NUMERO> m_marcate{};
};
