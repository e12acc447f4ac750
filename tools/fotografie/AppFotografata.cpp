// SPDX-License-Identifier: LicenseRef-Proprietary
#include "AppFotografata.h"

#include "common/Cartelle.h"
#include "properties/FontiDispositivo.h"

#include <QDir>
#include <QQuickStyle>

bool AppFotografata::avvia(const QString &uscita)
{
    QDir().mkpath(uscita);
    Cartelle::setCartellaDati(dati.path());
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    FontiDispositivo::fissa(DatiDispositivo{QStringLiteral("android 13"), 160, 480, 800});
    orvan.inizializza();
    finestra = orvan.caricaFinestra(engine);
    if (!finestra)
        return false;
    orvan.avvia();
    return true;
}
