// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A calendar page with its rings and day squares.
QByteArray icons::Agenda::disegno() const
{
    // Coordinates are units of the 550 by 550 view box, which render maps to the icon's size. The
    // day squares are 45 wide at a pitch of 70 (x 140, 210, 280, 350), and the last row stops
    // after three. The rings are as white as the header band, so they show only where they rise
    // above the page's outline.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<rect x="95" y="120" width="360" height="340" rx="30" fill="none" stroke="#ffffff" stroke-width="28"/>
<rect x="95" y="120" width="360" height="90" rx="30" fill="#ffffff"/>
<g fill="#ffffff">
<rect x="165" y="75" width="36" height="90" rx="18"/><rect x="349" y="75" width="36" height="90" rx="18"/>
<rect x="140" y="245" width="45" height="45" rx="6"/><rect x="210" y="245" width="45" height="45" rx="6"/><rect x="280" y="245" width="45" height="45" rx="6"/><rect x="350" y="245" width="45" height="45" rx="6"/>
<rect x="140" y="315" width="45" height="45" rx="6"/><rect x="210" y="315" width="45" height="45" rx="6"/><rect x="280" y="315" width="45" height="45" rx="6"/><rect x="350" y="315" width="45" height="45" rx="6"/>
<rect x="140" y="385" width="45" height="45" rx="6"/><rect x="210" y="385" width="45" height="45" rx="6"/><rect x="280" y="385" width="45" height="45" rx="6"/>
</g>
</svg>)svg");
}
