// SPDX-License-Identifier: LicenseRef-Proprietary
#include "M.h"

#include "common/Log.h"

namespace {
std::unique_ptr<M> &istanza()
{
    static std::unique_ptr<M> slot;
    return slot;
}
} // namespace

M &M::getInstance()
{
    if (!istanza())
        istanza() = std::make_unique<M>();
    return *istanza();
}

void M::setInstance(std::unique_ptr<M> tabella)
{
    istanza() = std::move(tabella);
}

void M::resetPerTest()
{
    istanza().reset();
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
    if (chiave != LINGUA && m(LINGUA) != IT)
        qCDebug(logInterfaccia).noquote() << "STRINGA NON TRADOTTA: " + chiave;
    return chiave;
}
