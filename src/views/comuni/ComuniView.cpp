// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/comuni/ComuniView.h"

#include "control/Comuni.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Comune.h"
#include "properties/Icone.h"
#include "properties/Properties.h"
#include "views/common/ComuneSelector.h"
#include "views/common/NomiSchermate.h"

ComuniView::ComuniView(QObject *parent) : Schermata(parent), m_comuni(ListaDBObject::crea())
{
    setTitolo(TITOLO);
    m_comuni->setFunzioneRiga([](const DBObject &o) {
        const auto &c = static_cast<const Comune &>(o);
        return ListaDBObject::AspettoRiga{c.getCitta() + QStringLiteral(" (") + c.getCap() + QLatin1Char(')'), {}, {}};
    });
}

QUrl ComuniView::getIconaNuovo()
{
    return Icone::getUrlActionBar(QStringLiteral("nuovo"));
}

QUrl ComuniView::getIconaCerca()
{
    return Icone::getUrlActionBar(QStringLiteral("cerca"));
}

void ComuniView::inizializza()
{
    GestoreEccezioni::proteggiGui([this] {
        carica(QString());
        if (m_comuni->isEmpty()) {
            m_listaVuota = true;
            emit listaVuotaCambiata();
        }
    }, this);
}

void ComuniView::carica(const QString &testo)
{
    Comuni::caricaComuni(testo);
    const auto lista = Comuni::getComuni();
    m_comuni->sostituisci(lista ? lista->elementi() : ListaOggetti());
    emit comuniCambiati();
}

void ComuniView::cerca(const QString &testo)
{
    GestoreEccezioni::proteggiGui([&] { carica(testo); }, this);
}

void ComuniView::testoModificato(const QString &testo)
{
    if (!Properties::isIos())
        cerca(testo);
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
    const auto comune = m_comuni->get<Comune>(indice);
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

bool ComuniView::tastoIndietro()
{
    esci();
    return true;
}

void ComuniView::esci()
{
    ComuneSelector::getInstance().setSeleziona(false);
    chiudiSchermata();
}
