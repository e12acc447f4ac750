// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/calcoli/CalcoliView.h"
#include "views/common/NomiSchermate.h"

#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"

CalcoliView::CalcoliView(QObject *parent) : SchermataMenu(parent)
{
    setTitolo(TITOLO);
}

void CalcoliView::apriContributoUnificato()
{
    GestoreStatistiche::registra(Stats::CONTRIBUTO_UNIFICATO);
    apri(NomiSchermate::CONTRIBUTO_UNIFICATO);
}

void CalcoliView::apriTariffe()
{
    GestoreStatistiche::registra(Stats::TARIFFE_2014);
    apri(NomiSchermate::TARIFFE);
}
