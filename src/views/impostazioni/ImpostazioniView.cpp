// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/impostazioni/ImpostazioniView.h"

#include "Navigatore.h"
#include "eccezioni/GestoreEccezioni.h"
#include "properties/Properties.h"

ImpostazioniView::ImpostazioniView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

QUrl ImpostazioniView::getIconaIndietro()
{
    return iconaActionBar(QStringLiteral("indietro"));
}

void ImpostazioniView::apriAgenda()
{
    apri(QStringLiteral("ImpostazioniAgendaView"));
}

void ImpostazioniView::apriSync()
{
    apri(QStringLiteral("ImpostazioniSyncView"));
}

void ImpostazioniView::indietro()
{
    if (Navigatore *n = getNavigatore())
        n->popView();
}

void ImpostazioniView::home()
{
    if (Navigatore *n = getNavigatore())
        n->popToFirstView();
}

void ImpostazioniView::mostrata(int larghezza, int altezza)
{
    // Once, when the screen is first shown at its size.
    if (m_mostrata || larghezza <= 0 || altezza <= 0)
        return;
    m_mostrata = true;
    GestoreEccezioni::proteggi([&] { Properties::aggiornaRisoluzione(QSize(larghezza, altezza)); });
}

void ImpostazioniView::apri(const QString &nome)
{
    if (Navigatore *n = getNavigatore())
        n->pushView(nome);
}
