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
    controllaSeparatori(indirizzo);
    if (!indirizzo.contains(QLatin1Char('@')))
        throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_ERRATO));
}

void HelperMail::controllaSeparatori(const QString &indirizzo)
{
    // The address goes as it is between the brackets of RCPT TO and into the
    // To header: one of these would close it or add a second recipient.
    static const QString separatori = QStringLiteral("<>,;\"");
    for (const QChar c : indirizzo)
        if (separatori.contains(c))
            throw EccezioneUtente(M::m(M::HELPERMAIL_INDIRIZZO_ERRATO));
}
