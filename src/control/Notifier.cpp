// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Notifier.h"

#include "eccezioni/GestoreEccezioni.h"

#include <algorithm>

Notifier::Stato &Notifier::stato()
{
    static Stato s;
    return s;
}

void Notifier::addEventListener(const Callback &callback)
{
    if (callback)
        stato().voci.push_back(Voce{callback});
}

void Notifier::removeEventListener(const Callback &callback)
{
    auto &s = stato();
    auto it = std::find_if(s.voci.begin(), s.voci.end(),
                           [&](const Voce &v) { return !v.rimossa && v.callback == callback; });
    if (it == s.voci.end())
        return;
    if (s.broadcastInCorso > 0)
        it->rimossa = true;
    else
        s.voci.erase(it);
}

void Notifier::notify()
{
    auto &s = stato();
    ++s.broadcastInCorso;
    // The length is read again before each call: one added by a callback runs too.
    for (std::size_t i = 0; i < s.voci.size(); ++i) {
        if (s.voci[i].rimossa)
            continue;
        const Callback c = s.voci[i].callback;
        // A failing callback must not stop the others.
        GestoreEccezioni::proteggi([&] {
            if (c && *c)
                (*c)();
        });
    }
    // A reset from inside a callback has already emptied the list and the count.
    if (s.broadcastInCorso > 0 && --s.broadcastInCorso == 0)
        std::erase_if(s.voci, [](const Voce &v) { return v.rimossa; });
}

void Notifier::resetPerTest()
{
    stato() = Stato{};
}

std::size_t Notifier::numeroListener()
{
    const auto &v = stato().voci;
    return std::size_t(std::count_if(v.begin(), v.end(), [](const Voce &x) { return !x.rimossa; }));
}
