// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Comuni.h"

#include "common/Definizioni.h"
#include "control/Pratiche.h"
#include "database/ResolverGenerico.h"

namespace {
std::unique_ptr<Comuni> &istanza()
{
    static std::unique_ptr<Comuni> i;
    return i;
}
} // namespace

Comuni &Comuni::getInstance()
{
    if (!istanza())
        istanza().reset(new Comuni);
    return *istanza();
}

void Comuni::resetPerTest()
{
    if (!istanza())
        return;
    istanza()->m_comuni = ListaDBObject::crea();
    emit istanza()->comuniChanged();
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
