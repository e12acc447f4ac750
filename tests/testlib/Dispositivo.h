// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "properties/FontiDispositivo.h"
#include "properties/Properties.h"

// Puts the app on a device of the given facts, as the start-up does.
inline void suDispositivo(double dpi, int larghezza, int altezza, const QString &os = QStringLiteral("Android 13"))
{
    FontiDispositivo::fissa(DatiDispositivo{os, dpi, larghezza, altezza});
    Properties::checkProperties();
}
