// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"

#include <QString>

// The app's start-up, in a scratch folder that serves as both the data and
// the install folder of a benchmark run.
inline void avviaComeLApp(const QString &cartella)
{
    Cartelle::setCartellaDati(cartella);
    Cartelle::setCartellaInstallazione(cartella);
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
}
