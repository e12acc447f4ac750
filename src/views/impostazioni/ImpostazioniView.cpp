// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/impostazioni/ImpostazioniView.h"
#include "views/common/NomiSchermate.h"

#include "eccezioni/GestoreEccezioni.h"
#include "properties/Properties.h"

ImpostazioniView::ImpostazioniView(QObject *parent) : SchermataMenu(parent)
{
    setTitolo(TITOLO);
}

void ImpostazioniView::apriAgenda()
{
    apri(NomiSchermate::IMPOSTAZIONI_AGENDA);
}

void ImpostazioniView::apriSync()
{
    apri(NomiSchermate::IMPOSTAZIONI_SYNC);
}

void ImpostazioniView::home()
{
    tornaAllaPrima();
}

void ImpostazioniView::mostrata(int larghezza, int altezza)
{
    // Once, when the screen is first shown at its size.
    if (m_mostrata || larghezza <= 0 || altezza <= 0)
        return;
    m_mostrata = true;
    GestoreEccezioni::proteggi([&] { Properties::aggiornaRisoluzione(QSize(larghezza, altezza)); });
}
