// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QString>

// Turns a password into the 16-byte database key, and judges whether a
// password is strong. Keys are PBKDF2-HMAC-SHA256: slow on purpose, so a
// copied database file cannot be tried against many passwords cheaply.
class GeneratoreChiavi
{
public:
    static constexpr int LUNGHEZZA_CHIAVE = 16;
    static constexpr int ITERAZIONI = 10000;

    // The current key: a function of the password alone, so a file copied to
    // another device (a restored backup) opens there with the same password.
    static QByteArray chiave(const QString &password);
    // The older key, salted with the given text; only used to open and
    // convert files keyed the older way.
    static QByteArray chiaveVecchia(const QString &password, const QString &sale);
    // At least 8 characters, drawn from at least three of: lower-case letters,
    // upper-case letters, digits, other characters.
    static bool isPasswordForte(const QString &password);
};
