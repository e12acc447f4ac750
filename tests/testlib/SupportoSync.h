// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "ListenerSync.h"
#include "SupportoRecord.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DesktopFinto;

// What the sync tests share: a real database opened as the login opens it,
// a run driven to its end, looks at the rows and the hand-written fixtures.
namespace SupportoSync {
// The product's resolver on a new database in the fixture's folder, with no
// municipality seed (the tests decide what the table holds).
void apriDatabase();

struct Opzioni
{
    bool simulazione = false;
    bool verbose = false;
    QString password = QStringLiteral("orvs");
};
// Runs one sync against the address and waits until the instance has gone,
// which it does once the run has ended. False when it did not end in time.
bool esegui(const QString &url, ListenerSync &listener, const Opzioni &opzioni = {}, int timeoutMs = 20000);

using SupportoRecord::conta;
using SupportoRecord::tsModifica;
using SupportoRecord::valore;
using SupportoRecord::valori;
// Every row of the change log as "table=ts", sorted.
QStringList registroModifiche();
// Every row of every table of records, as text: what a run must not touch.
QStringList istantanea();

// The record elements of a fixture file (under fixtures/), as written there.
QByteArray fixture(const QString &nome);

// The rows of the app's database against the peer's store: for every kind,
// the same ids, and for each record its change time and every field equal.
// Each difference is one line; none means both stores hold the same.
QStringList differenze(const DesktopFinto &desktop);

// The column of each child of a record element, per kind (root, table, pairs).
struct Mappa
{
    QString radice;
    QString tabella;
    QList<QPair<QString, QString>> campi;
};
const QList<Mappa> &mappe();
} // namespace SupportoSync
