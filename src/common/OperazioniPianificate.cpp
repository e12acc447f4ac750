// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/OperazioniPianificate.h"

#include "common/Preferenze.h"
#include "common/Singleton.h"

OperazioniPianificate &OperazioniPianificate::getInstance()
{
    return Singleton<OperazioniPianificate>::get();
}

void OperazioniPianificate::setInstance(std::unique_ptr<OperazioniPianificate> hooks)
{
    Singleton<OperazioniPianificate>::set(std::move(hooks));
}

void OperazioniPianificate::resetPerTest()
{
    Singleton<OperazioniPianificate>::elimina();
}

void OperazioniPianificate::avvioApplicazione()
{
    setPreferenzeBloccate();
    if (!Preferenze::getPreferenzaBoolean(PREFERENZE_INIZIALIZZATE, false))
        setPreferenzePrimoAvvio();
}

void OperazioniPianificate::setPreferenzePrimoAvvio()
{
    Preferenze::setPreferenzaBoolean(PREFERENZE_INIZIALIZZATE, true);
}
