// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/PopUpOk.h"

#include "common/Singleton.h"

#include <memory>

PopUpOk &PopUpOk::getInstance()
{
    return Singleton<PopUpOk>::get();
}

void PopUpOk::resetPerTest()
{
    if (!Singleton<PopUpOk>::esiste())
        return;
    // In place, as QML keeps the presenter's address; what is bound to it sees it empty.
    PopUpOk &p = getInstance();
    p.m_coda.clear();
    p.m_testoClasse.clear();
    emit p.cambiato();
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
