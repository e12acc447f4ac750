// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <functional>
#include <memory>
#include <vector>

// A class-wide list of callbacks called together. A callback is identified by
// its handle, so the same one may be registered and removed more than once.
class Notifier
{
public:
    using Callback = std::shared_ptr<const std::function<void()>>;

    static Callback crea(std::function<void()> f) { return std::make_shared<const std::function<void()>>(std::move(f)); }

    static void addEventListener(const Callback &callback);
    static void removeEventListener(const Callback &callback);
    static void notify();

    static void resetPerTest();
    static std::size_t numeroListener();

private:
    // A registration removed during a broadcast is only marked, so the
    // positions the broadcast walks stay put; the last broadcast to end sweeps it.
    struct Voce
    {
        Callback callback;
        bool rimossa = false;
    };
    struct Stato
    {
        std::vector<Voce> voci;
        int broadcastInCorso = 0;
    };
    static Stato &stato();
};
