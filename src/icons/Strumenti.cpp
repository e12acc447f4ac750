// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// An open-end wrench.
QByteArray icons::Strumenti::disegno() const
{
    // Drawn upright, then turned 45 degrees clockwise about the centre. The handle starts at y
    // 200, above the head's lowest point at 250, so the two overlap.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g fill="#ffffff" transform="rotate(45 275 275)">
<rect x="245" y="200" width="60" height="300" rx="30"/>
<path d="M195 60 L195 170 A80 80 0 0 0 355 170 L355 60 L315 60 L315 150 L235 150 L235 60 Z"/>
</g>
</svg>)svg");
}
