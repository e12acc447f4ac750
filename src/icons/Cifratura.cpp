// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A closed padlock.
QByteArray icons::Cifratura::disegno() const
{
    // The shackle is a half circle of radius 90 between x 185 and 365. Its legs run down to y 250,
    // ten units into the body that starts at 240, so no gap shows.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<path d="M185 250 V190 A90 90 0 0 1 365 190 V250" fill="none" stroke="#ffffff" stroke-width="40"/>
<rect x="130" y="240" width="290" height="230" rx="30" fill="#ffffff"/>
<circle cx="275" cy="335" r="32" fill="#000000" fill-opacity="0.35"/>
<rect x="259" y="340" width="32" height="75" rx="10" fill="#000000" fill-opacity="0.35"/>
</svg>)svg");
}
