// SPDX-License-Identifier: LicenseRef-Proprietary
#include "coerenza/ElementoCoerenza.h"

#include "common/Definizioni.h"

int ElementoCoerenza::getTipoBean() const
{
    return Definizioni::ELEMENTOCOERENZA;
}

void ElementoCoerenza::getFromRS(const Riga &riga)
{
    _tipo = getIntero(riga, u"tipo");
    _idMancante = getTestoId(riga, u"idmancante");
}

void ElementoCoerenza::campiXML(DestinazioneXML &d) const
{
    d.campo(XML_TIPO, QString::number(_tipo));
    d.campo(XML_ID, _idMancante);
}

QString ElementoCoerenza::toString() const
{
    return QStringLiteral("Tipo: ") + Definizioni::getDescrizione(_tipo) + QStringLiteral(", id: ") + _idMancante;
}
