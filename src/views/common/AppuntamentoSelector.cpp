// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/AppuntamentoSelector.h"

#include "objects/Appuntamento.h"

namespace {
std::unique_ptr<AppuntamentoSelector> &istanza()
{
    static std::unique_ptr<AppuntamentoSelector> i;
    return i;
}
} // namespace

AppuntamentoSelector &AppuntamentoSelector::getInstance()
{
    if (!istanza())
        istanza().reset(new AppuntamentoSelector);
    return *istanza();
}

void AppuntamentoSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (istanza())
        istanza()->azzera();
}

std::shared_ptr<Appuntamento> AppuntamentoSelector::getAppuntamento() const
{
    return selezionato<Appuntamento>();
}
