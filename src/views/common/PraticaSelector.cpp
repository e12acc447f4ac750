// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/PraticaSelector.h"

#include "common/Singleton.h"
#include "objects/Pratica.h"

PraticaSelector &PraticaSelector::getInstance()
{
    return Singleton<PraticaSelector>::get();
}

void PraticaSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (Singleton<PraticaSelector>::esiste())
        Singleton<PraticaSelector>::get().azzera();
}

std::shared_ptr<Pratica> PraticaSelector::getPratica() const
{
    return selezionato<Pratica>();
}
