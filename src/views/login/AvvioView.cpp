// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/login/AvvioView.h"

#include "M.h"
#include "common/Preferenze.h"

AvvioView::AvvioView(QObject *parent) : Schermata(parent)
{
    setTitolo(QStringLiteral("Orvan"));
}

QString AvvioView::getVersione() const
{
    return M::m(M::VERSIONE_APP) + QLatin1Char(' ') + Preferenze::getVersioneStringa();
}
