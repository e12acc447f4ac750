// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Importi.h"

#include "common/HelperNumber.h"
#include "eccezioni/EccezioneUtente.h"

#include <QtNumeric>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {
// 10^18 is the largest power of ten a qint64 holds.
constexpr int MAX_DECIMALI = 18;

[[noreturn]] void fuoriLimiti()
{
    throw EccezioneUtente(QStringLiteral("Importo fuori dai limiti del calcolo"));
}

// Nothing is checked here: an n above 18 would overflow. perDieciAlla tests n first, and
// arrotondato passes at most m_decimali, which the constructor holds to 18.
qint64 potenzaDieci(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

qint64 perDieciAlla(qint64 cifre, int n)
{
    // The exponent is tested before the power is built, because the overflow check on the product
    // would come too late for a power that has itself overflowed.
    if (n > MAX_DECIMALI)
        fuoriLimiti();
    qint64 r = 0;
    if (qMulOverflow(cifre, potenzaDieci(n), &r))
        fuoriLimiti();
    return r;
}
} // namespace

Importo::Importo(qint64 cifre, int decimali) : m_cifre(cifre), m_decimali(decimali)
{
    // Zeros go before the limit is tested, so a product with 20 decimals that ends in two zeros
    // still fits. 50 with 2 decimals becomes 5 with 1, and a zero loses all its decimals.
    while (m_decimali > 0 && m_cifre % 10 == 0) {
        m_cifre /= 10;
        --m_decimali;
    }
    if (m_decimali > MAX_DECIMALI)
        fuoriLimiti();
}

Importo Importo::da(double valore)
{
    if (!std::isfinite(valore))
        fuoriLimiti();
    // The shortest digits that read back as the value, as d.ddde±x.
    char buf[64];
    const auto fine = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::scientific).ptr;
    std::string_view testo(buf, std::size_t(fine - buf));
    const bool negativo = testo.front() == '-';
    if (negativo)
        testo.remove_prefix(1);
    const auto e = testo.find('e');
    qint64 cifre = 0;
    int dopoIlPunto = 0;
    bool punto = false;
    for (const char c : testo.substr(0, e)) {
        if (c == '.') {
            punto = true;
            continue;
        }
        cifre = cifre * 10 + (c - '0'); // 17 digits at most
        dopoIlPunto += punto ? 1 : 0;
    }
    std::string_view esponente = testo.substr(e + 1);
    // from_chars takes a minus but no plus; with the plus left in, esp would stay 0.
    if (esponente.front() == '+')
        esponente.remove_prefix(1);
    int esp = 0;
    std::from_chars(esponente.data(), esponente.data() + esponente.size(), esp);
    // 4049.5 is written 4.0495e+03: digits 40495, four after the point, less 3, gives 1 decimal.
    // 0.15 is 1.5e-01: digits 15, 1 + 1 = 2 decimals.
    int decimali = dopoIlPunto - esp;
    // Below zero the digits lack trailing zeros: 1500 is 1.5e+03, so 15 with -2 decimals becomes
    // 1500 with none. 1e20 would need 20 zeros and throws.
    if (decimali < 0) {
        cifre = perDieciAlla(cifre, -decimali);
        decimali = 0;
    }
    return Importo(negativo ? -cifre : cifre, decimali);
}

Importo Importo::operator+(const Importo &altro) const
{
    // Both are brought to the larger number of decimals: 1,5 + 0,25 adds 150 and 25, giving 175
    // with 2 decimals.
    const int decimali = qMax(m_decimali, altro.m_decimali);
    qint64 somma = 0;
    if (qAddOverflow(perDieciAlla(m_cifre, decimali - m_decimali),
                     perDieciAlla(altro.m_cifre, decimali - altro.m_decimali), &somma))
        fuoriLimiti();
    return Importo(somma, decimali);
}

Importo Importo::operator*(const Importo &altro) const
{
    qint64 prodotto = 0;
    if (qMulOverflow(m_cifre, altro.m_cifre, &prodotto))
        fuoriLimiti();
    // Decimals add up: 40495 (1) by 15 (2) is 607425 with 3, that is 607,425.
    return Importo(prodotto, m_decimali + altro.m_decimali);
}

Importo Importo::arrotondato(int decimali) const
{
    if (m_decimali <= decimali)
        return *this;
    const qint64 p = potenzaDieci(m_decimali - decimali);
    qint64 q = m_cifre / p;
    qint64 resto = m_cifre % p;
    // C++ division truncates toward zero. For -2,345 to 2 decimals, q is -234 and resto -5; they
    // become -235 and 5, and the half then brings q back to -234.
    if (resto < 0) { // toward negative infinity, so the half below goes up too
        resto += p;
        --q;
    }
    // Doubling cannot overflow: resto is below p, which is at most 10^18.
    if (2 * resto >= p)
        ++q;
    return Importo(q, decimali);
}

double Importo::toDouble() const
{
    // Read back from its text: the conversion rounds once, to the nearest double.
    const QByteArray testo = QByteArray::number(m_cifre) + "e-" + QByteArray::number(m_decimali);
    double r = 0;
    std::from_chars(testo.constData(), testo.constData() + testo.size(), r);
    return r;
}

QString testoImporto(const Importo &importo)
{
    // The half cent is settled on the decimal digits, before the double exists: 607,425 is already
    // 607,43 when it is formatted.
    return HelperNumber::rappresenta(importo.arrotondato(2).toDouble(), 2);
}
