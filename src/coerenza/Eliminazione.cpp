// SPDX-License-Identifier: LicenseRef-Proprietary
#include "coerenza/Eliminazione.h"

#include "coerenza/CampiSync.h"
#include "common/HelperXML.h"

template<typename E>
Eliminazione Eliminazione::getFromXML(const E &elemento)
{
    Eliminazione e;
    e.tabella = HelperXML::getString(elemento, CampiSync::TABELLA, QStringLiteral(""));
    e.id = HelperXML::getString(elemento, CampiSync::ID, QStringLiteral("0"));
    return e;
}

template Eliminazione Eliminazione::getFromXML<QDomElement>(const QDomElement &);
template Eliminazione Eliminazione::getFromXML<ElementoXML>(const ElementoXML &);
