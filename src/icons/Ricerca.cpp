// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A magnifying glass.
QByteArray icons::Ricerca::disegno() const
{
    // The handle runs along the diagonal from the lens centre and starts about 134 units out,
    // within the ring's stroke (105 to 145), so no gap shows.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<circle cx="235" cy="235" r="90" fill="#ffffff" fill-opacity="0.25"/>
<circle cx="235" cy="235" r="125" fill="none" stroke="#ffffff" stroke-width="40"/>
<path d="M330 330 L455 455" stroke="#ffffff" stroke-width="62" stroke-linecap="round"/>
</svg>)svg");
}
