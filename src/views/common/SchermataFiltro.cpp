// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/SchermataFiltro.h"

#include "properties/Icone.h"
#include "properties/Properties.h"

QUrl SchermataFiltro::getIconaCerca()
{
    return Icone::getUrlActionBar(QStringLiteral("cerca"));
}

bool SchermataFiltro::tastoIndietro()
{
    esci();
    return true;
}

void SchermataFiltro::testoModificato(const QString &testo)
{
    if (!Properties::isIos())
        cerca(testo);
}
