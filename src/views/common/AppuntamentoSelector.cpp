// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/AppuntamentoSelector.h"

#include "common/Singleton.h"
#include "objects/Appuntamento.h"

AppuntamentoSelector &AppuntamentoSelector::getInstance()
{
    return Singleton<AppuntamentoSelector>::get();
}

void AppuntamentoSelector::resetPerTest()
{
    // In place: whoever holds the selector keeps a valid one.
    if (Singleton<AppuntamentoSelector>::esiste())
        Singleton<AppuntamentoSelector>::get().azzera();
}

std::shared_ptr<Appuntamento> AppuntamentoSelector::getAppuntamento() const
{
    return selezionato<Appuntamento>();
}
