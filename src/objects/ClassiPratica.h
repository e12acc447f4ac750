// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/Definizioni.h"

#include <QString>

// The case classes a phase type or an authority serves, one flag each.
struct ClassiPratica
{
    bool civile = false;
    bool amministrativo = false;
    bool contabile = false;
    bool infortunistica = false;
    bool penale = false;
    bool tributario = false;

    // The flag of one class text; any other text is served by none.
    [[nodiscard]] bool ammette(const QString &classe) const
    {
        if (classe == Definizioni::CLASSECIVILE)
            return civile;
        if (classe == Definizioni::CLASSEAMMINISTRATIVO)
            return amministrativo;
        if (classe == Definizioni::CLASSECONTABILE)
            return contabile;
        if (classe == Definizioni::CLASSEINFORTUNISTICA)
            return infortunistica;
        if (classe == Definizioni::CLASSEPENALE)
            return penale;
        if (classe == Definizioni::CLASSETRIBUTARIO)
            return tributario;
        return false;
    }
};
