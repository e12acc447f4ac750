// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/note/NotaView.h"

#include "eccezioni/GestoreEccezioni.h"
#include "objects/Nota.h"
#include "views/common/NotaSelector.h"

NotaView::NotaView(QObject *parent) : ModificaView(parent) {}

void NotaView::inizializza()
{
    ModificaView::inizializza();
    GestoreEccezioni::proteggiGui([this] {
        auto &selettore = NotaSelector::getInstance();
        setSelector(&selettore);
        m_nota = std::dynamic_pointer_cast<Nota>(selettore.getOggettoDaAprire());
        if (!m_nota) {
            m_nota = std::make_shared<Nota>();
            selettore.setOggettoDaAprire(m_nota);
        }
        if (!m_nota->isSalvato())
            abilitaCampi();
        else
            setEliminaVisibile(true);
        setTitolo(TITOLO);
        setMessaggioElimina(ELIMINA);
        setOggetto(m_nota);
    }, this);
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
