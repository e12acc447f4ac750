// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Notifier.h"

#include "eccezioni/GestoreEccezioni.h"

#include <algorithm>

std::vector<Notifier::Callback> &Notifier::listeners()
{
    static std::vector<Callback> lista;
    return lista;
}

void Notifier::addEventListener(const Callback &callback)
{
    if (callback)
        listeners().push_back(callback);
}

void Notifier::removeEventListener(const Callback &callback)
{
    auto &l = listeners();
    auto it = std::find(l.begin(), l.end(), callback);
    if (it != l.end())
        l.erase(it);
}

void Notifier::notify()
{
    // The length is read again before each call: a callback may change the list.
    for (std::size_t i = 0; i < listeners().size(); ++i) {
        const Callback c = listeners()[i];
        // A failing callback must not stop the others.
        GestoreEccezioni::proteggi([&] {
            if (c && *c)
                (*c)();
        });
    }
}

void Notifier::resetPerTest()
{
    listeners().clear();
}

std::size_t Notifier::numeroListener()
{
    return listeners().size();
}
