// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperDate.h"

#include "M.h"
#include "common/Orologio.h"
#include "eccezioni/EccezioneUtente.h"

namespace {
constexpr qint64 MS_GIORNO = 86400000;
constexpr qint64 MS_ORA = 3600000;

QString dueCifre(int valore)
{
    const QString t = QString::number(valore);
    return t.size() == 1 ? QLatin1Char('0') + t : t;
}

// Dates that the caller must supply (a programming error otherwise).
QDateTime richiesta(const QDateTime &data)
{
    if (!data.isValid())
        throw EccezioneUtente(M::m(M::DATA_NULLA));
    return data.toLocalTime();
}

qint64 ms(const QDateTime &data)
{
    return data.isValid() ? data.toMSecsSinceEpoch() : 0;
}
} // namespace

QString HelperDate::getDMY(const QDateTime &data)
{
    if (!isInitialized(data))
        return QString(QLatin1String(""));
    const QDate g = data.toLocalTime().date();
    return QString::number(g.day()) + QLatin1Char(' ') + getMese(g.month() - 1) + QLatin1Char(' ')
        + QString::number(g.year());
}

QString HelperDate::dateToString(const QDateTime &data)
{
    return getDMY(data);
}

QString HelperDate::getDMYnumerico(const QDateTime &data)
{
    if (!isInitialized(data))
        return QString(QLatin1String(""));
    const QDate g = data.toLocalTime().date();
    return QString::number(g.day()) + QLatin1Char('/') + QString::number(g.month()) + QLatin1Char('/')
        + QString::number(g.year());
}

QString HelperDate::getHM(const QDateTime &data)
{
    if (!isInitialized(data))
        return QString(QLatin1String(""));
    const QTime t = data.toLocalTime().time();
    return dueCifre(t.hour()) + QLatin1Char(':') + dueCifre(t.minute());
}

QString HelperDate::getDMYHM(const QDateTime &data)
{
    if (!isInitialized(data))
        return M::m(M::DATA_NULLA);
    return getDMY(data) + QLatin1Char(' ') + getHM(data);
}

QString HelperDate::getDMYHMnumerico(const QDateTime &data)
{
    if (!isInitialized(data))
        return M::m(M::DATA_NULLA);
    return getDMYnumerico(data) + QLatin1Char(' ') + getHM(data);
}

QString HelperDate::getYMDm(const QDateTime &data)
{
    const QDate g = richiesta(data).date();
    return QString::number(g.year()) + QLatin1Char('-') + dueCifre(g.month()) + QLatin1Char('-') + dueCifre(g.day());
}

QString HelperDate::getMese(int mese)
{
    static const QString *const nomi[] = {&M::GENNAIO, &M::FEBBRAIO, &M::MARZO,     &M::APRILE,
                                          &M::MAGGIO,  &M::GIUGNO,   &M::LUGLIO,    &M::AGOSTO,
                                          &M::SETTEMBRE, &M::OTTOBRE, &M::NOVEMBRE, &M::DICEMBRE};
    if (mese < 0 || mese > 11)
        return QString(QLatin1String(""));
    return M::m(*nomi[mese]);
}

QString HelperDate::getGiornoSettimana(int giorno)
{
    static const QString *const nomi[] = {&M::DOMENICA, &M::LUNEDI,  &M::MARTEDI, &M::MERCOLEDI,
                                          &M::GIOVEDI,  &M::VENERDI, &M::SABATO};
    if (giorno < 0 || giorno > 6)
        return QString(QLatin1String(""));
    return M::m(*nomi[giorno]);
}

int HelperDate::getNumGiorni(const QString &mese, int anno)
{
    if (mese == M::m(M::FEBBRAIO))
        return isBisestile(anno) ? 29 : 28;
    if (mese == M::m(M::APRILE) || mese == M::m(M::GIUGNO) || mese == M::m(M::SETTEMBRE) || mese == M::m(M::NOVEMBRE))
        return 30;
    return 31;
}

bool HelperDate::isBisestile(int anno)
{
    if (anno % 100 == 0)
        return anno % 400 == 0;
    return anno % 4 == 0;
}

int HelperDate::getOffsetGiorni(int giorno)
{
    // Widened and kept non-negative so any int gives a column 0 to 6.
    const qint64 r = (qint64(giorno) + 6) % 7;
    return int(r < 0 ? r + 7 : r);
}

qint64 HelperDate::getDifferenzaGiorni(const QDateTime &a, const QDateTime &b)
{
    // Hours and minutes to 0, seconds and milliseconds kept; the rounding to
    // whole days absorbs the 23- and 25-hour days of daylight-saving changes.
    const auto azzera = [](const QDateTime &d) {
        const QDateTime l = richiesta(d);
        const QTime t = l.time();
        return QDateTime(l.date(), QTime(0, 0, t.second(), t.msec()), Qt::LocalTime).toMSecsSinceEpoch();
    };
    const qint64 x = azzera(a);
    const qint64 y = azzera(b);
    // Unsigned difference: defined for any pair of 64-bit times.
    const quint64 diff = x > y ? quint64(x) - quint64(y) : quint64(y) - quint64(x);
    const quint64 giorni = diff / quint64(MS_GIORNO);
    return qint64(giorni + (diff % quint64(MS_GIORNO) >= quint64(MS_GIORNO / 2) ? 1 : 0));
}

QDateTime HelperDate::getDataMinOrario(const QDateTime &data)
{
    return QDateTime(richiesta(data).date(), QTime(0, 0, 0, 0), Qt::LocalTime);
}

QDateTime HelperDate::getDataMaxOrario(const QDateTime &data)
{
    return QDateTime(richiesta(data).date(), QTime(23, 59, 59, 999), Qt::LocalTime);
}

QDateTime HelperDate::getProssimaOraIntera()
{
    const QDateTime adesso = Orologio::adessoData().toLocalTime();
    const QTime t = adesso.time();
    // Cut back to the local whole hour on the time line itself, so the
    // repeated hour of the autumn change is not confused with its twin.
    qint64 v = adesso.toMSecsSinceEpoch() - (qint64(t.minute()) * 60 + t.second()) * 1000 - t.msec();
    if (t.minute() != 0)
        v += MS_ORA;
    return QDateTime::fromMSecsSinceEpoch(v);
}

QDateTime HelperDate::componi(const QDate &giorno, const QTime &orario)
{
    if (!giorno.isValid() || !orario.isValid())
        return {};
    // Worked out from UTC instants alone: a local time built directly is,
    // in the repeated hour, whichever of the two the C library met last.
    const qint64 comeUtc = QDateTime(giorno, orario, Qt::UTC).toMSecsSinceEpoch();
    const auto scarto = [](qint64 istante) {
        return qint64(QDateTime::fromMSecsSinceEpoch(istante).offsetFromUtc()) * 1000;
    };
    const qint64 scartoPrima = scarto(comeUtc - MS_GIORNO);
    const qint64 scartoDopo = scarto(comeUtc + MS_GIORNO);
    const auto mostra = [&](qint64 istante) {
        const QDateTime locale = QDateTime::fromMSecsSinceEpoch(istante);
        return locale.date() == giorno && locale.time() == orario;
    };
    // The earlier instant first: the summer offset is the larger one.
    const qint64 primo = comeUtc - qMax(scartoPrima, scartoDopo);
    const qint64 secondo = comeUtc - qMin(scartoPrima, scartoDopo);
    if (mostra(primo))
        return QDateTime::fromMSecsSinceEpoch(primo);
    if (mostra(secondo))
        return QDateTime::fromMSecsSinceEpoch(secondo);
    return QDateTime::fromMSecsSinceEpoch(comeUtc - scartoPrima);
}

QDateTime HelperDate::copiaDate(const QDateTime &data)
{
    return QDateTime::fromMSecsSinceEpoch(ms(data));
}

QDateTime HelperDate::getDate(qint64 valore)
{
    return QDateTime::fromMSecsSinceEpoch(valore);
}

bool HelperDate::isInitialized(const QDateTime &data)
{
    return data.isValid() && data.toMSecsSinceEpoch() != 0;
}

bool HelperDate::isSameDay(const QDateTime &a, const QDateTime &b)
{
    return copiaDate(a).date() == copiaDate(b).date();
}

bool HelperDate::isBefore(const QDateTime &a, const QDateTime &b)
{
    return ms(a) < ms(b);
}

bool HelperDate::isAfter(const QDateTime &a, const QDateTime &b)
{
    return ms(a) > ms(b);
}
