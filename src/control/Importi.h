// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QtGlobal>

// An amount in euro as a decimal number: its digits and how many of them are
// decimals. The tables' figures are decimals (4049,50 euro, 0,15): their sums
// and products are exact here, so 15 % of 4049,50 is 607,425 and its half
// cent goes up, as a lawyer computes it by hand. A binary double holds that
// product as 607,42499999... and would round it down.
class Importo
{
public:
    Importo() = default;

    // The figure as the table writes it: the shortest decimal that reads back
    // as the same double (0.15, not 0.1499999999999999944...). A value that is
    // not finite or needs more than 18 digits throws.
    static Importo da(double valore);

    [[nodiscard]] Importo operator+(const Importo &altro) const;
    [[nodiscard]] Importo operator*(const Importo &altro) const;
    Importo &operator+=(const Importo &altro) { return *this = *this + altro; }
    Importo &operator*=(const Importo &altro) { return *this = *this * altro; }
    // To that many decimals (0 to 18), a half going toward positive infinity
    // as HelperNumber::arrotonda does.
    [[nodiscard]] Importo arrotondato(int decimali) const;
    // The double nearest to the amount.
    [[nodiscard]] double toDouble() const;
    [[nodiscard]] bool isZero() const { return m_cifre == 0; }

private:
    // Trailing zero decimals are dropped; more than 18 decimals throw.
    Importo(qint64 cifre, int decimali);

    qint64 m_cifre = 0;
    int m_decimali = 0;
};

// The amount as the calculators show it: rounded to the cent, a half cent
// going up, then two decimals with a decimal comma.
QString testoImporto(const Importo &importo);
