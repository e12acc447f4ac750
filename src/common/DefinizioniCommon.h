// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// Constants that the generic data machinery shares with every product.
class DefinizioniCommon
{
public:
    static constexpr int UNDEFINED = -1;
    static constexpr int MODIFICA = 42;
    static inline const QString TABELLAMODIFICHE = QStringLiteral("modifiche");
    static inline const QString TABELLAINFORMAZIONI = QStringLiteral("informazioni");

    static inline const QString STATISTICHE_ATTIVE = QStringLiteral("STATISTICHE_ATTIVE");
    static inline const QString BUNDLECOPIATO = QStringLiteral("BundleCopiato");
    static inline const QString DATABASECIFRATO = QStringLiteral("DatabaseCifrato");
    static inline const QString DECIMALI_INTERMEDI = QStringLiteral("DecimaliIntermedi");
    static inline const QString DECIMALI_TOTALI = QStringLiteral("DecimaliTotali");
    static inline const QString DECIMALI_QUANTITA = QStringLiteral("DecimaliQuantita");
};
