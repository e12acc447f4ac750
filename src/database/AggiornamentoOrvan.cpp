// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/AggiornamentoOrvan.h"

AggiornamentoGenerico &AggiornamentoOrvan::getInstance()
{
    if (!AggiornamentoGenerico::isInstallato()
        || !dynamic_cast<AggiornamentoOrvan *>(&AggiornamentoGenerico::getInstance()))
        AggiornamentoGenerico::setInstance(std::make_unique<AggiornamentoOrvan>());
    return AggiornamentoGenerico::getInstance();
}
