// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"
#include "listeners/ProgressListenerVuoto.h"

// How a producer holds its listener: a weak reference that falls back to
// ProgressListenerVuoto once the listener (typically a screen) is gone.
class RiferimentoListener
{
public:
    RiferimentoListener() = default;
    RiferimentoListener(ProgressListener *listener) // NOLINT: implicit on purpose
    {
        if (listener)
            m_ancora = listener->m_ancora;
    }

    [[nodiscard]] ProgressListener &get() const
    {
        if (auto ancora = m_ancora.lock(); ancora && *ancora)
            return **ancora;
        return ProgressListenerVuoto::istanza();
    }
    ProgressListener *operator->() const { return &get(); }
    ProgressListener &operator*() const { return get(); }

    // True while the listener that was set is still alive.
    [[nodiscard]] bool isVivo() const
    {
        auto ancora = m_ancora.lock();
        return ancora && *ancora;
    }

private:
    std::weak_ptr<ProgressListener *> m_ancora;
};
