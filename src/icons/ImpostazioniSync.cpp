// SPDX-License-Identifier: LicenseRef-Proprietary
#include "icons/IconeMenu.h"

// The two round arrows with a small gear.
QByteArray icons::ImpostazioniSync::disegno() const
{
    // The arrows are those of icons::Sync scaled by 0.85 from the top left corner, so the point at
    // 436,156 lands near 371,133 and the lower right is freed. The gear group and its disc use the
    // same numbers as in icons::ImpostazioniAgenda; change them together, or the two settings
    // icons no longer match.
    return QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 550 550">
<g transform="scale(0.85)"><g fill="none" stroke="#ffffff" stroke-width="40" stroke-linecap="round">
<path d="M140 250 A140 140 0 0 1 390 190"/>
<path d="M410 300 A140 140 0 0 1 160 360"/>
</g>
<g fill="#ffffff">
<polygon points="436,156 344,224 430,252"/>
<polygon points="114,394 206,326 120,298"/>
</g></g>
<circle cx="405" cy="405" r="120" fill="#000000" fill-opacity="0.35"/>
<g fill="#ffffff" transform="translate(405,405) scale(0.36) translate(-275,-275)"><circle cx="275" cy="275" r="140"/><rect x="240" y="80" width="70" height="390" rx="12"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(45 275 275)"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(90 275 275)"/><rect x="240" y="80" width="70" height="390" rx="12" transform="rotate(135 275 275)"/></g>
<circle cx="405" cy="405" r="22" fill="#000000" fill-opacity="0.35"/>
</svg>)svg");
}
