// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/EulaView.h"
#include "views/common/NomiSchermate.h"

#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "eccezioni/GestoreEccezioni.h"

EulaView::EulaView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

void EulaView::accetto()
{
    GestoreEccezioni::proteggiGui([this] {
        Preferenze::setPreferenzaBoolean(Definizioni::EULA2_ACCETTATO, true);
        sostituisciSchermata(NomiSchermate::HOME);
    });
}

void EulaView::nonAccetto()
{
    // Nothing is stored: the terms come back after the next login.
    esciDallApp();
}
