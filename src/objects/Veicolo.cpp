// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Veicolo.h"

#include "common/Definizioni.h"

// Gives vehicles their type code, the constant VEICOLO of Definizioni.
int Veicolo::getTipoBean() const
{
    return Definizioni::VEICOLO;
}
