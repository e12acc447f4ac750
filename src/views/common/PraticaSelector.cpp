// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/PraticaSelector.h"

#include "objects/Pratica.h"

namespace {
std::unique_ptr<PraticaSelector> &istanza()
{
    static std::unique_ptr<PraticaSelector> i;
    return i;
}
} // namespace

PraticaSelector &PraticaSelector::getInstance()
{
    if (!istanza())
        istanza().reset(new PraticaSelector);
    return *istanza();
}

void PraticaSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (istanza())
        istanza()->azzera();
}

std::shared_ptr<Pratica> PraticaSelector::getPratica() const
{
    return selezionato<Pratica>();
}
