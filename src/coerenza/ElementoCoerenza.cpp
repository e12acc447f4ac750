// SPDX-License-Identifier: LicenseRef-Proprietary
#include "coerenza/ElementoCoerenza.h"

#include "common/Definizioni.h"
#include "common/HelperXML.h"

int ElementoCoerenza::getTipoBean() const
{
    return Definizioni::ELEMENTOCOERENZA;
}

void ElementoCoerenza::getFromRS(const Riga &riga)
{
    _tipo = getIntero(riga.value(QStringLiteral("tipo")));
    _idMancante = getTestoId(riga.value(QStringLiteral("idmancante")));
}

QDomElement ElementoCoerenza::toXML(QDomDocument &d) const
{
    QDomElement e = d.createElement(XML_ROOT);
    HelperXML::aggiungi(d, e, XML_TIPO, QString::number(_tipo));
    HelperXML::aggiungi(d, e, XML_ID, _idMancante);
    return e;
}

QString ElementoCoerenza::toString() const
{
    return QStringLiteral("Tipo: ") + Definizioni::getDescrizione(_tipo) + QStringLiteral(", id: ") + _idMancante;
}
