// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// Two people, one in front of the other.
QByteArray icons::Contatti::disegno() const
{
    // Drawing order makes the depth: the rear figure comes first at 55% opacity, then the opaque
    // front one covers it where the shoulders overlap, from x 220 to 365.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g fill="#ffffff">
<circle cx="335" cy="185" r="70" fill-opacity="0.55"/>
<path d="M220 420 C220 330 270 280 335 280 C400 280 450 330 450 420 Z" fill-opacity="0.55"/>
<circle cx="225" cy="215" r="85"/>
<path d="M85 465 C85 365 145 310 225 310 C305 310 365 365 365 465 Z"/>
</g>
</svg>)svg");
}
