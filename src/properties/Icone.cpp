// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/Icone.h"

#include "common/Singleton.h"
#include "properties/Scale.h"

#include <cmath>

namespace {
// Builds icon paths from one shared scale factor, which picks both the density folder and the
// number in the file name. Set the factor before asking for paths, as those already handed out
// don't follow a change.
struct Stato
{
    double fattore = 1;
};

double &fattore()
{
    return Singleton<Stato>::get().fattore;
}
} // namespace

void Icone::setScaleFactor(double f)
{
    // NaN fails both comparisons, so it needs its own test to end up as 1.
    if (std::isnan(f) || f < 1)
        f = 1;
    else if (f > 2)
        f = 2;
    fattore() = f;
}

double Icone::getScaleFactor()
{
    return fattore();
}

QString Icone::getCartellaIcona()
{
    // Exact comparison works because 1 and 1.5 have exact binary forms; any other factor, even
    // 1.25, takes the high folder.
    if (fattore() == 1)
        return QStringLiteral("low/");
    if (fattore() == 1.5)
        return QStringLiteral("med/");
    return QStringLiteral("high/");
}

int Icone::getDimensione(int dimensione)
{
    // Factors 1, 1.5 and 2 give 1, 2 and 3.
    if (dimensione == ICONA_ACTIONBAR)
        return Scale::tronca((fattore() - 1) * 2 + 1);
    return Scale::tronca(dimensione * fattore());
}

QString Icone::getPercorsoIcona(const QString &nome, int dimensione)
{
    // At factor 1.5, "esci" for the action bar gives assets/icons/med/esci2.png.
    return PERCORSO_BASE + getCartellaIcona() + nome + QString::number(getDimensione(dimensione)) + ESTENSIONE;
}

QUrl Icone::getUrlIcona(const QString &nome, int dimensione)
{
    return QUrl(QStringLiteral("qrc:/") + getPercorsoIcona(nome, dimensione));
}

void Icone::resetPerTest()
{
    Singleton<Stato>::elimina();
}
