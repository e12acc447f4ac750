// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Appuntamento.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperDate.h"
#include "common/HelperXML.h"
#include "common/Orologio.h"
#include "database/ResolverGenerico.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
const QStringList &colonne()
{
    static const QStringList c{QStringLiteral("ts"),         QStringLiteral("descrizione"),      QStringLiteral("completato"),
                               QStringLiteral("datainizio"), QStringLiteral("datafine"),         QStringLiteral("datapreavviso"),
                               QStringLiteral("datacompletamento"), QStringLiteral("autorita"), QStringLiteral("luogo"),
                               QStringLiteral("categoria"),  QStringLiteral("pratica"),          QStringLiteral("rinviato")};
    return c;
}

QDateTime oDataZero(const QDateTime &d)
{
    return d.isValid() ? d : QDateTime::fromMSecsSinceEpoch(0);
}

// A received start: junk stays "no start", so the save refuses it.
QDateTime inizioRicevuto(double ms)
{
    if (!std::isfinite(ms))
        return {};
    return QDateTime::fromMSecsSinceEpoch(DBObject::millisecondi(ms));
}

// HelperDate's next whole hour, in ms. Every event a list reads is first
// made with it (then the row's dates replace it), and thousands are made in
// the same millisecond: the answer for that instant and time-zone setting
// is kept, since working it out consults the time-zone rules twice.
qint64 prossimaOraIntera()
{
    struct Ultima
    {
        bool valida = false;
        qint64 adesso = 0;
        bool conFuso = false;
        std::string fuso;
        qint64 ora = 0;
    };
    thread_local Ultima ultima;
    const qint64 adesso = Orologio::adesso();
    const char *tz = std::getenv("TZ");
    const bool stessoFuso = tz ? ultima.conFuso && ultima.fuso == tz : !ultima.conFuso;
    if (ultima.valida && ultima.adesso == adesso && stessoFuso)
        return ultima.ora;
    const qint64 ora = HelperDate::getProssimaOraIntera().toMSecsSinceEpoch();
    // Kept only when the clock did not move meanwhile: the answer is then
    // the one of that very instant.
    ultima.valida = Orologio::adesso() == adesso;
    ultima.adesso = adesso;
    ultima.conFuso = tz != nullptr;
    ultima.fuso = tz ? tz : "";
    ultima.ora = ora;
    return ora;
}
} // namespace

Appuntamento::Appuntamento()
{
    const qint64 inizio = prossimaOraIntera();
    _dataInizio.setMillisecondi(inizio);
    // An hour later on the time line, as addSecs(3600) gives it.
    _dataFine.setMillisecondi(inizio + qint64(3600) * 1000);
}

QString Appuntamento::getQueryTabella()
{
    return QStringLiteral("(id VARCHAR(50) PRIMARY KEY, ts BIGINT, descrizione VARCHAR(255), completato SMALLINT, "
                          "datainizio BIGINT, datafine BIGINT, datapreavviso BIGINT, datacompletamento BIGINT, "
                          "autorita VARCHAR(255), luogo VARCHAR(50), categoria VARCHAR(50), pratica VARCHAR(50), "
                          "rinviato SMALLINT)");
}

int Appuntamento::getTipoBean() const
{
    return Definizioni::APPUNTAMENTO;
}

// ---- Fields

void Appuntamento::setDescrizione(const QString &descrizione)
{
    cambiaTesto(_descrizione, descrizione, 255);
}

void Appuntamento::setCompletato(bool completato)
{
    cambia(_completato, completato);
}

void Appuntamento::setDataInizio(const QDateTime &data)
{
    controllaModifica(_dataInizio, data);
    // An event without a notice date keeps none: counting its days from the
    // epoch would put a reminder near 1970.
    const bool conPreavviso = _dataInizio.isValid() && millisecondi(_dataPreavviso) != 0;
    const qint64 giorni = conPreavviso ? getGiorniPreavviso() : 0;
    _dataInizio = data;
    if (conPreavviso)
        setGiorniPreavviso(giorni);
}

void Appuntamento::setDataPreavviso(const QDateTime &data)
{
    controllaModifica(_dataPreavviso, data);
    _dataPreavviso = oDataZero(data);
}

void Appuntamento::setOraFine(const QDateTime &data)
{
    cambia(_dataFine, data);
}

void Appuntamento::setDataCompletamento(const QDateTime &data)
{
    controllaModifica(_dataCompletamento, data);
    _dataCompletamento = oDataZero(data);
}

void Appuntamento::setCategoria(const QString &categoria)
{
    cambiaTesto(_categoria, categoria, 50);
}

void Appuntamento::setRinviato(bool rinviato)
{
    cambia(_rinviato, rinviato);
}

void Appuntamento::setAutorita(const QString &id)
{
    cambiaTesto(_autorita, id, 50);
}

void Appuntamento::setIdLuogo(const QString &id)
{
    cambiaTesto(_idLuogo, id, 50);
}

void Appuntamento::setIdPratica(const QString &id)
{
    cambiaTesto(_idPratica, id, 50);
}

void Appuntamento::setLuogo(const Comune *comune)
{
    setIdLuogo(comune ? comune->getId() : QStringLiteral("0"));
}

void Appuntamento::setPratica(const Pratica *pratica)
{
    setIdPratica(pratica ? pratica->getId() : QStringLiteral("0"));
}

void Appuntamento::copiaCollegamenti(const Appuntamento &altro)
{
    setCategoria(altro._categoria);
    setIdPratica(altro._idPratica);
    setIdLuogo(altro._idLuogo);
}

std::shared_ptr<Comune> Appuntamento::getLuogo() const
{
    return std::dynamic_pointer_cast<Comune>(ResolverGenerico::getInstance().getOggetto(_idLuogo, Definizioni::COMUNE));
}

std::shared_ptr<Pratica> Appuntamento::getPratica() const
{
    return std::dynamic_pointer_cast<Pratica>(ResolverGenerico::getInstance().getOggetto(_idPratica, Definizioni::PRATICA));
}

qint64 Appuntamento::getGiorniPreavviso() const
{
    if (!_dataInizio.isValid())
        return 0;
    return HelperDate::getDifferenzaGiorni(_dataInizio, _dataPreavviso);
}

void Appuntamento::setGiorniPreavviso(qint64 giorni)
{
    if (!_dataInizio.isValid())
        return;
    const QDateTime inizio = _dataInizio.data().toLocalTime();
    // No days: the start itself, also in the autumn's repeated hour. On a
    // daylight-saving day a notice time the clocks skip is the next valid one.
    _dataPreavviso = giorni == 0 ? inizio : HelperDate::componi(inizio.date().addDays(-giorni), inizio.time());
}

QString Appuntamento::toString() const
{
    return HelperDate::getDMYnumerico(_dataInizio) + QLatin1Char(' ') + HelperDate::getHM(_dataInizio) + QLatin1Char(' ')
           + _descrizione;
}

// ---- Save rules and rows

void Appuntamento::controllaSalvataggio()
{
    if (_descrizione.isEmpty())
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare una descrizione all'evento")));
    if (!_dataInizio.isValid())
        throw EccezioneUtente(M::m(QStringLiteral("La data inizio non può essere nulla")));
    const QDateTime minima = _dataInizio.data().addSecs(qint64(DURATA_MINIMA) * 60);
    if (!_dataFine.isValid() || _dataFine.millisecondi() < minima.toMSecsSinceEpoch())
        setOraFine(minima);
}

QString Appuntamento::getQueryInsert() const
{
    return queryInsert(Definizioni::TABELLAAPPUNTAMENTI, colonne());
}

QString Appuntamento::getQueryUpdate() const
{
    return queryUpdate(Definizioni::TABELLAAPPUNTAMENTI, colonne());
}

void Appuntamento::setCampiStatement(QVariantList &p) const
{
    p << millisecondi(getNuovoTimestamp()) << _descrizione << (_completato ? 1 : 0) << millisecondi(_dataInizio)
      << millisecondi(_dataFine) << millisecondi(_dataPreavviso) << millisecondi(_dataCompletamento) << _autorita
      << _idLuogo << _categoria << _idPratica << (_rinviato ? 1 : 0);
}

void Appuntamento::getFromRS(const Riga &r)
{
    // Straight from the row, cut as the setters cut; the dates keep their
    // milliseconds until read. The stored notice date is the one that
    // remains, as when the start is set first. A record just read is unchanged.
    DBObject::getFromRS(r);
    _descrizione = limita(getStringa(r, u"descrizione"), 255);
    _completato = getBoolean(r, u"completato");
    _dataInizio.setMillisecondi(getMillisecondi(r, u"datainizio"));
    _dataFine.setMillisecondi(getMillisecondi(r, u"datafine"));
    _dataPreavviso.setMillisecondi(getMillisecondi(r, u"datapreavviso"));
    _dataCompletamento.setMillisecondi(getMillisecondi(r, u"datacompletamento"));
    _autorita = limita(getStringa(r, u"autorita"), 50);
    _idLuogo = limita(getTestoId(r, u"luogo"), 50);
    _categoria = limita(getStringa(r, u"categoria"), 50);
    _idPratica = limita(getTestoId(r, u"pratica"), 50);
    _rinviato = getBoolean(r, u"rinviato");
    _modificato = false;
}

void Appuntamento::getFromXML(const ElementoXML &e)
{
    DBObject::getFromXML(e);
    // Received values are taken as they come, without the setters' cuts.
    _descrizione = HelperXML::getString(e, XML_DESCRIZIONE);
    _categoria = HelperXML::getString(e, XML_CATEGORIA);
    _autorita = HelperXML::getString(e, XML_AUTORITA);
    _idLuogo = HelperXML::getString(e, XML_LUOGO);
    _idPratica = HelperXML::getString(e, XML_PRATICA);
    _completato = HelperXML::getBoolean(e, XML_COMPLETATO);
    _rinviato = HelperXML::getBoolean(e, XML_RINVIATO);
    _dataInizio = inizioRicevuto(HelperXML::getNumber(e, XML_DATAINIZIO));
    _dataPreavviso = dataDa(HelperXML::getNumber(e, XML_DATAPREAVVISO));
    _dataFine = dataDa(HelperXML::getNumber(e, XML_DATAFINE));
    _dataCompletamento = dataDa(HelperXML::getNumber(e, XML_DATACOMPLETAMENTO));
}

void Appuntamento::campiXML(DestinazioneXML &d) const
{
    DBObject::campiXML(d);
    d.campo(XML_DESCRIZIONE, _descrizione);
    d.campo(XML_COMPLETATO, _completato ? QStringLiteral("1") : QStringLiteral("0"));
    d.campo(XML_DATAINIZIO, QString::number(millisecondi(_dataInizio)));
    d.campo(XML_DATAFINE, QString::number(millisecondi(_dataFine)));
    d.campo(XML_DATAPREAVVISO, QString::number(millisecondi(_dataPreavviso)));
    d.campo(XML_DATACOMPLETAMENTO, QString::number(millisecondi(_dataCompletamento)));
    d.campo(XML_AUTORITA, _autorita);
    d.campo(XML_LUOGO, _idLuogo);
    d.campo(XML_CATEGORIA, _categoria);
    d.campo(XML_PRATICA, _idPratica);
    d.campo(XML_RINVIATO, _rinviato ? QStringLiteral("1") : QStringLiteral("0"));
}
