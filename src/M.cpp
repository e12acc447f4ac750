// SPDX-License-Identifier: LicenseRef-Proprietary
#include "M.h"

#include "common/Log.h"
#include "common/Singleton.h"

#include <QDebug>

M &M::getInstance()
{
    return Singleton<M>::get();
}

void M::setInstance(std::unique_ptr<M> tabella)
{
    Singleton<M>::set(std::move(tabella));
}

void M::resetPerTest()
{
    Singleton<M>::elimina();
}

QString M::m(const QString &chiave)
{
    return getInstance().getMessaggio(chiave);
}

QString M::getMessaggio(const QString &chiave)
{
    if (h.isEmpty())
        inizializza();
    const QString testo = h.value(chiave);
    if (!testo.isEmpty())
        return testo;
    // A lookup of LINGUA stops at the first test; without it, a table with no entry for LINGUA
    // would send m(LINGUA) back here without end. The Italian table answers "IT", so its fallbacks
    // are not logged.
    if (chiave != LINGUA && m(LINGUA) != IT)
        qCDebug(logInterfaccia).noquote() << "STRINGA NON TRADOTTA: " + chiave;
    return chiave;
}
