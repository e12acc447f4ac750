// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/SchermataFiltro.h"

#include "properties/Icone.h"
#include "properties/Properties.h"

QUrl SchermataFiltro::getIconaNuovo()
{
    return Icone::getUrlActionBar(QStringLiteral("nuovo"));
}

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

void SchermataFiltro::setListaVuota(bool vuota)
{
    if (vuota == m_listaVuota)
        return;
    m_listaVuota = vuota;
    emit listaVuotaCambiata();
}
