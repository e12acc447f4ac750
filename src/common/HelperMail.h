// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// The minimal check of a mail address. A null QString is "no address at
// all"; the empty text is accepted as "no address given". An address holds
// an "@" and no blank, control character, angle bracket, comma, semicolon
// or double quote.
class HelperMail
{
public:
    // Throws EccezioneUtente with the rule broken.
    static void controllaIndirizzoMail(const QString &indirizzo);
    // Only the angle brackets, comma, semicolon and double quote.
    static void controllaSeparatori(const QString &indirizzo);
};
