// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/pratiche/CalloutNuovaFase.h"

#include "objects/Pratica.h"
#include "objects/TipoFase.h"
#include "views/common/PraticaSelector.h"

CalloutNuovaFase::CalloutNuovaFase(QObject *parent) : CalloutModal(parent), m_tipi(ListaDBObject::crea())
{
    setBloccaBack(true);
}

void CalloutNuovaFase::setMessaggio(const QString &testo)
{
    if (testo == m_messaggio)
        return;
    m_messaggio = testo;
    emit messaggioCambiato();
}

void CalloutNuovaFase::apri(QObject *ancora)
{
    const auto pratica = std::dynamic_pointer_cast<Pratica>(PraticaSelector::getInstance().getOggettoDaAprire());
    ListaOggetti tipi;
    if (pratica)
        for (const auto &t : TipoFase::getTipiFasiClasse(pratica->getClassePratica()))
            tipi.append(t);
    m_tipi->sostituisci(tipi);
    if (m_tipi->isEmpty()) {
        emit chiuso(false, QVariant());
        return;
    }
    open(ancora, true);
}

void CalloutNuovaFase::scegli(int indice)
{
    const auto tipo = m_tipi->get<TipoFase>(indice);
    if (!tipo)
        return;
    close(true, QVariant::fromValue(tipo->getId()));
}
