// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <functional>

class PiwikTracker;

// Records statistics pages. Recording is decided once per run from the
// preference "STATISTICHE_ATTIVE"; nothing it does ever reaches the caller.
class GestoreStatistiche
{
public:
    // The local store of the visitor id, apart from the preferences.
    static inline const QString STORAGE = QStringLiteral("stats");
    static inline const QString CAMPO_UUID = QStringLiteral("uuid");

    static void registra(const QString &pagina) noexcept;
    static QString getUUID();

    // Whether this run records (decided at the first use).
    [[nodiscard]] static bool isRegistra();
    [[nodiscard]] static PiwikTracker *getTracker();
    [[nodiscard]] static QString getFileStorage();

    // A random fraction in [0, 1); tests replace the source.
    [[nodiscard]] static double casuale();
    static void setFonteCasuale(std::function<double()> fonte);

    // A new run: state forgotten, the store reopened at the next use.
    static void resetPerTest();
};
