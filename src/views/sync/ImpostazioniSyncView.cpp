// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/sync/ImpostazioniSyncView.h"

#include "M.h"
#include "common/Preferenze.h"
#include "eccezioni/GestoreEccezioni.h"

ImpostazioniSyncView::ImpostazioniSyncView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
    GestoreEccezioni::proteggi(
        [this] { m_indirizzo = Preferenze::getPreferenzaString(Preferenze::INDIRIZZO_SERVER, QString()); });
}

void ImpostazioniSyncView::setIndirizzoServer(const QString &indirizzo)
{
    if (indirizzo == m_indirizzo)
        return;
    m_indirizzo = indirizzo;
    emit indirizzoCambiato();
}

QString ImpostazioniSyncView::getSpiegazione()
{
    return M::m(SPIEGAZIONE);
}

void ImpostazioniSyncView::salva()
{
    GestoreEccezioni::proteggiGui(
        [this] { Preferenze::setPreferenzaString(Preferenze::INDIRIZZO_SERVER, m_indirizzo); }, this);
}

void ImpostazioniSyncView::home()
{
    tornaAllaPrima();
}
