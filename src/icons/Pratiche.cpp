// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A folder holding a sheet.
QByteArray icons::Pratiche::disegno() const
{
    // The order gives the depth: the faint back of the folder, then the sheet, then the opaque
    // front. The front starts at y 215 and hides the sheet's last 60 units.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g fill="#ffffff">
<path d="M80 150 H220 L260 190 H470 V260 H80 Z" fill-opacity="0.6"/>
<rect x="135" y="115" width="280" height="160" fill-opacity="0.9"/>
<rect x="80" y="215" width="390" height="250" rx="24"/>
</g>
<path d="M200 300 H350" stroke="#000000" stroke-opacity="0.3" stroke-width="22" stroke-linecap="round"/>
</svg>)svg");
}
