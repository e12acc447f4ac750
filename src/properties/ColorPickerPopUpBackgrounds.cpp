// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/ColorPickerPopUpBackgrounds.h"

#include "properties/Colors.h"

// Fills the inherited grid with the background palette of Colors.
void ColorPickerPopUpBackgrounds::caricaColori()
{
    m_colori = Colors::getBackgrounds();
}
