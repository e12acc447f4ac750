// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Comuni.h"

#include "common/Definizioni.h"
#include "common/Singleton.h"
#include "control/Pratiche.h"
#include "database/ResolverGenerico.h"

Comuni &Comuni::getInstance()
{
    return Singleton<Comuni>::get();
}

void Comuni::resetPerTest()
{
    if (!Singleton<Comuni>::esiste())
        return;
    // In place: whoever holds the instance keeps a valid one.
    Comuni &c = getInstance();
    c.m_comuni = ListaDBObject::crea();
    emit c.comuniChanged();
}

QString Comuni::queryTutti()
{
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLACOMUNI + QStringLiteral(" ORDER BY citta COLLATE NOCASE");
}

QString Comuni::queryRicerca()
{
    return QStringLiteral("SELECT * FROM ") + Definizioni::TABELLACOMUNI + QStringLiteral(" WHERE citta LIKE ?");
}

void Comuni::caricaComuni(const QString &testo)
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    const ListaOggetti righe = testo.isEmpty() ? resolver.getListaQuerySync(queryTutti(), Definizioni::COMUNE)
                                               : resolver.getListaQuerySync(queryRicerca(), Definizioni::COMUNE, nullptr,
                                                                            {Pratiche::modello(testo)});
    Comuni &c = getInstance();
    c.m_comuni = ListaDBObject::crea(righe);
    emit c.comuniChanged();
}

std::shared_ptr<ListaDBObject> Comuni::getComuni()
{
    return getInstance().m_comuni;
}
