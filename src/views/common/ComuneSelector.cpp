// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/ComuneSelector.h"

#include "common/Singleton.h"
#include "objects/Comune.h"

ComuneSelector &ComuneSelector::getInstance()
{
    return Singleton<ComuneSelector>::get();
}

void ComuneSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (Singleton<ComuneSelector>::esiste())
        Singleton<ComuneSelector>::get().azzera();
}

std::shared_ptr<Comune> ComuneSelector::getComune() const
{
    return selezionato<Comune>();
}
