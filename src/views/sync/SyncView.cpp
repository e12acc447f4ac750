// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/sync/SyncView.h"

#include "ImpostazioniBuild.h"
#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperAS.h"
#include "common/Log.h"
#include "common/Preferenze.h"
#include "eccezioni/GestoreEccezioni.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "sync/GestoreSync.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"

SyncView::SyncView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
    GestoreEccezioni::proteggi([this] {
        m_primoSync = Preferenze::getPreferenzaNumber(Definizioni::ULTIMA_SINCRONIZZAZIONE,
                                                      Definizioni::ULTIMA_SINCRONIZZAZIONE_DEFAULT)
                      == 0;
    });
}

SyncView::~SyncView() = default;

void SyncView::attivazione()
{
    // Also while a run started here is going: a second one may then start beside it.
    setSyncAbilitato(true);
}

void SyncView::setSimulazione(bool simulazione)
{
    if (simulazione == m_simulazione)
        return;
    m_simulazione = simulazione;
    emit opzioniCambiate();
}

void SyncView::setVerbose(bool verbose)
{
    if (verbose == m_verbose)
        return;
    m_verbose = verbose;
    emit opzioniCambiate();
}

void SyncView::setSyncAbilitato(bool abilitato)
{
    if (abilitato == m_syncAbilitato)
        return;
    m_syncAbilitato = abilitato;
    emit syncAbilitatoCambiato();
}

QString SyncView::getUrl()
{
    return QStringLiteral("http://") + Preferenze::getPreferenzaString(Preferenze::INDIRIZZO_SERVER, QString())
           + QLatin1Char('/');
}

void SyncView::sincronizza()
{
    GestoreStatistiche::registra(Stats::SINCRONIZZA);
    setSyncAbilitato(false);
    try {
        // The run owns itself once started and goes when it has ended.
        auto *sync = new GestoreSync();
        sync->setListener(this);
        sync->setUrl(getUrl());
        sync->setSimulazione(m_simulazione);
        sync->setVerbose(m_verbose);
        sync->iniziaSync(QString::fromUtf8(ImpostazioniBuild::PASS_SYNC));
    } catch (const std::exception &e) {
        errore(GestoreEccezioni::perUtente(e, logSync));
    }
}

void SyncView::apriImpostazioni()
{
    apriSchermata(NomiSchermate::IMPOSTAZIONI_SYNC);
}

void SyncView::apriInfo()
{
    apriSchermata(NomiSchermate::INFO_SYNC);
}

void SyncView::completato()
{
    PopUpOk::show(M::m(COMPLETATA), this);
    setSyncAbilitato(true);
}

void SyncView::errore(const EccezioneUtente &errore)
{
    PopUpOk::show(M::m(ERRORE_SYNC) + QLatin1Char('\n') + errore.getMessage(), this);
    setSyncAbilitato(true);
    info(errore.getMessage());
}

void SyncView::info(const QString &testo)
{
    m_messaggi = HelperAS::infoMultipla(m_arrayMessaggi, testo, LIMITE_LOG);
    qCDebug(logSync).noquote() << testo;
    // Bound to the log, so each line shows at once while the run goes on.
    emit messaggiCambiati();
}

void SyncView::popupOk(const QString &testo)
{
    PopUpOk::show(testo, this);
}

void SyncView::richiedi(const QString &, Risposta risposta)
{
    if (risposta)
        risposta(false);
}
