// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperMail.h"

#include "M.h"
#include "eccezioni/EccezioneUtente.h"

void HelperMail::controllaIndirizzoMail(const QString &indirizzo)
{
    if (indirizzo.isNull())
        throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_NULLO));
    if (indirizzo.isEmpty())
        return;
    for (const QChar c : indirizzo)
        if (c.isSpace())
            throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_CONTIENE_SPAZI));
    // A control character would let an address from a synced record end a
    // mail header or smuggle a second line into it.
    for (const QChar c : indirizzo)
        if (c.category() == QChar::Other_Control)
            throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_ERRATO));
    if (!indirizzo.contains(QLatin1Char('@')))
        throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_ERRATO));
}
