// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QtGlobal>

// Typed reading and writing of the user's settings. Every value is stored as
// text: Booleans as "1"/"0", numbers as plain decimal digits.
class Preferenze
{
public:
    static inline const QString BACKGROUND = QStringLiteral("Background");
    static inline const QString FOREGROUND = QStringLiteral("Foreground");
    static inline const QString USA_BACKGROUND_IMAGE = QStringLiteral("USA_BACKGROUND_IMAGE");
    static constexpr bool USA_BACKGROUND_IMAGE_DEFAULT = true;
    static inline const QString BACKGROUND_IMAGE = QStringLiteral("BACKGROUND_IMAGE");
    static inline const QString BACKGROUND_IMAGE_DEFAULT = QStringLiteral("assets/background1.jpg");
    static inline const QString INDIRIZZO_SERVER = QStringLiteral("Indirizzo Server");

    static QString getPreferenzaString(const QString &chiave, const QString &predefinito = QString());
    static quint32 getPreferenzaUInt(const QString &chiave, quint32 predefinito = 0);
    static bool getPreferenzaBoolean(const QString &chiave, bool predefinito = false);
    // NaN and infinities read as the default.
    static double getPreferenzaNumber(const QString &chiave, double predefinito = 0);

    static void setPreferenzaString(const QString &chiave, const QString &valore);
    static void setPreferenzaUInt(const QString &chiave, quint32 valore);
    static void setPreferenzaBoolean(const QString &chiave, bool valore);
    // An infinite value is not written: the key keeps what it held.
    static void setPreferenzaNumber(const QString &chiave, double valore);

    // Clears every key, then writes the start-up hooks' preferences again.
    // The mark of a database keyed with the user's password survives.
    static void eliminaPreferenze();

    static QString getVersioneStringa();
    static qint32 getVersione();

    // Text forms shared with the other stores of the app.
    static QString testoNumero(double valore);
    static quint32 leggiUInt(const QString &testo);

    // The file behind the store; tests reopen it from another folder.
    static QString getFile();
    static void resetPerTest();
};
