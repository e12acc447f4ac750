// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <memory>

// The list of every holder's reset, so the tests reset all single instances
// and class-wide states with one call and a new one cannot be left out.
class Singletons
{
public:
    using Reset = void (*)();
    // Called by a holder at its first use.
    static void registra(Reset reset);
    // Every registered reset, in the order the holders were first used.
    static void resetTutti();
};

// Holds the one instance of T: made on first use, at one address until it is
// replaced or reset (QML may keep that address). Its reset, registered with
// Singletons: T::resetPerTest() when T has one (a class that resets in place
// or has more to clear), otherwise the instance is dropped and made anew at
// its next use. A T with a private constructor befriends Singleton<T>.
template<class T>
class Singleton
{
public:
    static T &get()
    {
        auto &s = slot();
        if (!s)
            s.reset(new T);
        return *s;
    }
    [[nodiscard]] static bool esiste() { return bool(slot()); }
    // Installs another instance (a product's subclass, a test's stand-in).
    static void set(std::unique_ptr<T> istanza) { slot() = std::move(istanza); }
    static void elimina() { slot().reset(); }

private:
    static std::unique_ptr<T> &slot()
    {
        static std::unique_ptr<T> s;
        [[maybe_unused]] static const bool registrato = (Singletons::registra(&azzera), true);
        return s;
    }

    static void azzera()
    {
        if constexpr (requires { T::resetPerTest(); })
            T::resetPerTest();
        else
            elimina();
    }
};
