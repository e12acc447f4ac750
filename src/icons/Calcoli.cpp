// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A pocket calculator.
QByteArray icons::Calcoli::disegno() const
{
    // Keys sit at a pitch of 75 across and 65 down, with gaps of 15 and 20. The two larger keys
    // fill whole grid cells: the tall one is 45 + 20 + 45 = 110 high, the wide one 60 + 15 + 60 =
    // 135. Moving a key means keeping these sums.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<rect x="130" y="70" width="290" height="410" rx="36" fill="#ffffff"/>
<rect x="170" y="110" width="210" height="80" rx="10" fill="#000000" fill-opacity="0.4"/>
<g fill="#000000" fill-opacity="0.3"><rect x="170" y="220" width="60" height="45" rx="8"/><rect x="245" y="220" width="60" height="45" rx="8"/><rect x="320" y="220" width="60" height="45" rx="8"/><rect x="170" y="285" width="60" height="45" rx="8"/><rect x="245" y="285" width="60" height="45" rx="8"/><rect x="320" y="285" width="60" height="45" rx="8"/><rect x="170" y="350" width="60" height="45" rx="8"/><rect x="245" y="350" width="60" height="45" rx="8"/><rect x="320" y="350" width="60" height="110" rx="8"/><rect x="170" y="415" width="135" height="45" rx="8"/></g>
</svg>)svg");
}
