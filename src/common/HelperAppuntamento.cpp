// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperAppuntamento.h"

QString HelperAppuntamento::getNomeIcona(const QString &categoria)
{
    QString nome = categoria.toLower();
    const qsizetype blank = nome.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        nome.remove(blank, 1);
    return nome;
}
