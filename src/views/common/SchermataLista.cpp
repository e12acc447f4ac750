// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/SchermataLista.h"

#include "properties/Icone.h"

#include <utility>

SchermataLista::SchermataLista(QObject *parent) : SchermataLista(Segnaposto{}, parent) {}

SchermataLista::SchermataLista(Segnaposto segnaposto, QObject *parent)
    : Schermata(parent), m_righe(ListaDBObject::crea()), m_segnaposto(std::move(segnaposto))
{
}

QUrl SchermataLista::getIconaNuovo()
{
    return Icone::getUrlActionBar(QStringLiteral("nuovo"));
}

void SchermataLista::setListaVuota(bool vuota)
{
    if (vuota == m_listaVuota)
        return;
    m_listaVuota = vuota;
    emit listaVuotaCambiata();
}
