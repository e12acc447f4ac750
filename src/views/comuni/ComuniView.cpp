// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/comuni/ComuniView.h"

#include "control/Comuni.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Comune.h"
#include "views/common/ComuneSelector.h"
#include "views/common/NomiSchermate.h"

ComuniView::ComuniView(QObject *parent) : SchermataFiltro(VUOTA, parent)
{
    setTitolo(TITOLO);
    righe()->setFunzioneRiga([](const DBObject &o) {
        const auto &c = static_cast<const Comune &>(o);
        return ListaDBObject::AspettoRiga{c.getCitta() + QStringLiteral(" (") + c.getCap() + QLatin1Char(')'), {}, {}};
    });
}

void ComuniView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        carica(QString());
        setListaVuota(righe()->isEmpty());
    }, this);
}

void ComuniView::carica(const QString &testo)
{
    Comuni::caricaComuni(testo);
    const auto lista = Comuni::getComuni();
    righe()->sostituisci(lista ? lista->elementi() : ListaOggetti());
}

void ComuniView::cerca(const QString &testo)
{
    GestoreEccezioni::proteggiGui([&] { carica(testo); }, this);
}

void ComuniView::nuovo()
{
    auto &selettore = ComuneSelector::getInstance();
    selettore.setOggettoDaAprire(std::make_shared<Comune>());
    // In pick mode the editor goes straight back to the requester.
    if (selettore.isSeleziona())
        sostituisciSchermata(NomiSchermate::COMUNE);
    else
        apriSchermata(NomiSchermate::COMUNE);
}

void ComuniView::apri(int indice)
{
    const auto comune = righe()->get<Comune>(indice);
    if (!comune)
        return;
    auto &selettore = ComuneSelector::getInstance();
    if (selettore.isSeleziona()) {
        selettore.setOggettoSelezionato(comune);
        chiudiSchermata();
    } else {
        selettore.setOggettoDaAprire(comune);
        apriSchermata(NomiSchermate::COMUNE);
    }
}

void ComuniView::esci()
{
    ComuneSelector::getInstance().setSeleziona(false);
    chiudiSchermata();
}
