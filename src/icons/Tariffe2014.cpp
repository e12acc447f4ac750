// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A pair of scales.
QByteArray icons::Tariffe2014::disegno() const
{
    // Each pan is a half disc of radius 65 centred under its end of the beam, at x 120 and x 430.
    // The cords end at y 300, on the rims, and their own stroke width of 12 overrides the group's
    // 26.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g stroke="#ffffff" stroke-width="26" stroke-linecap="round" fill="none">
<path d="M275 100 V440"/>
<path d="M120 160 H430"/>
<path d="M120 160 L70 300 M120 160 L170 300 M430 160 L380 300 M430 160 L480 300" stroke-width="12"/>
</g>
<g fill="#ffffff">
<path d="M55 300 H185 A65 65 0 0 1 55 300 Z"/>
<path d="M365 300 H495 A65 65 0 0 1 365 300 Z"/>
<rect x="185" y="430" width="180" height="40" rx="15"/>
<circle cx="275" cy="115" r="30"/>
</g>
</svg>)svg");
}
