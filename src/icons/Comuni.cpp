// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A town hall with columns and a pediment.
QByteArray icons::Comuni::disegno() const
{
    // Everything is symmetrical about x 275, with 15 units between the stacked parts. The gap
    // between the middle columns is 40, against 30 for the outer ones, like an entrance.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g fill="#ffffff">
<polygon points="275,70 470,180 80,180"/>
<rect x="100" y="195" width="350" height="30"/>
<rect x="125" y="240" width="50" height="165"/><rect x="205" y="240" width="50" height="165"/>
<rect x="295" y="240" width="50" height="165"/><rect x="375" y="240" width="50" height="165"/>
<rect x="90" y="420" width="370" height="45"/>
</g>
</svg>)svg");
}
