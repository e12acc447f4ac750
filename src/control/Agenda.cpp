// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Agenda.h"

#include "M.h"
#include "common/Definizioni.h"
#include "common/HelperDate.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "database/ConnessioneDB.h"
#include "database/IstruzioneDB.h"
#include "database/ResolverGenerico.h"
#include "database/Transazione.h"
#include "eccezioni/EccezioneUtente.h"
#include "objects/Appuntamento.h"
#include "objects/ListaDBObject.h"
#include "properties/Properties.h"

#include <algorithm>
#include <cmath>

namespace {
struct Stato
{
    bool udienzeSeparate = false;
    QDateTime dataAgenda;
    QDateTime datiMeseMostrato;
    QDateTime meseMostrato;
    QList<bool> giorni = QList<bool>(Agenda::GIORNI_GRIGLIA, false);
    QList<bool> udienze = QList<bool>(Agenda::GIORNI_GRIGLIA, false);
    bool click = false;
    QPoint clickCoords;
    int larghezza = 0;
    int cella = 0;
    int altezza = 0;
};

Stato &stato()
{
    return Singleton<Stato>::get();
}

QDate giornoLocale(const QDateTime &data)
{
    if (!data.isValid())
        throw EccezioneUtente(M::m(M::DATA_NULLA));
    return data.toLocalTime().date();
}

ListaOggetti eventiFra(const QDateTime &primoGiorno, int giorni)
{
    const auto [da, a] = Agenda::intervallo(primoGiorno, giorni);
    return ResolverGenerico::getInstance().getListaQuerySync(Agenda::queryIntervallo(), Definizioni::APPUNTAMENTO,
                                                             nullptr, {da, a});
}
} // namespace

void Agenda::inizializza()
{
    Stato &s = stato();
    s.datiMeseMostrato = QDateTime();
    s.meseMostrato = QDateTime();
    s.udienzeSeparate = Preferenze::getPreferenzaBoolean(Definizioni::VISUALIZZA_UDIENZE_SEPARATE,
                                                         Definizioni::VISUALIZZA_UDIENZE_SEPARATE_DEFAULT);
    // Truncated toward zero; a side the device could not give counts as none.
    const double minimo = Properties::getMinResolution();
    const double lato = std::isfinite(minimo) ? qBound(0.0, minimo, 1e6) : 0.0;
    s.larghezza = int(lato);
    s.cella = int(lato / 7);
    s.altezza = s.cella * 6;
}

bool Agenda::isUdienzeSeparate()
{
    return stato().udienzeSeparate;
}

void Agenda::setDataAgenda(const QDateTime &data)
{
    stato().dataAgenda = data;
}

QDateTime Agenda::getDataAgenda()
{
    return stato().dataAgenda;
}

QString Agenda::queryIntervallo()
{
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAAPPUNTAMENTI
           + QStringLiteral(" WHERE datainizio >= ? AND datainizio <= ? ORDER BY datainizio");
}

QPair<qint64, qint64> Agenda::intervallo(const QDateTime &primoGiorno, int giorni)
{
    // Calendar days, not multiples of 24 hours: a span over a daylight-saving
    // change still ends at 23:59:59.999 of its last day.
    const QDate primo = giornoLocale(primoGiorno);
    const QDate ultimo = primo.addDays(qMax(giorni, 1) - 1);
    return {primo.startOfDay().toMSecsSinceEpoch(),
            QDateTime(ultimo, QTime(23, 59, 59, 999)).toMSecsSinceEpoch()};
}

QString Agenda::queryGriglia()
{
    // The category is compared by the engine (exact, case-sensitive): a row
    // then carries two integers and no text to copy out.
    return QStringLiteral("SELECT datainizio, categoria = ?3 FROM ") + Definizioni::TABELLAAPPUNTAMENTI
           + QStringLiteral(" WHERE datainizio >= ?1 AND datainizio <= ?2");
}

QVariantList Agenda::parametriGriglia(const QDateTime &primoGiorno)
{
    const auto [da, a] = intervallo(primoGiorno, GIORNI_GRIGLIA);
    return {da, a, Appuntamento::CATEGORIA_UDIENZA};
}

QList<bool> Agenda::calcolaArrayGiorni(const QDateTime &primoGiorno)
{
    const QDateTime primo = giornoLocale(primoGiorno).startOfDay();
    // Where each of the 42 calendar days begins, in ms: a row finds its day
    // by a search, with no time-zone conversion per row.
    QList<qint64> inizi(GIORNI_GRIGLIA + 1);
    for (int i = 0; i <= GIORNI_GRIGLIA; ++i)
        inizi[i] = primo.date().addDays(i).startOfDay().toMSecsSinceEpoch();
    QList<bool> giorni(GIORNI_GRIGLIA, false);
    QList<bool> udienze(GIORNI_GRIGLIA, false);
    const bool separate = stato().udienzeSeparate;
    // Only the start and whether it is a hearing: the grid needs no whole
    // records, and building one per event would cost more than the query itself.
    IstruzioneDB istruzione = ResolverGenerico::getInstance().getConnection().preparaRiusabile(queryGriglia());
    istruzione.legaTutti(parametriGriglia(primo));
    while (istruzione.passo()) {
        bool ok = false;
        const qint64 ms = istruzione.valore(0).toLongLong(&ok);
        if (!ok)
            continue;
        const qint64 indice = std::upper_bound(inizi.cbegin(), inizi.cend(), ms) - inizi.cbegin() - 1;
        if (indice < 0 || indice >= GIORNI_GRIGLIA)
            continue;
        if (separate && istruzione.valore(1).toLongLong() == 1)
            udienze[indice] = true;
        else
            giorni[indice] = true;
    }
    stato().giorni = giorni;
    stato().udienze = udienze;
    return giorni;
}

QList<bool> Agenda::getArrayUdienze()
{
    return stato().udienze;
}

std::shared_ptr<ListaDBObject> Agenda::getAppuntamentiGiorno(const QDateTime &giorno)
{
    return ListaDBObject::crea(eventiFra(giorno, 1));
}

std::shared_ptr<Appuntamento> Agenda::getNuovoAppuntamento()
{
    auto evento = std::make_shared<Appuntamento>();
    const QDateTime inizio = HelperDate::getProssimaOraIntera();
    evento->setDataInizio(inizio);
    evento->setOraFine(inizio.addSecs(qint64(durataAppuntamentoDefault) * 60));
    evento->setCompletato(false);
    evento->setDataPreavviso(inizio);
    return evento;
}

QDateTime Agenda::getPreavvisoCopia(const Appuntamento &evento, const QDateTime &nuovoInizio)
{
    const QDateTime nessuno = QDateTime::fromMSecsSinceEpoch(0);
    const QDateTime inizio = evento.getDataInizio();
    const QDateTime preavviso = evento.getDataPreavviso();
    if (!HelperDate::isInitialized(preavviso) || !inizio.isValid() || !nuovoInizio.isValid())
        return nessuno;
    // The local clock's reading as if it were UTC: differences between two
    // readings are clock differences, with no daylight-saving hour in them.
    const auto orologio = [](const QDateTime &data) {
        const QDateTime locale = data.toLocalTime();
        return QDateTime(locale.date(), locale.time(), Qt::UTC);
    };
    const qint64 anticipo = orologio(preavviso).msecsTo(orologio(inizio));
    const QDateTime lettura = orologio(nuovoInizio).addMSecs(-anticipo);
    QDateTime copia = HelperDate::componi(lettura.date(), lettura.time());
    if (!copia.isValid())
        return nessuno;
    // A reading in the hour the clocks skip is pushed forward; a notice
    // must not come after the start it announces: the same real span then.
    if (anticipo >= 0 && copia > nuovoInizio)
        copia = nuovoInizio.addMSecs(-preavviso.msecsTo(inizio));
    return copia;
}

Agenda::DurataRinvio Agenda::getDurataRinvio(const Appuntamento &evento)
{
    const QTime inizio = evento.getDataInizio().toLocalTime().time();
    const QTime fine = evento.getOraFine().toLocalTime().time();
    return {fine.hour() - inizio.hour(), fine.minute() - inizio.minute()};
}

QDateTime Agenda::getFineRinvio(const QDateTime &inizio, DurataRinvio durata)
{
    // Clock arithmetic on the local calendar: across a daylight-saving change
    // the copy ends at the same clock time.
    const QDateTime locale = inizio.toLocalTime();
    const int minuti = locale.time().hour() * 60 + locale.time().minute() + durata.ore * 60 + durata.minuti;
    const int giorni = minuti >= 0 ? minuti / 1440 : -((1439 - minuti) / 1440);
    const int resto = minuti - giorni * 1440;
    return HelperDate::componi(locale.date().addDays(giorni), QTime(resto / 60, resto % 60));
}

std::shared_ptr<Appuntamento> Agenda::rinvia(Appuntamento &evento, const QDateTime &inizio, DurataRinvio durata,
                                             const QString &descrizione)
{
    auto copia = std::make_shared<Appuntamento>();
    copia->setDescrizione(descrizione);
    copia->setDataInizio(inizio);
    copia->setOraFine(getFineRinvio(inizio, durata));
    // The reminder comes with the event, as far ahead of the new start.
    copia->setDataPreavviso(getPreavvisoCopia(evento, inizio));
    copia->copiaCollegamenti(evento);
    // Both or neither: a postponed event without its copy would vanish from
    // the lawyer's future days.
    const bool giaRinviato = evento.isRinviato();
    try {
        Transazione transazione(ResolverGenerico::getInstance());
        if (!giaRinviato) {
            evento.setRinviato(true);
            evento.salva();
        }
        copia->salva();
        transazione.conferma();
    } catch (...) {
        evento.setRinviato(giaRinviato);
        throw;
    }
    return copia;
}

void Agenda::setMeseMostrato(const QDateTime &datiSchermata, const QDateTime &mese)
{
    stato().datiMeseMostrato = datiSchermata;
    stato().meseMostrato = mese;
}

QDateTime Agenda::getMeseMostrato(const QDateTime &datiSchermata)
{
    const Stato &s = stato();
    return s.datiMeseMostrato == datiSchermata ? s.meseMostrato : QDateTime();
}

bool Agenda::isClick()
{
    return stato().click;
}

void Agenda::setClick(bool click)
{
    stato().click = click;
}

QPoint Agenda::getClickCoords()
{
    return stato().clickCoords;
}

void Agenda::setClickCoords(const QPoint &colonnaRiga)
{
    stato().clickCoords = colonnaRiga;
}

int Agenda::getLarghezzaGriglia()
{
    return stato().larghezza;
}

int Agenda::getLatoCella()
{
    return stato().cella;
}

int Agenda::getAltezzaGriglia()
{
    return stato().altezza;
}

