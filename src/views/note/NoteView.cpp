// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/note/NoteView.h"

#include "control/Note.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Nota.h"
#include "properties/Icone.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/NomiSchermate.h"
#include "views/common/NotaSelector.h"

NoteView::NoteView(QObject *parent) : Schermata(parent), m_note(ListaDBObject::crea())
{
    setTitolo(TITOLO);
    m_note->setFunzioneRiga([](const DBObject &o) {
        const auto &n = static_cast<const Nota &>(o);
        return ListaDBObject::AspettoRiga{n.getTitolo(), n.getTesto(), {}};
    });
}

QUrl NoteView::getIconaNuovo()
{
    return Icone::getUrlActionBar(QStringLiteral("nuovo"));
}

void NoteView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        const auto lista = Note::getNote();
        m_note->sostituisci(lista ? lista->elementi() : ListaOggetti());
        m_listaVuota = m_note->isEmpty();
        emit listaVuotaCambiata();
    }, this);
}

void NoteView::nuovo()
{
    GestoreStatistiche::registra(Stats::NUOVA_NOTA);
    NotaSelector::getInstance().setOggettoDaAprire(std::make_shared<Nota>());
    apriSchermata(NomiSchermate::NOTA);
}

void NoteView::apri(int indice)
{
    const auto nota = m_note->get<Nota>(indice);
    if (!nota)
        return;
    NotaSelector::getInstance().setOggettoDaAprire(nota);
    apriSchermata(NomiSchermate::NOTA);
}

void NoteView::indietro()
{
    chiudiSchermata();
}
