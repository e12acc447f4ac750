// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/NotaSelector.h"

#include "common/Singleton.h"
#include "objects/Nota.h"

NotaSelector &NotaSelector::getInstance()
{
    return Singleton<NotaSelector>::get();
}

void NotaSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (Singleton<NotaSelector>::esiste())
        Singleton<NotaSelector>::get().azzera();
}

std::shared_ptr<Nota> NotaSelector::getNota() const
{
    return selezionato<Nota>();
}
