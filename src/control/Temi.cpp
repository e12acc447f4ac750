// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Temi.h"

#include "common/Preferenze.h"
#include "properties/Colors.h"

void Temi::caricaTema()
{
    const quint32 sfondo = Preferenze::getPreferenzaUInt(Preferenze::BACKGROUND, 0);
    if (sfondo != 0)
        Colors::cambiaBackground(sfondo);
    const quint32 primo = Preferenze::getPreferenzaUInt(Preferenze::FOREGROUND, 0);
    if (primo != 0)
        Colors::cambiaForeground(primo);
}

void Temi::salvaTema()
{
    Preferenze::setPreferenzaUInt(Preferenze::BACKGROUND, Colors::getBackground());
    Preferenze::setPreferenzaUInt(Preferenze::FOREGROUND, Colors::getForeground());
}
