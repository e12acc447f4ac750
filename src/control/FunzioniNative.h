// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// Device actions: an address handed to the system, which opens the app that
// serves its scheme. Nothing comes back; when no app takes it nothing happens.
class FunzioniNative
{
public:
    static inline const QString TEL = QStringLiteral("tel:");
    static inline const QString SMS = QStringLiteral("sms:");
    static inline const QString MAILTO = QStringLiteral("mailto:");
    static inline const QString HTTP = QStringLiteral("http://");

    // Numbers and addresses come from records that a sync may fill: they are
    // percent-encoded, so that none can add a query ("?attach=", "?body=")
    // or a header to what the system opens.
    static void telefona(const QString &numero);
    static void sms(const QString &numero);
    static void email(const QString &indirizzo);
    // The site keeps its path and query; blanks, control characters and
    // letters outside ASCII are encoded.
    static void aprisito(const QString &sito);
    // Hands over only http, https, tel, sms, mailto and geo addresses; any
    // other is traced and dropped.
    static void inviaRichiesta(const QString &indirizzo);

    // Keep-awake, on Android and iOS only.
    static void mantieniAttivo(bool attivo);
    static bool isMantieniAttivo();
};
