// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/DBObject.h"

QString DBObject::getId() const
{
    return _id.isEmpty() ? QStringLiteral("0") : _id;
}

void DBObject::getFromRS(const Riga &riga)
{
    _id = riga.value(QStringLiteral("id")).toString();
    _ts = riga.value(QStringLiteral("ts")).toDouble();
}
