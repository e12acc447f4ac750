// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// Text helpers. Statements bind every value, so apostrofi is never needed
// for SQL of ours; it stays for texts that other programs quote.
class HelperString
{
public:
    // Every apostrophe doubled.
    static QString apostrofi(const QString &testo);
    // Every match of the regular expression replaced by the replacement, taken
    // literally; an invalid pattern leaves the text unchanged.
    static QString rimpiazza(const QString &testo, const QString &pattern, const QString &sostituto);
    // Every stretch from a "<" up to and including the next ">" removed.
    static QString rimuoviTag(const QString &testo);
    // The text without the halves of a surrogate pair that stand alone (what
    // a cut in the middle of a character leaves): no character, and stored
    // by the database engine as "?".
    static QString caratteriInteri(const QString &testo);
};
