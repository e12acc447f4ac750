// SPDX-License-Identifier: LicenseRef-Proprietary
#include "coerenza/Eliminazione.h"

#include "objects/LetturaXML.h"

Eliminazione Eliminazione::getFromXML(const QDomElement &elemento)
{
    Eliminazione e;
    e.tabella = LetturaXML::getString(elemento, XML_TABELLA, QStringLiteral(""));
    e.id = LetturaXML::getString(elemento, XML_ID, QStringLiteral("0"));
    return e;
}
