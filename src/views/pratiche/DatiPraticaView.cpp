// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/pratiche/DatiPraticaView.h"

#include "common/Definizioni.h"
#include "common/HelperDate.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/PraticaUtil.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/Autorita.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/TipoFase.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/ComuneSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/pratiche/PraticaView.h"

#include <cmath>

DatiPraticaView::DatiPraticaView(PraticaView *schermata)
    : QObject(schermata), m_schermata(schermata), m_autorita(ListaDBObject::crea()),
      m_calloutStati(new CalloutModal(this)), m_calloutFasi(new CalloutModal(this)),
      m_calloutNuovaFase(new CalloutNuovaFase(this))
{
    m_calloutStati->setBloccaBack(true);
    m_calloutFasi->setBloccaBack(true);
    connect(m_calloutNuovaFase, &CalloutModal::chiuso, this, &DatiPraticaView::tipoScelto);
}

qint32 DatiPraticaView::intero(const QString &testo)
{
    bool ok = false;
    const double v = testo.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0)
        return 0;
    return qint32(v);
}

void DatiPraticaView::inizializza(bool inVista)
{
    m_eliminaFaseVisibile = Preferenze::getPreferenzaBoolean(Definizioni::SOLO_MOBILE, Definizioni::SOLO_MOBILE_DEFAULT);
    m_stati = Pratica::getStatiPratiche();
    // After a save that stayed on the screen the phases were read back: find ours again by id.
    const auto fase = PraticaUtil::getFaseSelezionata();
    const auto fasi = PraticaUtil::getFasi();
    if (fase && (!fasi || !fasi->contains(fase.get())))
        PraticaUtil::setFaseSelezionata(m_pratica->getFaseId(fase->getId()));
    auto &comuni = ComuneSelector::getInstance();
    if (comuni.isSeleziona()) {
        const auto comune = comuni.getComune();
        if (comune && PraticaUtil::getFaseSelezionata())
            PraticaUtil::getFaseSelezionata()->setLuogoAutorita(comune.get());
        comuni.setSeleziona(false);
    }
    m_numeroModificabile = !m_pratica->isSalvato();
    riempiCampi();
    if (!PraticaUtil::getFaseSelezionata() && !m_pratica->isSalvato() && inVista)
        nuovaFase();
}

ListaDBObject *DatiPraticaView::getModelloFasi() const
{
    const auto fasi = PraticaUtil::getFasi();
    return fasi ? fasi.get() : nullptr;
}

int DatiPraticaView::getIndiceFase() const
{
    const auto fasi = PraticaUtil::getFasi();
    const auto fase = PraticaUtil::getFaseSelezionata();
    return fasi && fase ? fasi->indexOf(fase.get()) : -1;
}

int DatiPraticaView::getIndiceAutorita() const
{
    if (!m_autoritaSelezionata)
        return -1;
    for (int i = 0; i < m_autorita->size(); ++i)
        if (const auto a = m_autorita->get<Autorita>(i); a && a->getId() == m_autoritaSelezionata->getId())
            return i;
    return -1;
}

bool DatiPraticaView::hasFaseSelezionata() const
{
    return PraticaUtil::getFaseSelezionata() != nullptr;
}

void DatiPraticaView::riempiCampi()
{
    m_classe = m_pratica->getClassePratica();
    m_numero = m_pratica->getNumeroPratica() == 0 ? QString() : QString::number(m_pratica->getNumeroPratica());
    m_anno = QString::number(m_pratica->getAnnoPratica() == 0 ? Orologio::adessoData().date().year()
                                                              : m_pratica->getAnnoPratica());
    m_serie = m_pratica->getSerie();
    m_oggetto = m_pratica->getOggetto();
    m_stato = m_pratica->getStatoPratica();
    const QDateTime creazione = m_pratica->getDataCreazione();
    m_dataSelezionata = HelperDate::isInitialized(creazione) ? creazione : Orologio::adessoData();
    if (!PraticaUtil::getFaseSelezionata() && m_pratica->isSalvato())
        PraticaUtil::setFaseSelezionata(m_pratica->getFaseRecente());
    riempiFase();
}

void DatiPraticaView::riempiFase()
{
    const auto fase = PraticaUtil::getFaseSelezionata();
    // A phase with no start keeps no date here, so its picker starts on today, not on the epoch.
    m_inizioFase = fase && HelperDate::isInitialized(fase->getDataInizio()) ? fase->getDataInizio() : QDateTime();
    m_numeroRuolo = fase && fase->getNumeroRuolo() != 0 ? QString::number(fase->getNumeroRuolo()) : QString();
    m_annoRuolo = fase && fase->getAnnoRuolo() != 0 ? QString::number(fase->getAnnoRuolo()) : QString();
    m_autoritaSelezionata.reset();
    m_idAutorita = fase ? fase->getIdAutorita() : QStringLiteral("0");
    m_luogo.clear();
    if (fase) {
        // Without the shipped authority table the field stays empty; the rest works.
        const QString id = fase->getIdAutorita();
        if (!id.isEmpty() && id != QStringLiteral("0"))
            GestoreEccezioni::proteggiGui([&] { m_autoritaSelezionata = fase->getAutorita(); }, m_schermata);
        GestoreEccezioni::proteggiGui([&] {
            if (const auto luogo = fase->getLuogoAutorita())
                m_luogo = luogo->getCitta();
        }, m_schermata);
    }
    emit campiCambiati();
}

QString DatiPraticaView::getTestoDataCreazione() const
{
    return HelperDate::getDMY(m_dataSelezionata);
}

QString DatiPraticaView::getTestoFase() const
{
    const auto fase = PraticaUtil::getFaseSelezionata();
    return fase ? fase->toString() : QStringLiteral("Nessuna fase");
}

QString DatiPraticaView::getTestoInizioFase() const
{
    return HelperDate::isInitialized(m_inizioFase) ? HelperDate::getDMY(m_inizioFase) : QString();
}

QString DatiPraticaView::getTestoAutorita() const
{
    return m_autoritaSelezionata ? m_autoritaSelezionata->getDescrizione() : QString();
}

void DatiPraticaView::imposta(QString &campo, const QString &testo)
{
    if (campo == testo)
        return;
    campo = testo;
    emit campiCambiati();
}

void DatiPraticaView::setNumero(const QString &t) { imposta(m_numero, t); }
void DatiPraticaView::setAnno(const QString &t) { imposta(m_anno, t); }
void DatiPraticaView::setSerie(const QString &t) { imposta(m_serie, t); }
void DatiPraticaView::setOggetto(const QString &t) { imposta(m_oggetto, t); }
void DatiPraticaView::setNumeroRuolo(const QString &t) { imposta(m_numeroRuolo, t); }
void DatiPraticaView::setAnnoRuolo(const QString &t) { imposta(m_annoRuolo, t); }

void DatiPraticaView::salvaFase()
{
    const auto fase = PraticaUtil::getFaseSelezionata();
    if (!fase)
        return;
    if (HelperDate::isInitialized(m_inizioFase))
        fase->setDataInizio(m_inizioFase);
    fase->setNumeroRuolo(intero(m_numeroRuolo));
    fase->setAnnoRuolo(intero(m_annoRuolo));
    fase->setIdAutorita(m_idAutorita);
}

void DatiPraticaView::salvaCampi()
{
    m_pratica->setNumeroPratica(intero(m_numero));
    m_pratica->setAnnoPratica(intero(m_anno));
    m_pratica->setOggetto(m_oggetto);
    m_pratica->setSerie(m_serie);
    m_pratica->setStatoPratica(m_stato);
    if (HelperDate::isInitialized(m_dataSelezionata))
        m_pratica->setDataCreazione(m_dataSelezionata);
    salvaFase();
    m_pratica->setFasi(PraticaUtil::getFasi());
}

void DatiPraticaView::setFaseSelezionata(std::shared_ptr<Fase> fase)
{
    PraticaUtil::setFaseSelezionata(std::move(fase));
}

// ---- Phases

void DatiPraticaView::nuovaFase()
{
    m_nuovaFaseSuClasse = !PraticaUtil::getFaseSelezionata();
    if (m_nuovaFaseSuClasse) {
        m_calloutNuovaFase->setMessaggio(PRIMA_FASE);
    } else {
        GestoreStatistiche::registra(Stats::NUOVA_FASE);
        m_calloutNuovaFase->setMessaggio(ALTRA_FASE);
    }
    emit campiCambiati();
    m_calloutNuovaFase->apri();
}

void DatiPraticaView::tipoScelto(bool commit, const QVariant &dati)
{
    if (!commit)
        return;
    const auto tipo = TipoFase::getTipoFase(dati.toString());
    if (!tipo)
        return;
    auto fase = std::make_shared<Fase>();
    fase->setTipoFase(tipo.get());
    const bool prima = !PraticaUtil::getFaseSelezionata();
    if (!prima)
        salvaFase();
    PraticaUtil::addFase(fase);
    setFaseSelezionata(fase);
    riempiFase();
    if (prima)
        emit focusNumero();
}

void DatiPraticaView::scegliFase(QObject *ancora)
{
    const auto fasi = PraticaUtil::getFasi();
    if (!fasi || fasi->size() < 2)
        return;
    m_calloutFasi->open(ancora, true);
}

void DatiPraticaView::sceltaFase(int indice)
{
    const auto fasi = PraticaUtil::getFasi();
    const auto fase = fasi ? fasi->get<Fase>(indice) : nullptr;
    if (!fase)
        return;
    salvaFase();
    setFaseSelezionata(fase);
    riempiFase();
    m_calloutFasi->close();
}

void DatiPraticaView::eliminaFase()
{
    const auto fasi = PraticaUtil::getFasi();
    if (!fasi || fasi->size() <= 1) {
        PopUpOk::show(UNICA_FASE, m_schermata);
        return;
    }
    PopUpSiNo::apriBoolean(m_schermata, DOMANDA_ELIMINA_FASE, [this](bool si) {
        const auto lista = PraticaUtil::getFasi();
        const auto fase = PraticaUtil::getFaseSelezionata();
        if (!si || !lista || !fase)
            return;
        lista->remove(fase.get());
        setFaseSelezionata(lista->get<Fase>(0));
        riempiFase();
    });
}

// ---- State, dates, authority, place

void DatiPraticaView::apriStati(QObject *ancora)
{
    m_calloutStati->open(ancora, true);
}

void DatiPraticaView::sceltaStato(int indice)
{
    if (indice < 0 || indice >= m_stati.size())
        return;
    m_stato = m_stati.at(indice);
    emit campiCambiati();
    m_calloutStati->close();
}

void DatiPraticaView::impostaDataCreazione(const QDateTime &data)
{
    if (!HelperDate::isInitialized(data))
        return;
    m_dataSelezionata = data;
    emit campiCambiati();
}

void DatiPraticaView::impostaInizioFase(const QDateTime &data)
{
    if (!HelperDate::isInitialized(data))
        return;
    m_inizioFase = data;
    emit campiCambiati();
}

void DatiPraticaView::apriAutorita()
{
    ListaOggetti righe;
    const bool letto = GestoreEccezioni::proteggiGui([&] {
        for (const auto &a : Autorita::getAutoritaClasseFase(m_classe, PraticaUtil::getFaseSelezionata().get()))
            righe.append(a);
    }, m_schermata);
    if (!letto)
        return;
    m_autorita->sostituisci(righe);
    m_autoritaAperta = true;
    emit autoritaApertaCambiata();
}

void DatiPraticaView::sceltaAutorita(int indice)
{
    const auto a = m_autorita->get<Autorita>(indice);
    if (!a)
        return;
    m_autoritaSelezionata = a;
    m_idAutorita = a->getId();
    emit campiCambiati();
    chiudiAutorita();
}

void DatiPraticaView::chiudiAutorita()
{
    if (!m_autoritaAperta)
        return;
    m_autoritaAperta = false;
    emit autoritaApertaCambiata();
}

void DatiPraticaView::selezioneLuogo()
{
    // The button is disabled without a phase: the place has nowhere to go.
    if (!PraticaUtil::getFaseSelezionata())
        return;
    GestoreEccezioni::proteggiGui([this] {
        ComuneSelector::getInstance().setSeleziona(true);
        salvaCampi();
        m_schermata->apriDaPannello(NomiSchermate::COMUNI, Transizione::Predefinita);
    }, m_schermata);
}
