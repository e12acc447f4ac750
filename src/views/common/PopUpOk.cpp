// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/PopUpOk.h"

#include <memory>

namespace {
std::unique_ptr<PopUpOk> &istanza()
{
    static std::unique_ptr<PopUpOk> slot;
    return slot;
}
} // namespace

PopUpOk &PopUpOk::getInstance()
{
    if (!istanza())
        istanza().reset(new PopUpOk);
    return *istanza();
}

void PopUpOk::resetPerTest()
{
    istanza().reset();
}

void PopUpOk::show(const QString &testo, QObject *)
{
    auto &p = getInstance();
    p.m_coda.enqueue(testo);
    emit p.cambiato();
}

void PopUpOk::chiudi()
{
    if (m_coda.isEmpty())
        return;
    const QString testo = m_coda.dequeue();
    emit cambiato();
    emit chiuso(testo);
}
