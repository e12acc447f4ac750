// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/comuni/ComuneView.h"

#include "common/Definizioni.h"
#include "common/Preferenze.h"
#include "objects/Comune.h"
#include "views/common/ComuneSelector.h"

ComuneView::ComuneView(QObject *parent) : ModificaView(parent) {}

void ComuneView::apri()
{
    apriRecord(m_comune, ComuneSelector::getInstance(), ELIMINA);
    setTitolo(m_comune->getCitta());
    // The seed's municipalities (change time 0) cannot be deleted.
    setEliminaVisibile(Preferenze::getPreferenzaBoolean(Definizioni::SOLO_MOBILE, Definizioni::SOLO_MOBILE_DEFAULT)
                       && m_comune->isEliminabile());
}

void ComuneView::abilitaCampi()
{
    m_comune->setApertoGUI(true);
    aggiornaInModifica();
}

void ComuneView::riempiCampi()
{
    if (!m_comune)
        return;
    m_citta = m_comune->getCitta();
    m_provincia = m_comune->getProvincia();
    m_cap = m_comune->getCap();
    m_codicefiscale = m_comune->getCodicefiscale();
    emit campiCambiati();
}

void ComuneView::salvaCampi()
{
    if (!m_comune)
        return;
    m_comune->setCitta(m_citta);
    m_comune->setProvincia(m_provincia);
    m_comune->setCap(m_cap);
    m_comune->setCodicefiscale(m_codicefiscale);
}
