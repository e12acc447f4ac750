// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Note.h"

#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"
#include "objects/ListaDBObject.h"

QString Note::query()
{
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAANNOTAZIONI;
}

std::shared_ptr<ListaDBObject> Note::getNote()
{
    return ListaDBObject::crea(ResolverGenerico::getInstance().getListaQuerySync(query(), Definizioni::ANNOTAZIONE));
}
