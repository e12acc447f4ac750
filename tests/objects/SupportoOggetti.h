// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "SupportoRecord.h"
#include "objects/DBObject.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// What the record tests share: a real database opened the way the login
// opens it, direct looks at its rows, and XML fixtures.
namespace SupportoOggetti {
// Installs the product's resolver and opens a new database with the default
// password in the fixture's data folder.
void apriDatabase();
using SupportoRecord::conta;
using SupportoRecord::tsModifica;
using SupportoRecord::valore;
using SupportoRecord::valori;
// The message of the thrown error, or "<nessun errore>".
QString messaggioDi(const std::function<void()> &f);
// Parses a fixture; a broken fixture stops the test program.
QDomDocument documento(const QString &xml);
// The names of the children of the record's XML element, in order.
QStringList figli(const DBObject &oggetto);
// The text of one child of the record's XML element ("<assente>" when missing).
QString testoFiglio(const DBObject &oggetto, const QString &nome);
// The built authorities table, copied into the fixture's install folder.
void installaAutorita(const QString &cartellaInstallazione);
} // namespace SupportoOggetti
