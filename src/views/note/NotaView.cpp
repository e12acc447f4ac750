// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/note/NotaView.h"

#include "objects/Nota.h"
#include "views/common/NotaSelector.h"

NotaView::NotaView(QObject *parent) : ModificaView(parent) {}

void NotaView::apri()
{
    apriRecord(m_nota, NotaSelector::getInstance(), ELIMINA);
    setTitolo(TITOLO);
    setEliminaVisibile(m_nota->isSalvato());
}

void NotaView::abilitaCampi()
{
    m_nota->setApertoGUI(true);
    aggiornaInModifica();
}

void NotaView::riempiCampi()
{
    if (!m_nota)
        return;
    m_titolo = m_nota->getTitolo();
    m_testo = m_nota->getTesto();
    emit campiCambiati();
}

void NotaView::salvaCampi()
{
    if (!m_nota)
        return;
    m_nota->setTitolo(m_titolo);
    m_nota->setTesto(m_testo);
}
