// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// The calendar page with a small gear.
QByteArray icons::ImpostazioniAgenda::disegno() const
{
    // The page is shrunk to 0.85, so its frame ends near 397,391 and leaves the lower right corner
    // to the gear. The gear has the shapes of icons::Impostazioni, and its transforms apply from
    // right to left: its centre moves to the origin, it shrinks to 0.36, then it goes to 405,405.
    // Its teeth reach 195 x 0.36 = 70, well inside the dark disc of radius 120. That disc must
    // stay between page and gear, as it dims the page but not the gear.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g transform="translate(10,0) scale(0.85)"><rect x="95" y="120" width="360" height="340" rx="30" fill="none" stroke="#ffffff" stroke-width="28"/>
<rect x="95" y="120" width="360" height="90" rx="30" fill="#ffffff"/>
<g fill="#ffffff">
<rect x="165" y="75" width="36" height="90" rx="18"/><rect x="349" y="75" width="36" height="90" rx="18"/>
<rect x="140" y="245" width="45" height="45" rx="6"/><rect x="210" y="245" width="45" height="45" rx="6"/><rect x="280" y="245" width="45" height="45" rx="6"/><rect x="350" y="245" width="45" height="45" rx="6"/>
<rect x="140" y="315" width="45" height="45" rx="6"/><rect x="210" y="315" width="45" height="45" rx="6"/><rect x="280" y="315" width="45" height="45" rx="6"/><rect x="350" y="315" width="45" height="45" rx="6"/>
<rect x="140" y="385" width="45" height="45" rx="6"/><rect x="210" y="385" width="45" height="45" rx="6"/><rect x="280" y="385" width="45" height="45" rx="6"/>
</g></g>
<circle cx="405" cy="405" r="120" fill="#000000" fill-opacity="0.35"/>
<g fill="#ffffff" transform="translate(405,405) scale(0.36) translate(-275,-275)"><circle cx="275" cy="275" r="140"/><rect x="240" y="80" width="70" height="390" rx="12"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(45 275 275)"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(90 275 275)"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(135 275 275)"/></g>
<circle cx="405" cy="405" r="22" fill="#000000" fill-opacity="0.35"/>
</svg>)svg");
}
