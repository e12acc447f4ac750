// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/NotaSelector.h"

#include "objects/Nota.h"

namespace {
std::unique_ptr<NotaSelector> &istanza()
{
    static std::unique_ptr<NotaSelector> i;
    return i;
}
} // namespace

NotaSelector &NotaSelector::getInstance()
{
    if (!istanza())
        istanza().reset(new NotaSelector);
    return *istanza();
}

void NotaSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (istanza())
        istanza()->azzera();
}

std::shared_ptr<Nota> NotaSelector::getNota() const
{
    return selezionato<Nota>();
}
