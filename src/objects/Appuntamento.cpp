// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/Appuntamento.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperDate.h"
#include "common/HelperXML.h"
#include "common/Orologio.h"
#include "database/ResolverGenerico.h"
#include "objects/CampiRecord.h"
#include "objects/Comune.h"
#include "objects/Pratica.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
// A received start: junk stays "no start", so the save refuses it.
QDateTime inizioRicevuto(const ElementoXML &e, const QString &nome)
{
    const double ms = HelperXML::getNumber(e, nome);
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
        // False until an answer has been stored, so that the initial zeros are not taken for one.
        bool valida = false;
        qint64 adesso = 0;
        bool conFuso = false;
        std::string fuso;
        qint64 ora = 0;
    };
    // One per thread, so it is read and written without a lock.
    thread_local Ultima ultima;
    const qint64 adesso = Orologio::adesso();
    const char *tz = std::getenv("TZ");
    // An unset TZ matches only an answer kept while it was unset. An empty TZ is a setting of its
    // own: fuso is "" in both cases, and conFuso tells them apart.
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
    // At 14:20 this gives 15:00, so the new event runs from 15:00 to 16:00.
    const qint64 inizio = prossimaOraIntera();
    _dataInizio.setMillisecondi(inizio);
    // An hour later on the time line, as addSecs(3600) gives it.
    _dataFine.setMillisecondi(inizio + qint64(3600) * 1000);
}

const TabellaCampi &Appuntamento::campi()
{
    using C = CampoDi<Appuntamento>;
    // Received values are taken as they come, without the setters' cuts.
    static const TabellaCampiDi<Appuntamento> tabella(
        Definizioni::TABELLAAPPUNTAMENTI, XML_ROOT,
        {
            C::testo(QStringLiteral("descrizione"), XML_DESCRIZIONE, &Appuntamento::_descrizione, 255),
            C::flag(QStringLiteral("completato"), XML_COMPLETATO, &Appuntamento::_completato),
            C::data(QStringLiteral("datainizio"), XML_DATAINIZIO, &Appuntamento::_dataInizio).ricevuto(inizioRicevuto),
            C::data(QStringLiteral("datafine"), XML_DATAFINE, &Appuntamento::_dataFine),
            C::data(QStringLiteral("datapreavviso"), XML_DATAPREAVVISO, &Appuntamento::_dataPreavviso),
            C::data(QStringLiteral("datacompletamento"), XML_DATACOMPLETAMENTO, &Appuntamento::_dataCompletamento),
            // An authority's id, cut as the other ids are, in a column made wider.
            C::testo(QStringLiteral("autorita"), XML_AUTORITA, &Appuntamento::_autorita, 255).tagliatoA(50),
            C::testo(QStringLiteral("luogo"), XML_LUOGO, &Appuntamento::_idLuogo, 50),
            C::testo(QStringLiteral("categoria"), XML_CATEGORIA, &Appuntamento::_categoria, 50),
            C::testo(QStringLiteral("pratica"), XML_PRATICA, &Appuntamento::_idPratica, 50),
            C::flag(QStringLiteral("rinviato"), XML_RINVIATO, &Appuntamento::_rinviato),
        },
        {.tagliaRicevuti = false});
    return tabella;
}

int Appuntamento::getTipoBean() const
{
    return Definizioni::APPUNTAMENTO;
}

// ---- Fields

void Appuntamento::setDescrizione(const QString &descrizione)
{
    imposta(&Appuntamento::_descrizione, descrizione);
}

void Appuntamento::setCompletato(bool completato)
{
    imposta(&Appuntamento::_completato, completato);
}

void Appuntamento::setDataInizio(const QDateTime &data)
{
    // Called while the field still holds the old date, since it is given the old and the new one
    // together.
    controllaModifica(_dataInizio, data);
    // An event without a notice date keeps none: counting its days from the
    // epoch would put a reminder near 1970.
    const bool conPreavviso = _dataInizio.isValid() && millisecondi(_dataPreavviso) != 0;
    // Read before the start changes. With the start on the 10th and the notice on the 8th this is
    // 2 days, and a new start on the 20th then puts the notice on the 18th.
    const qint64 giorni = conPreavviso ? getGiorniPreavviso() : 0;
    _dataInizio = data;
    // If the new start is invalid, setGiorniPreavviso returns at once and the notice date stays
    // where it was.
    if (conPreavviso)
        setGiorniPreavviso(giorni);
}

void Appuntamento::setDataPreavviso(const QDateTime &data)
{
    imposta(&Appuntamento::_dataPreavviso, data);
}

void Appuntamento::setOraFine(const QDateTime &data)
{
    // No end stays none: the save then gives the shortest duration.
    cambia(_dataFine, data);
}

void Appuntamento::setDataCompletamento(const QDateTime &data)
{
    imposta(&Appuntamento::_dataCompletamento, data);
}

void Appuntamento::setCategoria(const QString &categoria)
{
    imposta(&Appuntamento::_categoria, categoria);
}

void Appuntamento::setRinviato(bool rinviato)
{
    imposta(&Appuntamento::_rinviato, rinviato);
}

void Appuntamento::setAutorita(const QString &id)
{
    imposta(&Appuntamento::_autorita, id);
}

void Appuntamento::setIdLuogo(const QString &id)
{
    imposta(&Appuntamento::_idLuogo, id);
}

void Appuntamento::setIdPratica(const QString &id)
{
    imposta(&Appuntamento::_idPratica, id);
}

void Appuntamento::setLuogo(const Comune *comune)
{
    // No place is stored as the id "0", the value a new event starts with; setPratica does the
    // same.
    setIdLuogo(comune ? comune->getId() : QStringLiteral("0"));
}

void Appuntamento::setPratica(const Pratica *pratica)
{
    setIdPratica(pratica ? pratica->getId() : QStringLiteral("0"));
}

void Appuntamento::copiaCollegamenti(const Appuntamento &altro)
{
    // Going through the setters applies the same 50-character cut as a direct edit. The authority
    // is not copied.
    setCategoria(altro._categoria);
    setIdPratica(altro._idPratica);
    setIdLuogo(altro._idLuogo);
}

std::shared_ptr<Comune> Appuntamento::getLuogo() const
{
    // The cast gives null both when nothing is found and when the object found is not a Comune, so
    // callers must test the result.
    return std::dynamic_pointer_cast<Comune>(ResolverGenerico::getInstance().getOggetto(_idLuogo, Definizioni::COMUNE));
}

std::shared_ptr<Pratica> Appuntamento::getPratica() const
{
    return std::dynamic_pointer_cast<Pratica>(ResolverGenerico::getInstance().getOggetto(_idPratica, Definizioni::PRATICA));
}

qint64 Appuntamento::getGiorniPreavviso() const
{
    // Without a start the answer is 0, which is also the answer for a notice on the day of the
    // event. Without a notice date the count would run from the epoch, hence the test in
    // setDataInizio.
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

// ---- Save rules

void Appuntamento::controllaSalvataggio()
{
    if (_descrizione.isEmpty())
        throw EccezioneUtente(M::m(QStringLiteral("Occorre assegnare una descrizione all'evento")));
    if (!_dataInizio.isValid())
        throw EccezioneUtente(M::m(QStringLiteral("La data inizio non può essere nulla")));
    // A missing or early end is corrected, not refused. For a start at 10:00 the limit is 10:15:
    // an end at 10:05, or one before the start, becomes 10:15, while 10:15 itself is left alone.
    const QDateTime minima = _dataInizio.data().addSecs(qint64(DURATA_MINIMA) * 60);
    if (!_dataFine.isValid() || _dataFine.millisecondi() < minima.toMSecsSinceEpoch())
        setOraFine(minima);
}
