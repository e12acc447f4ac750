// SPDX-License-Identifier: LicenseRef-Proprietary
#include "coerenza/Eliminazione.h"

#include "coerenza/CampiSync.h"
#include "common/HelperXML.h"

Eliminazione Eliminazione::getFromXML(const QDomElement &elemento)
{
    Eliminazione e;
    e.tabella = HelperXML::getString(elemento, CampiSync::TABELLA, QStringLiteral(""));
    e.id = HelperXML::getString(elemento, CampiSync::ID, QStringLiteral("0"));
    return e;
}
