// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/SoggettoDescriptor.h"

#include "common/Definizioni.h"

void SoggettoDescriptor::getFromRS(const Riga &riga)
{
    DBObject::getFromRS(riga);
    _descrizione = getStringa(riga, u"cognome");
    const QVariant nome = riga.value(QStringLiteral("nome"));
    if (nome.isValid() && !nome.isNull())
        _descrizione = (_descrizione + QLatin1Char(' ') + getStringa(nome)).trimmed();
}

int SoggettoDescriptor::getTipoBean() const
{
    return Definizioni::SOGGETTODESCRIPTOR;
}
