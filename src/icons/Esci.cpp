// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// The power symbol.
QByteArray icons::Esci::disegno() const
{
    // The arc is the long way round a circle of radius 150 centred on (275,285), leaving a gap at
    // the top. The vertical bar passes through that gap.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<path d="M185 165 A150 150 0 1 0 365 165" fill="none" stroke="#ffffff" stroke-width="45" stroke-linecap="round"/>
<path d="M275 85 V265" stroke="#ffffff" stroke-width="45" stroke-linecap="round"/>
</svg>)svg");
}
