// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// Direct looks at the rows of the open database, for the tests that save
// records through the product's classes (records, sync, controllers).
namespace SupportoRecord {
QStringList valori(const QString &sql, const QVariantList &parametri = {});
// The first value, or "<nessuno>".
QString valore(const QString &sql, const QVariantList &parametri = {});
int conta(const QString &tabella);
// The change log's time of the table, or -1 when it has no row.
qint64 tsModifica(const QString &tabella);
// A small authorities table written by hand in the install folder, one row
// per text of values in column order (id, ts, descrizione, the six class
// flags, fasi), such as "'a1', 0, 'Tribunale', 1, 1, 0, 0, 0, 0, '1,2,3'".
void scriviTabellaAutorita(const QString &cartellaInstallazione, const QStringList &righe);
} // namespace SupportoRecord
