// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/FontiDispositivo.h"

#include "common/Singleton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace {
struct Stato
{
    FontiDispositivo::Lettore lettore;
};

FontiDispositivo::Lettore &lettoreInstallato()
{
    return Singleton<Stato>::get().lettore;
}
} // namespace

DatiDispositivo FontiDispositivo::leggi()
{
    if (lettoreInstallato())
        return lettoreInstallato()();
    return dallaPiattaforma();
}

DatiDispositivo FontiDispositivo::dallaPiattaforma()
{
    DatiDispositivo dati;
    dati.os = QSysInfo::prettyProductName();
    // Without a screen (no GUI yet) the facts stay 0: the metrics treat an
    // unknown density as the lowest class.
    const QScreen *schermo = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (schermo) {
        // Both in device-independent pixels, like the windows' sizes, so the
        // diagonal in inches comes out right whatever the pixel ratio.
        dati.dpi = schermo->physicalDotsPerInch();
        dati.larghezza = schermo->size().width();
        dati.altezza = schermo->size().height();
    }
    return dati;
}

void FontiDispositivo::setLettore(Lettore lettore)
{
    lettoreInstallato() = std::move(lettore);
}
