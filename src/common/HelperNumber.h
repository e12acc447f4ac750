// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QtGlobal>
#include <cmath>

// Rounding and text forms of amounts: a decimal comma, no thousands
// separator, the number of decimals the caller gives (0 to 9; more counts as 9).
class HelperNumber
{
public:
    static constexpr unsigned MAX_DECIMALI = 9;

    // Rounds value x 10^decimali to the nearest integer, a half going toward
    // positive infinity, and divides back. NaN and infinities come back unchanged.
    static double arrotonda(double valore, unsigned decimali);
    // 0 decimals and a whole value: the integer digits; otherwise a fixed
    // number of decimals (one when 0 is asked for a fractional value).
    static QString rappresenta(double valore, int decimali);
    // The integer written by the digits of the text alone, wrapped at 32 bits.
    static qint32 getInt(const QString &testo);
    // The whole part of a finite value (fraction cut toward zero) wrapped
    // modulo 2^32, as an unsigned conversion would; a signed reading takes it
    // as qint32. Inline: the XML readers use it without the rest of the class.
    [[nodiscard]] static quint32 avvolgi32(double valore)
    {
        constexpr double DUE32 = 4294967296.0;
        double r = std::fmod(std::trunc(valore), DUE32);
        if (r < 0)
            r += DUE32;
        return quint32(r);
    }

    static QString rappresentaIntermedio(double valore);
    static QString rappresentaTotale(double valore);
    static QString rappresentaQuantita(double valore);
    static QString rappresentaSconto(double valore);
    static double arrotondaIntermedio(double valore);
    static double arrotondaQuantita(double valore);
    static double arrotondaTotale(double valore);

    static double calcolaSconto(double prezzo, double prezzoScontato);
    static double calcolaPrezzoScontato(double prezzo, double percentuale);

    // The first comma becomes a point; "" gives 0, anything else that is not a number NaN.
    static double parse(const QString &testo);
};
