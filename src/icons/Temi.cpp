// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A painter's palette.
QByteArray icons::Temi::disegno() const
{
    // The outline is one closed path that curls inwards between 260,470 and 385,360 to form the
    // notch. The four wells are translucent black laid over the white, so they must come after it.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<path fill="#ffffff" d="M275 80 C160 80 75 165 75 275 C75 385 160 470 260 470 C300 470 310 440 295 415 C280 390 290 360 325 360 L385 360 C440 360 475 320 475 260 C475 160 385 80 275 80 Z"/>
<g fill="#000000" fill-opacity="0.35">
<circle cx="170" cy="255" r="35"/><circle cx="220" cy="165" r="35"/><circle cx="320" cy="150" r="35"/><circle cx="400" cy="235" r="35"/>
</g>
</svg>)svg");
}
