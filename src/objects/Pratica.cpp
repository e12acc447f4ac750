// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Pratica.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperXML.h"
#include "common/Log.h"
#include "database/ResolverGenerico.h"
#include "objects/Appuntamento.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

#include <cmath>

namespace {
const QStringList &colonne()
{
    static const QStringList c{QStringLiteral("ts"),           QStringLiteral("numeropratica"), QStringLiteral("annopratica"),
                               QStringLiteral("oggetto"),      QStringLiteral("valorecausa"),   QStringLiteral("datacreazione"),
                               QStringLiteral("ubicazione"),   QStringLiteral("classepratica"), QStringLiteral("datanomina"),
                               QStringLiteral("incaricato"),   QStringLiteral("stato"),         QStringLiteral("serie")};
    return c;
}

QString selezionaFigli(const QString &tabella)
{
    return QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE pratica = ?");
}
} // namespace

Pratica::Pratica() : _statoPratica(Definizioni::STATOAPERTA) {}

QString Pratica::getQueryTabella()
{
    return QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, numeropratica SMALLINT, annopratica SMALLINT, "
                          "oggetto VARCHAR(255), valorecausa FLOAT, datacreazione BIGINT, ubicazione VARCHAR(255), "
                          "classepratica VARCHAR(20), datanomina BIGINT, incaricato BIGINT, stato VARCHAR(20), serie VARCHAR(5))");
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

void Pratica::setNumeroPratica(qint32 numero)
{
    cambia(_numeroPratica, numero);
}

void Pratica::setAnnoPratica(qint32 anno)
{
    cambia(_annoPratica, anno);
}

void Pratica::setSerie(const QString &serie)
{
    cambiaTesto(_serie, serie, 5);
}

void Pratica::setOggetto(const QString &oggetto)
{
    cambiaTesto(_oggetto, oggetto, 255);
}

void Pratica::setValoreCausa(double valore)
{
    const double v = std::isfinite(valore) ? valore : 0;
    cambia(_valoreCausa, v);
}

void Pratica::setUbicazione(const QString &ubicazione)
{
    cambiaTesto(_ubicazione, ubicazione, 255);
}

void Pratica::setClassePratica(const QString &classe)
{
    cambiaTesto(_classePratica, classe, 20);
}

void Pratica::setIdIncaricato(const QString &id)
{
    cambia(_idIncaricato, id);
}

void Pratica::setStatoPratica(const QString &stato)
{
    cambiaTesto(_statoPratica, stato, 20);
}

void Pratica::setDataCreazione(const QDateTime &data)
{
    controllaModifica(_dataCreazione, data);
    _dataCreazione = data.isValid() ? data : QDateTime::fromMSecsSinceEpoch(0);
}

void Pratica::setDataNomina(const QDateTime &data)
{
    controllaModifica(_dataNomina, data);
    _dataNomina = data.isValid() ? data : QDateTime::fromMSecsSinceEpoch(0);
}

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

// ---- Save rules and rows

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

QString Pratica::getQueryInsert() const
{
    return queryInsert(Definizioni::TABELLAPRATICHE, colonne());
}

QString Pratica::getQueryUpdate() const
{
    return queryUpdate(Definizioni::TABELLAPRATICHE, colonne());
}

void Pratica::setCampiStatement(QVariantList &p) const
{
    p << millisecondi(getNuovoTimestamp()) << _numeroPratica << _annoPratica << _oggetto << _valoreCausa
      << millisecondi(_dataCreazione) << _ubicazione << _classePratica << millisecondi(_dataNomina) << _idIncaricato
      << _statoPratica << _serie;
}

void Pratica::getFromRS(const Riga &riga)
{
    // The fields straight from the row, cut to their columns as the setters
    // cut them; a record just read is unchanged.
    DBObject::getFromRS(riga);
    _numeroPratica = getIntero(riga, u"numeropratica");
    _annoPratica = getIntero(riga, u"annopratica");
    _oggetto = limita(getStringa(riga, u"oggetto"), 255);
    const double valore = getReale(riga, u"valorecausa");
    _valoreCausa = std::isfinite(valore) ? valore : 0;
    _dataCreazione.setMillisecondi(getMillisecondi(riga, u"datacreazione"));
    _ubicazione = limita(getStringa(riga, u"ubicazione"), 255);
    _classePratica = limita(getStringa(riga, u"classepratica"), 20);
    _dataNomina.setMillisecondi(getMillisecondi(riga, u"datanomina"));
    _idIncaricato = getTestoId(riga, u"incaricato");
    _statoPratica = limita(getStringa(riga, u"stato"), 20);
    _serie = limita(getStringa(riga, u"serie"), 5);
    _modificato = false;
}

void Pratica::getFromXML(const ElementoXML &e)
{
    DBObject::getFromXML(e);
    setNumeroPratica(HelperXML::getInt(e, XML_NUMERO));
    setAnnoPratica(HelperXML::getInt(e, XML_ANNO));
    setOggetto(HelperXML::getString(e, XML_OGGETTO));
    setValoreCausa(HelperXML::getNumber(e, XML_VALORE));
    setDataCreazione(HelperXML::getDate(e, XML_DATACREAZIONE));
    setUbicazione(HelperXML::getString(e, XML_UBICAZIONE));
    setClassePratica(HelperXML::getString(e, XML_CLASSE));
    setDataNomina(HelperXML::getDate(e, XML_DATANOMINA));
    setIdIncaricato(HelperXML::getString(e, XML_INCARICATO, QStringLiteral("0")));
    setStatoPratica(HelperXML::getString(e, XML_STATO));
    setSerie(HelperXML::getString(e, XML_SERIE));
}

void Pratica::campiXML(DestinazioneXML &d) const
{
    DBObject::campiXML(d);
    d.campo(XML_NUMERO, QString::number(_numeroPratica));
    d.campo(XML_ANNO, QString::number(_annoPratica));
    d.campo(XML_OGGETTO, _oggetto);
    d.campo(XML_VALORE, testoNumero(_valoreCausa));
    d.campo(XML_DATACREAZIONE, QString::number(millisecondi(_dataCreazione)));
    d.campo(XML_UBICAZIONE, _ubicazione);
    d.campo(XML_CLASSE, _classePratica);
    d.campo(XML_DATANOMINA, QString::number(millisecondi(_dataNomina)));
    d.campo(XML_INCARICATO, _idIncaricato);
    d.campo(XML_STATO, _statoPratica);
    d.campo(XML_SERIE, _serie);
}
