// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QSize>
#include <QString>
#include <optional>

// Device and screen facts for the whole run: operating system, density, the
// density class, the scale factor, the current size and whether the screen is
// a tablet's. Static class; the facts come from FontiDispositivo.
class Properties
{
public:
    Properties() = delete;

    // The framework's nominal densities; anything below the first counts as it.
    static constexpr double CLASSE_DENSITA_MINIMA = 120;
    // Density taken for one the platform cannot give (0, negative, not a number)
    // or too low for any scale class: the one the lowest class (0.5) stands for.
    static constexpr double DPI_CLASSE_MINIMA = 80;
    static constexpr double DPI_MINIMO_VALIDO = 40;
    static constexpr double POLLICI_TABLET = 6;

    // Reads the device facts and recomputes everything derived from them.
    static void checkProperties();
    // Recomputes outline widths, tablet answer, minimum side and Scale from the stored facts.
    static void calculateProperties();
    // The size of the area the app is shown in; none leaves everything as it is.
    static void aggiornaRisoluzione(const std::optional<QSize> &area);

    [[nodiscard]] static bool isPortrait();
    [[nodiscard]] static bool isAndroid();
    [[nodiscard]] static bool isIos();
    [[nodiscard]] static bool isTablet();
    // The tablet answer as last decided, without deciding again.
    [[nodiscard]] static bool getTabletMemorizzato();

    [[nodiscard]] static double getMinResolution();
    static void setMinResolution(double valore);
    static void setHorizontalHeight(int valore);
    [[nodiscard]] static int getHoriZontalHeight();

    [[nodiscard]] static QString getOs();
    [[nodiscard]] static double getDpi();
    static void setDpi(double valore);
    [[nodiscard]] static double getDpiClass();
    static void setDpiClass(double valore);
    [[nodiscard]] static double getScaleFactor();
    static void setScaleFactor(double valore);
    [[nodiscard]] static int getResX();
    static void setResX(int valore);
    [[nodiscard]] static int getResY();
    static void setResY(int valore);

    // The density used in every computation: the reported one, or the lowest
    // class's when the platform gives none usable. Never 0.
    [[nodiscard]] static double densitaEfficace(double dpi);
    [[nodiscard]] static double calcolaScaleFactor(double dpi);
    [[nodiscard]] static double calcolaClasseDensita(double dpi);

    static void traceAll();

    // Back to the start values, for the whole display-metrics family
    // (Properties, Scale, Icone, Colors and the device source).
    static void resetPerTest();
};
