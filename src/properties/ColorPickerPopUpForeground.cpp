// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/ColorPickerPopUpForeground.h"

#include "properties/Colors.h"

// Fills the inherited grid with the foreground palette of Colors.
void ColorPickerPopUpForeground::caricaColori()
{
    m_colori = Colors::getForegrounds();
}
