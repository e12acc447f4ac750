// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QString>

// The calculators' tables in a test's install folder: a small fixture
// written from SQL, or the shipped table built from its SQL text.
class Ambiente;

namespace SupportoCalcoli {
// A fresh fixture with the plain resolver and that one table written.
void preparaCon(Ambiente &ambiente, const QString &file, const QByteArray &sql);
// tabelle/<file> in the install folder, made anew from the statements.
void scriviTabella(const QString &cartellaInstallazione, const QString &file, const QByteArray &sql);
// The built table of that name ("contributo.sqlite"), copied into tabelle/.
void installaTabella(const QString &cartellaInstallazione, const QString &file);
// A fresh fixture with the plain resolver and every shipped table of the calculators.
void preparaConTabelleSpedite(Ambiente &ambiente);
// The text PopUpOk shows now, "" when it is closed; then it is closed.
QString avvisoMostrato();
} // namespace SupportoCalcoli
