// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Pratica.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/Log.h"
#include "database/ResolverGenerico.h"
#include "objects/Appuntamento.h"
#include "objects/CampiRecord.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

namespace {
QString selezionaFigli(const QString &tabella)
{
    return QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE pratica = ?");
}
} // namespace

Pratica::Pratica() : _statoPratica(Definizioni::STATOAPERTA) {}

const TabellaCampi &Pratica::campi()
{
    using C = CampoDi<Pratica>;
    static const TabellaCampiDi<Pratica> tabella(
        Definizioni::TABELLAPRATICHE, XML_ROOT,
        {
            C::intero(QStringLiteral("numeropratica"), XML_NUMERO, &Pratica::_numeroPratica),
            C::intero(QStringLiteral("annopratica"), XML_ANNO, &Pratica::_annoPratica),
            C::testo(QStringLiteral("oggetto"), XML_OGGETTO, &Pratica::_oggetto, 255),
            C::reale(QStringLiteral("valorecausa"), XML_VALORE, &Pratica::_valoreCausa),
            C::data(QStringLiteral("datacreazione"), XML_DATACREAZIONE, &Pratica::_dataCreazione).ricevuto(LetturaXML::data),
            C::testo(QStringLiteral("ubicazione"), XML_UBICAZIONE, &Pratica::_ubicazione, 255),
            C::testo(QStringLiteral("classepratica"), XML_CLASSE, &Pratica::_classePratica, 20),
            C::data(QStringLiteral("datanomina"), XML_DATANOMINA, &Pratica::_dataNomina).ricevuto(LetturaXML::data),
            C::id(QStringLiteral("incaricato"), XML_INCARICATO, &Pratica::_idIncaricato)
                .conTipo(QStringLiteral("BIGINT"))
                .seManca(QStringLiteral("0")),
            C::testo(QStringLiteral("stato"), XML_STATO, &Pratica::_statoPratica, 20),
            C::testo(QStringLiteral("serie"), XML_SERIE, &Pratica::_serie, 5),
        });
    return tabella;
}

QStringList Pratica::getStatiPratiche()
{
    return Definizioni::statiPratiche();
}

QStringList Pratica::getClassiPratiche()
{
    return Definizioni::classiPratiche();
}

int Pratica::getTipoBean() const
{
    return Definizioni::PRATICA;
}

// ---- Fields

void Pratica::setNumeroPratica(qint32 numero) { imposta(&Pratica::_numeroPratica, numero); }
void Pratica::setAnnoPratica(qint32 anno) { imposta(&Pratica::_annoPratica, anno); }
void Pratica::setSerie(const QString &serie) { imposta(&Pratica::_serie, serie); }
void Pratica::setOggetto(const QString &oggetto) { imposta(&Pratica::_oggetto, oggetto); }
void Pratica::setValoreCausa(double valore) { imposta(&Pratica::_valoreCausa, valore); }
void Pratica::setUbicazione(const QString &ubicazione) { imposta(&Pratica::_ubicazione, ubicazione); }
void Pratica::setClassePratica(const QString &classe) { imposta(&Pratica::_classePratica, classe); }
void Pratica::setIdIncaricato(const QString &id) { imposta(&Pratica::_idIncaricato, id); }
void Pratica::setStatoPratica(const QString &stato) { imposta(&Pratica::_statoPratica, stato); }
void Pratica::setDataCreazione(const QDateTime &data) { imposta(&Pratica::_dataCreazione, data); }
void Pratica::setDataNomina(const QDateTime &data) { imposta(&Pratica::_dataNomina, data); }

std::shared_ptr<Soggetto> Pratica::getIncaricato() const
{
    return std::dynamic_pointer_cast<Soggetto>(ResolverGenerico::getInstance().getOggetto(_idIncaricato, Definizioni::SOGGETTO));
}

void Pratica::setIncaricato(const Soggetto *soggetto)
{
    setIdIncaricato(soggetto ? soggetto->getId() : QStringLiteral("0"));
}

// ---- Texts

QString Pratica::getNumeroSerieAnno() const
{
    QString t = QString::number(_numeroPratica);
    if (!_serie.isEmpty())
        t += QLatin1Char('/') + _serie;
    return t + QLatin1Char('/') + QString::number(_annoPratica);
}

QString Pratica::getDescrizionePratica() const
{
    return getNumeroSerieAnno() + QLatin1Char(' ') + _oggetto + QStringLiteral(" (") + _statoPratica + QLatin1Char(')');
}

// ---- Children

std::shared_ptr<ListaDBObject> Pratica::getFasiDatabase() const
{
    return caricaSottolista(selezionaFigli(Definizioni::TABELLAFASI), Definizioni::FASE);
}

ListaOggetti Pratica::leggiSoggettiPratica() const
{
    if (!isSalvato())
        return {};
    return ResolverGenerico::getInstance().getListaQuerySync(selezionaFigli(Definizioni::TABELLASOGGETTIPRATICHE),
                                                             Definizioni::SOGGETTOPRATICA, nullptr, {getId()});
}

std::shared_ptr<ListaDBObject> Pratica::getSoggettiPraticaDatabase() const
{
    ListaOggetti presenti;
    for (const auto &o : leggiSoggettiPratica()) {
        const auto link = std::dynamic_pointer_cast<SoggettoPratica>(o);
        if (!link)
            continue;
        if (link->getSoggetto()) {
            presenti.append(link);
        } else {
            // The contact may still be on its way from the desktop program
            // (the reference checks ask for it): the row stays.
            qCDebug(logOggetti).noquote() << QStringLiteral("SoggettoPratica ") + link->getId()
                                                 + QStringLiteral(" senza soggetto locale: escluso dall'elenco");
        }
    }
    return ListaDBObject::crea(presenti);
}

std::shared_ptr<ListaDBObject> Pratica::getFasiTemporaneo()
{
    if (!_fasi)
        _fasi = getFasiDatabase();
    return _fasi;
}

std::shared_ptr<ListaDBObject> Pratica::getSoggettiPraticaTemporaneo()
{
    if (!_soggettiPratica)
        _soggettiPratica = getSoggettiPraticaDatabase();
    return _soggettiPratica;
}

void Pratica::setFasi(std::shared_ptr<ListaDBObject> fasi)
{
    _fasi = std::move(fasi);
}

void Pratica::setSoggettiPratica(std::shared_ptr<ListaDBObject> soggetti)
{
    _soggettiPratica = std::move(soggetti);
}

QList<std::shared_ptr<Appuntamento>> Pratica::getAppuntamenti() const
{
    QList<std::shared_ptr<Appuntamento>> r;
    if (!isSalvato())
        return r;
    const ListaOggetti righe = ResolverGenerico::getInstance().getListaQuerySync(
        QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAAPPUNTAMENTI
            + QStringLiteral(" WHERE pratica = ? ORDER BY datainizio DESC"),
        Definizioni::APPUNTAMENTO, nullptr, {getId()});
    for (const auto &o : righe)
        if (auto a = std::dynamic_pointer_cast<Appuntamento>(o))
            r.append(a);
    return r;
}

std::shared_ptr<Fase> Pratica::getFaseRecente()
{
    std::shared_ptr<Fase> recente;
    for (const auto &f : getFasiTemporaneo()->tipizzati<Fase>()) {
        if (!recente || millisecondi(f->getDataInizio()) > millisecondi(recente->getDataInizio()))
            recente = f;
    }
    return recente;
}

std::shared_ptr<Fase> Pratica::getFaseId(const QString &id)
{
    for (const auto &f : getFasiTemporaneo()->tipizzati<Fase>())
        if (f->getId() == id)
            return f;
    return nullptr;
}

void Pratica::salvaSottoliste()
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    if (_fasi)
        resolver.salvaSottolista(*this, &_fasi->elementi(), Definizioni::TABELLAFASI, Definizioni::FASE);
    _fasi.reset();
    salvaSoggettiPratica();
    _soggettiPratica.reset();
}

void Pratica::salvaSoggettiPratica()
{
    // The sub-list save of the resolver, except that a stored link whose
    // contact is not here is kept: it was never shown, so it was not removed.
    if (!_soggettiPratica)
        return;
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    QStringList memorizzati = resolver.getValoriCampoQuery(
        QStringLiteral("SELECT id FROM ") + Definizioni::TABELLASOGGETTIPRATICHE + QStringLiteral(" WHERE pratica = ?"),
        {getId()});
    const ListaOggetti elenco = _soggettiPratica->elementi();
    for (const auto &o : elenco) {
        if (!o)
            continue;
        if (auto *figlio = dynamic_cast<OggettoFiglio *>(o.get()))
            figlio->setGenitore(*this);
        if (o->isSalvato())
            memorizzati.removeOne(o->getId());
        o->salva();
    }
    for (const QString &id : std::as_const(memorizzati)) {
        const auto link = std::dynamic_pointer_cast<SoggettoPratica>(resolver.getOggetto(id, Definizioni::SOGGETTOPRATICA));
        if (link && link->getSoggetto())
            link->elimina();
    }
}

void Pratica::eliminaSottoliste()
{
    const auto fasi = getFasiDatabase();
    for (const auto &f : fasi->elementi())
        f->elimina();
    // Every stored link goes, those whose contact is not here included.
    for (const auto &l : leggiSoggettiPratica())
        l->elimina();
    for (const auto &a : getAppuntamenti()) {
        a->setPratica(nullptr);
        a->salva();
    }
}

// ---- Save rules

bool Pratica::isNumeroOccupato() const
{
    const QStringList uguali = ResolverGenerico::getInstance().getValoriCampoQuery(
        QStringLiteral("SELECT id FROM ") + Definizioni::TABELLAPRATICHE
            + QStringLiteral(" WHERE classepratica = ? AND numeropratica = ? AND annopratica = ? AND serie = ?"),
        {_classePratica, _numeroPratica, _annoPratica, _serie});
    return !uguali.isEmpty();
}

void Pratica::controllaSalvataggio()
{
    if (_numeroPratica == 0)
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare un numero alla pratica")));
    if (_annoPratica == 0)
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare un anno alla pratica")));
    if (isSalvato())
        return;
    if (isNumeroOccupato())
        throw EccezioneUtente(M::m(QStringLiteral("Esiste già una pratica ")) + getNumeroSerieAnno()
                              + QStringLiteral(" nel ramo ") + _classePratica);
}
