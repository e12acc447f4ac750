// SPDX-License-Identifier: LicenseRef-Proprietary
#include "coerenza/Eliminazione.h"

#include "objects/LetturaXML.h"
#include "sync/GestoreSync.h"

Eliminazione Eliminazione::getFromXML(const QDomElement &elemento)
{
    Eliminazione e;
    e.tabella = LetturaXML::getString(elemento, GestoreSync::TABELLA, QStringLiteral(""));
    e.id = LetturaXML::getString(elemento, GestoreSync::ID, QStringLiteral("0"));
    return e;
}
