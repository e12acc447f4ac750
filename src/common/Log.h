// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QLoggingCategory>

// One trace category per area, so that one area's trace can be switched on or
// off alone (QT_LOGGING_RULES="orvan.*.debug=false;orvan.sync.debug=true").
// Declared in the core so that every layer can trace without reaching upwards.
Q_DECLARE_LOGGING_CATEGORY(logDatabase)
Q_DECLARE_LOGGING_CATEGORY(logOggetti)
Q_DECLARE_LOGGING_CATEGORY(logSync)
Q_DECLARE_LOGGING_CATEGORY(logRete)
Q_DECLARE_LOGGING_CATEGORY(logEmail)
Q_DECLARE_LOGGING_CATEGORY(logStatistiche)
Q_DECLARE_LOGGING_CATEGORY(logInvioStatistiche)
Q_DECLARE_LOGGING_CATEGORY(logInterfaccia)
Q_DECLARE_LOGGING_CATEGORY(logFile)
Q_DECLARE_LOGGING_CATEGORY(logXml)
Q_DECLARE_LOGGING_CATEGORY(logDispositivo)
Q_DECLARE_LOGGING_CATEGORY(logAvanzamento)
Q_DECLARE_LOGGING_CATEGORY(logEccezioni)
