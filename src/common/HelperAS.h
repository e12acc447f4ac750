// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The database-password rule, the copy of date-times and the rolling log of
// the screens that show progress texts.
class HelperAS
{
public:
    static inline const QString PASSWORD_CORTA = QStringLiteral("La password deve essere di almeno 8 caratteri");
    static inline const QString PASSWORD_SENZA_MINUSCOLO = QStringLiteral("La password deve contenere almeno un carattere minuscolo");
    static inline const QString PASSWORD_SENZA_MAIUSCOLO = QStringLiteral("La password deve contenere almeno un carattere maiuscolo");
    static inline const QString PASSWORD_SENZA_NUMERO = QStringLiteral("La password deve contenere almeno un numero");
    static inline const QString PASSWORD_NON_VALIDA = QStringLiteral("La password non è valida (errore validazione)");

    // The key generator's yes-or-no strength judgement, the last rule of
    // controllaPasswordComplessa. It belongs to the database connection; the
    // start-up code installs it. With none installed no password is refused by it.
    using ControlloRobustezza = std::function<bool(const QString &password)>;
    static void setControlloRobustezza(ControlloRobustezza controllo);

    // Throws EccezioneUtente with the first rule that the password breaks.
    static void controllaPasswordComplessa(const QString &password);

    static QDateTime clone(const QDateTime &data);

    // Drops the oldest line when the log holds more than limite, puts the
    // new line first and returns every line, newest first, each ending in "\n".
    static QString infoMultipla(QStringList &lista, const QString &testo, int limite);

    static QString getVersione();
    static QString getDescrizioneDebug();
    static bool isDebugBuild();

    static void resetPerTest();
};
