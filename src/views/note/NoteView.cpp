// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/note/NoteView.h"

#include "control/Note.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Nota.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/NomiSchermate.h"
#include "views/common/NotaSelector.h"

NoteView::NoteView(QObject *parent) : SchermataLista(VUOTA, parent)
{
    setTitolo(TITOLO);
    righe()->setFunzioneRiga([](const DBObject &o) {
        const auto &n = static_cast<const Nota &>(o);
        return ListaDBObject::AspettoRiga{n.getTitolo(), n.getTesto(), {}};
    });
}

void NoteView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        const auto lista = Note::getNote();
        righe()->sostituisci(lista ? lista->elementi() : ListaOggetti());
        setListaVuota(righe()->isEmpty());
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
    const auto nota = righe()->get<Nota>(indice);
    if (!nota)
        return;
    NotaSelector::getInstance().setOggettoDaAprire(nota);
    apriSchermata(NomiSchermate::NOTA);
}
