// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/Singleton.h"

#include <vector>

namespace {
std::vector<Singletons::Reset> &elenco()
{
    static std::vector<Singletons::Reset> e;
    return e;
}
} // namespace

void Singletons::registra(Reset reset)
{
    elenco().push_back(reset);
}

void Singletons::resetTutti()
{
    // By index: a reset may use a holder for the first time, which joins the list.
    for (std::size_t i = 0; i < elenco().size(); ++i)
        elenco()[i]();
}
