// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/OrvanHomeView.h"
#include "views/common/NomiSchermate.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "eccezioni/GestoreEccezioni.h"
#include "properties/Icone.h"
#include "properties/Properties.h"
#include "properties/Scale.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/PopUpSiNo.h"

#include <QDateTime>

OrvanHomeView::OrvanHomeView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

void OrvanHomeView::inizializza()
{
    // The demo button goes first, then the grid is built; nothing changes it afterwards.
    m_demoVisibile = Preferenze::getPreferenzaBoolean(Definizioni::SOLO_MOBILE, Definizioni::SOLO_MOBILE_DEFAULT);
    m_pulsanti = {QStringLiteral("Contatti"), QStringLiteral("Agenda"), QStringLiteral("Pratiche"),
                  QStringLiteral("Ricerca"),  QStringLiteral("Calcoli"), QStringLiteral("Note"),
                  QStringLiteral("Sync"),     QStringLiteral("Cifratura"), QStringLiteral("Strumenti")};
    if (Properties::isAndroid())
        m_pulsanti << QStringLiteral("Esci");
    emit pulsantiCambiati();
}

int OrvanHomeView::getColonne()
{
    return Scale::getColumnNumber();
}

int OrvanHomeView::getLato()
{
    return Scale::getBigButtonSize();
}

QUrl OrvanHomeView::getIconaInfo()
{
    // Shipped at the medium size only; the bar shows it smaller.
    return Icone::getUrlIcona(QStringLiteral("interrogativo"), Icone::ICONA_MEDIA);
}

void OrvanHomeView::premi(const QString &pulsante)
{
    if (!m_pulsanti.contains(pulsante))
        return;
    GestoreEccezioni::proteggiGui([&] {
        if (pulsante == QLatin1String("Contatti")) {
            GestoreStatistiche::registra(Stats::CONTATTI);
            apriView(NomiSchermate::CONTATTI);
        } else if (pulsante == QLatin1String("Agenda")) {
            apriAgenda();
        } else if (pulsante == QLatin1String("Pratiche")) {
            GestoreStatistiche::registra(Stats::PRATICHE);
            apriView(NomiSchermate::PRATICHE);
        } else if (pulsante == QLatin1String("Ricerca")) {
            GestoreStatistiche::registra(Stats::RICERCA);
            apriView(NomiSchermate::RICERCA);
        } else if (pulsante == QLatin1String("Calcoli")) {
            apriView(NomiSchermate::CALCOLI);
        } else if (pulsante == QLatin1String("Note")) {
            GestoreStatistiche::registra(Stats::NOTE);
            apriView(NomiSchermate::NOTE);
        } else if (pulsante == QLatin1String("Sync")) {
            GestoreStatistiche::registra(Stats::SYNC);
            apriView(NomiSchermate::SYNC);
        } else if (pulsante == QLatin1String("Cifratura")) {
            GestoreStatistiche::registra(Stats::CIFRATURA);
            apriView(NomiSchermate::CIFRATURA);
        } else if (pulsante == QLatin1String("Strumenti")) {
            apriView(NomiSchermate::STRUMENTI);
        } else if (pulsante == QLatin1String("Esci")) {
            confermaUscita();
        }
    });
}

void OrvanHomeView::apriInfo()
{
    apriView(NomiSchermate::INFO);
}

void OrvanHomeView::apriInfoMobile()
{
    apriView(NomiSchermate::INFO_MOBILE);
}

void OrvanHomeView::apriDemo()
{
    apriView(NomiSchermate::RICHIEDI_DEMO);
}

void OrvanHomeView::apriView(const QString &nome)
{
    apriSchermata(nome);
}

void OrvanHomeView::apriAgenda()
{
    GestoreStatistiche::registra(Stats::AGENDA);
    Agenda::inizializza();
    if (Preferenze::getPreferenzaBoolean(Definizioni::VISUALIZZA_VISTA_MENSILE, Definizioni::VISUALIZZA_VISTA_MENSILE_DEFAULT))
        apriSchermata(NomiSchermate::AGENDA_MESE, Orologio::adessoData());
    else
        apriSchermata(NomiSchermate::LISTA_APPUNTAMENTI);
}

void OrvanHomeView::confermaUscita()
{
    // Recorded at the press, whatever the answer.
    GestoreStatistiche::registra(Stats::USCITA);
    PopUpSiNo::apri(this, DOMANDA_USCITA, [this](bool commit, const QVariant &dati) {
        if (PopUpSiNo::isSi(commit, dati))
            esciDallApp();
    });
}
