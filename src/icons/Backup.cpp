// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A cloud with an upward arrow.
QByteArray icons::Backup::disegno() const
{
    // The arrow comes after the cloud because it is translucent black that darkens the white
    // beneath. Its head (188 to 362) and shaft (243 to 307) are both centred on x 275.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<path fill="#ffffff" d="M150 400 C90 400 60 360 60 315 C60 265 100 230 150 232 C165 165 220 125 285 125 C360 125 410 180 415 245 C460 250 490 285 490 325 C490 370 455 400 410 400 Z"/>
<path fill="#000000" fill-opacity="0.35" d="M275 195 L362 290 H307 V370 H243 V290 H188 Z"/>
</svg>)svg");
}
