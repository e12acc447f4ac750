// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/AggiornamentoGenerico.h"

namespace {
std::unique_ptr<AggiornamentoGenerico> &istanza()
{
    static std::unique_ptr<AggiornamentoGenerico> slot;
    return slot;
}
} // namespace

AggiornamentoGenerico &AggiornamentoGenerico::getInstance()
{
    if (!istanza())
        istanza() = std::make_unique<AggiornamentoGenerico>();
    return *istanza();
}

void AggiornamentoGenerico::setInstance(std::unique_ptr<AggiornamentoGenerico> runner)
{
    istanza() = std::move(runner);
}

bool AggiornamentoGenerico::isInstallato()
{
    return bool(istanza());
}

void AggiornamentoGenerico::resetPerTest()
{
    istanza().reset();
}
