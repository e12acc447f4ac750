// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// Two arrows chasing each other round a circle.
QByteArray icons::Sync::disegno() const
{
    // The second arrow is the first turned by half a circle about 275,275: x,y becomes
    // 550-x,550-y, as 140,250 becomes 410,300. A change to one needs its mirror.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g fill="none" stroke="#ffffff" stroke-width="40" stroke-linecap="round">
<path d="M140 250 A140 140 0 0 1 390 190"/>
<path d="M410 300 A140 140 0 0 1 160 360"/>
</g>
<g fill="#ffffff">
<polygon points="436,156 344,224 430,252"/>
<polygon points="114,394 206,326 120,298"/>
</g>
</svg>)svg");
}
