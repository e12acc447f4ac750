// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A gear.
QByteArray icons::Impostazioni::disegno() const
{
    // The four bars are one 70 x 390 rectangle centred on 275,275 and turned by 0, 45, 90 and 135
    // degrees. Each sticks out of the disc at both ends, by 195 - 140 = 55, which makes eight
    // teeth.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g fill="#ffffff"><circle cx="275" cy="275" r="140"/><rect x="240" y="80" width="70" height="390" rx="12"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(45 275 275)"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(90 275 275)"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(135 275 275)"/></g>
<circle cx="275" cy="275" r="60" fill="#000000" fill-opacity="0.35"/>
</svg>)svg");
}
