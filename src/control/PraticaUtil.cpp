// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/PraticaUtil.h"

#include "common/Singleton.h"
#include "objects/Appuntamento.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

PraticaUtil &PraticaUtil::getInstance()
{
    return Singleton<PraticaUtil>::get();
}

void PraticaUtil::resetPerTest()
{
    // In place: whoever holds the instance keeps a valid one.
    if (!Singleton<PraticaUtil>::esiste())
        return;
    PraticaUtil &u = Singleton<PraticaUtil>::get();
    u.m_contatti.reset();
    u.m_appuntamenti.reset();
    u.m_fasi.reset();
    u.m_faseSelezionata.reset();
    u.m_indice = 0;
    emit u.contattiPraticaChanged();
    emit u.appuntamentiPraticaChanged();
    emit u.fasiChanged();
    emit u.faseSelezionataChanged();
    emit u.indicePosizioneVisteChanged();
}

// ---- Fields

std::shared_ptr<ListaDBObject> PraticaUtil::getContattiPratica()
{
    return getInstance().m_contatti;
}

std::shared_ptr<ListaDBObject> PraticaUtil::getAppuntamentiPratica()
{
    return getInstance().m_appuntamenti;
}

std::shared_ptr<ListaDBObject> PraticaUtil::getFasi()
{
    return getInstance().m_fasi;
}

void PraticaUtil::setContattiPratica(std::shared_ptr<ListaDBObject> lista)
{
    PraticaUtil &u = getInstance();
    u.m_contatti = std::move(lista);
    emit u.contattiPraticaChanged();
}

void PraticaUtil::setAppuntamentiPratica(std::shared_ptr<ListaDBObject> lista)
{
    PraticaUtil &u = getInstance();
    u.m_appuntamenti = std::move(lista);
    emit u.appuntamentiPraticaChanged();
}

void PraticaUtil::setFasi(std::shared_ptr<ListaDBObject> lista)
{
    PraticaUtil &u = getInstance();
    u.m_fasi = std::move(lista);
    emit u.fasiChanged();
}

std::shared_ptr<Fase> PraticaUtil::getFaseSelezionata()
{
    return getInstance().m_faseSelezionata;
}

void PraticaUtil::setFaseSelezionata(std::shared_ptr<Fase> fase)
{
    PraticaUtil &u = getInstance();
    u.m_faseSelezionata = std::move(fase);
    emit u.faseSelezionataChanged();
}

int PraticaUtil::getIndicePosizioneViste()
{
    return getInstance().m_indice;
}

void PraticaUtil::setIndicePosizioneViste(int indice)
{
    getInstance().impostaIndice(indice);
}

void PraticaUtil::impostaIndice(int indice)
{
    if (indice == m_indice)
        return;
    m_indice = indice;
    emit indicePosizioneVisteChanged();
}

// ---- The case file's editing state

void PraticaUtil::caricaPratica(Pratica &pratica)
{
    setContattiPratica(pratica.getSoggettiPraticaTemporaneo());
    setFasi(pratica.getFasiTemporaneo());
    ListaOggetti eventi;
    for (const auto &a : pratica.getAppuntamenti())
        eventi.append(a);
    setAppuntamentiPratica(ListaDBObject::crea(eventi));
}

void PraticaUtil::reset()
{
    setContattiPratica(ListaDBObject::crea());
    setAppuntamentiPratica(ListaDBObject::crea());
    setFasi(ListaDBObject::crea());
    setIndicePosizioneViste(0);
    setFaseSelezionata(nullptr);
}

ListaDBObject &PraticaUtil::contatti()
{
    if (!getInstance().m_contatti)
        setContattiPratica(ListaDBObject::crea());
    return *getInstance().m_contatti;
}

bool PraticaUtil::giaInserito(const Soggetto *contatto)
{
    const auto lista = getContattiPratica();
    if (!contatto || !lista)
        return false;
    for (const auto &link : lista->tipizzati<SoggettoPratica>())
        if (link->getIdSoggetto() == contatto->getId())
            return true;
    return false;
}

void PraticaUtil::addContattoPratica(const Soggetto *contatto)
{
    if (!contatto || giaInserito(contatto))
        return;
    auto link = std::make_shared<SoggettoPratica>();
    link->setSoggetto(contatto);
    contatti().append(std::move(link));
}

void PraticaUtil::removeSoggettoPratica(const DBObject *link)
{
    if (const auto lista = getContattiPratica())
        lista->remove(link);
}

void PraticaUtil::addAppuntamentoPratica(const std::shared_ptr<Appuntamento> &evento, const Pratica *pratica)
{
    if (!evento)
        return;
    evento->setPratica(pratica);
    evento->salva();
    PraticaUtil &u = getInstance();
    if (!u.m_appuntamenti)
        setAppuntamentiPratica(ListaDBObject::crea());
    u.m_appuntamenti->append(evento);
}

void PraticaUtil::addFase(const std::shared_ptr<Fase> &fase)
{
    if (!fase)
        return;
    PraticaUtil &u = getInstance();
    if (!u.m_fasi)
        setFasi(ListaDBObject::crea());
    if (!u.m_fasi->contains(fase.get()))
        u.m_fasi->append(fase);
}
