// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A written sheet with a pencil.
QByteArray icons::Note::disegno() const
{
    // Sheet and pencil are both white, so the pencil's dark outline is what sets them apart. Body
    // and point are drawn upright, then turned 35 degrees about 400,300, which brings the point to
    // about 316,424, on the sheet.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<rect x="110" y="80" width="280" height="390" rx="24" fill="#ffffff"/>
<path d="M160 170 H340 M160 240 H340 M160 310 H290 M160 380 H250" stroke="#000000" stroke-opacity="0.3" stroke-width="18" stroke-linecap="round"/>
<g transform="rotate(35 400 300)">
<rect x="375" y="140" width="54" height="250" rx="6" fill="#ffffff" stroke="#000000" stroke-opacity="0.35" stroke-width="10"/>
<polygon points="375,390 429,390 402,450" fill="#ffffff" stroke="#000000" stroke-opacity="0.35" stroke-width="10"/>
</g>
</svg>)svg");
}
