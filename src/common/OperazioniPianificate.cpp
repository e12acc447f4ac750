// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/OperazioniPianificate.h"

#include "common/Preferenze.h"

std::unique_ptr<OperazioniPianificate> &OperazioniPianificate::slot()
{
    static std::unique_ptr<OperazioniPianificate> s;
    return s;
}

OperazioniPianificate &OperazioniPianificate::getInstance()
{
    if (!slot())
        slot() = std::make_unique<OperazioniPianificate>();
    return *slot();
}

void OperazioniPianificate::setInstance(std::unique_ptr<OperazioniPianificate> hooks)
{
    slot() = std::move(hooks);
}

void OperazioniPianificate::resetPerTest()
{
    slot().reset();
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
