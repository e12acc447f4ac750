// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/DBObjectSelector.h"

void DBObjectSelector::setSeleziona(bool seleziona)
{
    const bool cambiata = seleziona != m_seleziona;
    m_seleziona = seleziona;
    if (!seleziona && m_selezionato) {
        m_selezionato.reset();
        emit oggettoSelezionatoChanged();
    }
    if (cambiata)
        emit selezionaChanged();
}

void DBObjectSelector::setOggettoSelezionato(std::shared_ptr<DBObject> oggetto)
{
    m_selezionato = std::move(oggetto);
    emit oggettoSelezionatoChanged();
}

void DBObjectSelector::setOggettoDaAprire(std::shared_ptr<DBObject> oggetto)
{
    m_daAprire = std::move(oggetto);
    emit oggettoDaAprireChanged();
}

void DBObjectSelector::resetOggettoDaAprire()
{
    if (!m_daAprire)
        return;
    m_daAprire->setApertoGUI(false);
    m_daAprire.reset();
    emit oggettoDaAprireChanged();
}

void DBObjectSelector::azzera()
{
    m_seleziona = false;
    m_selezionato.reset();
    m_daAprire.reset();
    emit selezionaChanged();
    emit oggettoSelezionatoChanged();
    emit oggettoDaAprireChanged();
}
