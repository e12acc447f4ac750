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
    if (!istanza())
        return;
    // QML bound to the presenter sees it empty before it goes.
    istanza()->m_coda.clear();
    istanza()->m_testoClasse.clear();
    emit istanza()->cambiato();
}

void PopUpOk::show(const QString &testo, QObject *contenitore)
{
    setTesto(testo);
    apri(contenitore);
}

void PopUpOk::setTesto(const QString &testo)
{
    getInstance().m_testoClasse = testo;
}

QString PopUpOk::getTestoClasse()
{
    return getInstance().m_testoClasse;
}

void PopUpOk::apri(QObject *)
{
    auto &p = getInstance();
    p.m_coda.enqueue(p.m_testoClasse);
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
