// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <functional>

// What the platform tells about the device and its screen. Sizes and density
// are in the same pixels the app's windows are measured in.
struct DatiDispositivo
{
    QString os;        // the platform's operating-system description
    double dpi = 0;    // screen density, dots per inch
    int larghezza = 0; // full screen resolution
    int altezza = 0;
};

// The one place the display metrics read the device from: the platform by
// default, a fixed table of facts in tests (any density, any screen size).
class FontiDispositivo
{
public:
    using Lettore = std::function<DatiDispositivo()>;

    // Read anew on every call: the density in use can change at run time.
    static DatiDispositivo leggi();
    static DatiDispositivo dallaPiattaforma();

    static void setLettore(Lettore lettore);
    static void fissa(const DatiDispositivo &dati)
    {
        setLettore([dati] { return dati; });
    }
    static void resetPerTest() { setLettore({}); }
};
