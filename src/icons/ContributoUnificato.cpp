// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// A sheet with the euro sign.
QByteArray icons::ContributoUnificato::disegno() const
{
    // The fold's triangle shares the two ends of the sheet's cut corner, (340,70) and (430,160),
    // so they must move together. The large arc opens to the right and two bars cross it.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<path fill="#ffffff" d="M130 70 H340 L430 160 V480 H130 Z"/>
<path fill="#000000" fill-opacity="0.25" d="M340 70 V160 H430 Z"/>
<g fill="none" stroke="#000000" stroke-opacity="0.45" stroke-linecap="round">
<path d="M345 255 A85 85 0 1 0 345 385" stroke-width="28"/>
<path d="M190 295 H310 M190 345 H300" stroke-width="22"/>
</g>
</svg>)svg");
}
