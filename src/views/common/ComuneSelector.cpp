// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/ComuneSelector.h"

#include "objects/Comune.h"

namespace {
std::unique_ptr<ComuneSelector> &istanza()
{
    static std::unique_ptr<ComuneSelector> i;
    return i;
}
} // namespace

ComuneSelector &ComuneSelector::getInstance()
{
    if (!istanza())
        istanza().reset(new ComuneSelector);
    return *istanza();
}

void ComuneSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (istanza())
        istanza()->azzera();
}

std::shared_ptr<Comune> ComuneSelector::getComune() const
{
    return selezionato<Comune>();
}
