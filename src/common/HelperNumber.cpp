// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperNumber.h"

#include "common/DefinizioniCommon.h"
#include "common/Preferenze.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
// From 2^52 on every double is a whole number: nothing is left to round.
constexpr double DUE52 = 4503599627370496.0;

double potenzaDieci(unsigned n)
{
    double f = 1;
    for (unsigned i = 0; i < n; ++i)
        f *= 10;
    return f; // exact up to 10^22
}

unsigned decimaliDa(quint32 preferenza)
{
    return preferenza > HelperNumber::MAX_DECIMALI ? HelperNumber::MAX_DECIMALI : preferenza;
}

QString fisso(double valore, int decimali)
{
    // 309 integer digits at most, a sign, a point and the decimals.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed, decimali);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}
} // namespace

double HelperNumber::arrotonda(double valore, unsigned decimali)
{
    if (!std::isfinite(valore) || std::fabs(valore) >= DUE52)
        return valore;
    const double fattore = potenzaDieci(decimali > MAX_DECIMALI ? MAX_DECIMALI : decimali);
    const double p = valore * fattore;
    if (!std::isfinite(p) || std::fabs(p) >= DUE52)
        return valore;
    // floor(p + 0.5) would round 0.49999999999999994 up: compare the exact
    // fraction instead (p - floor(p) is exact in binary).
    double r = std::floor(p);
    if (p - r >= 0.5)
        r += 1;
    return r / fattore;
}

QString HelperNumber::rappresenta(double valore, int decimali)
{
    if (std::isnan(valore))
        return QStringLiteral("NaN");
    if (std::isinf(valore))
        return valore > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const int n = decimali < 0 ? 0 : (decimali > int(MAX_DECIMALI) ? int(MAX_DECIMALI) : decimali);
    QString testo;
    if (n == 0 && std::trunc(valore) == valore)
        testo = fisso(valore == 0 ? 0.0 : valore, 0); // whole number of any size, "-0" shown as "0"
    else
        testo = fisso(valore, n == 0 ? 1 : n);
    const qsizetype punto = testo.indexOf(QLatin1Char('.'));
    if (punto >= 0)
        testo[punto] = QLatin1Char(',');
    return testo;
}

qint32 HelperNumber::getInt(const QString &testo)
{
    // Unsigned arithmetic wraps modulo 2^32 without overflow; the final
    // conversion to signed is modular as well.
    quint32 v = 0;
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            v = v * 10u + quint32(u - u'0');
    }
    return qint32(v);
}

QString HelperNumber::rappresentaIntermedio(double valore)
{
    return rappresenta(valore, int(decimaliDa(Preferenze::getPreferenzaUInt(DefinizioniCommon::DECIMALI_INTERMEDI, 2))));
}

QString HelperNumber::rappresentaTotale(double valore)
{
    return rappresenta(valore, int(decimaliDa(Preferenze::getPreferenzaUInt(DefinizioniCommon::DECIMALI_TOTALI, 2))));
}

QString HelperNumber::rappresentaQuantita(double valore)
{
    return rappresenta(valore, int(decimaliDa(Preferenze::getPreferenzaUInt(DefinizioniCommon::DECIMALI_QUANTITA, 2))));
}

QString HelperNumber::rappresentaSconto(double valore)
{
    return rappresenta(valore, 2);
}

double HelperNumber::arrotondaIntermedio(double valore)
{
    return arrotonda(valore, decimaliDa(Preferenze::getPreferenzaUInt(DefinizioniCommon::DECIMALI_INTERMEDI, 2)));
}

double HelperNumber::arrotondaQuantita(double valore)
{
    return arrotonda(valore, decimaliDa(Preferenze::getPreferenzaUInt(DefinizioniCommon::DECIMALI_QUANTITA, 2)));
}

double HelperNumber::arrotondaTotale(double valore)
{
    return arrotonda(valore, decimaliDa(Preferenze::getPreferenzaUInt(DefinizioniCommon::DECIMALI_TOTALI, 2)));
}

double HelperNumber::calcolaSconto(double prezzo, double prezzoScontato)
{
    return (prezzo - prezzoScontato) / prezzo * 100;
}

double HelperNumber::calcolaPrezzoScontato(double prezzo, double percentuale)
{
    return prezzo - prezzo * percentuale / 100;
}

double HelperNumber::parse(const QString &testo)
{
    QString t = testo.trimmed();
    if (t.isEmpty())
        return 0;
    const qsizetype virgola = t.indexOf(QLatin1Char(','));
    if (virgola >= 0)
        t[virgola] = QLatin1Char('.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}
