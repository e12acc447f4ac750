// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/Log.h"

// Every area traces at debug level by default, as the plain trace did.
Q_LOGGING_CATEGORY(logDatabase, "orvan.database")
Q_LOGGING_CATEGORY(logOggetti, "orvan.oggetti")
Q_LOGGING_CATEGORY(logSync, "orvan.sync")
Q_LOGGING_CATEGORY(logRete, "orvan.rete")
Q_LOGGING_CATEGORY(logEmail, "orvan.email")
Q_LOGGING_CATEGORY(logStatistiche, "orvan.statistiche")
// The tracker's own requests stay off unless switched on, as a debugging
// session would.
Q_LOGGING_CATEGORY(logInvioStatistiche, "orvan.statistiche.invio", QtWarningMsg)
Q_LOGGING_CATEGORY(logInterfaccia, "orvan.interfaccia")
Q_LOGGING_CATEGORY(logFile, "orvan.file")
Q_LOGGING_CATEGORY(logXml, "orvan.xml")
Q_LOGGING_CATEGORY(logDispositivo, "orvan.dispositivo")
Q_LOGGING_CATEGORY(logAvanzamento, "orvan.avanzamento")
Q_LOGGING_CATEGORY(logEccezioni, "orvan.eccezioni")
