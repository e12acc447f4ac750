// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "testlib/ListenerProva.h"

#include <QStringList>
#include <QVariant>
#include <functional>

// The outcomes of a listener (completato, errore, setDati), without info.
QStringList esiti(const ListenerProva &l);
// Waits for the first outcome; false when none came.
bool attendiEsito(const ListenerProva &l, int timeoutMs = 15000);
// Runs one operation and gives its outcomes, waiting a little for any
// report that should not follow.
QStringList esegui(ListenerProva &l, const std::function<void()> &operazione);
// The titles of a setDati list of FileId.
QStringList titoli(const QVariant &dati);
