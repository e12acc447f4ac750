// SPDX-License-Identifier: LicenseRef-Proprietary
#include "control/Pratiche.h"

#include "common/Definizioni.h"
#include "database/ResolverGenerico.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"

namespace {
const QString PER_ANNO_NUMERO = QStringLiteral("annopratica DESC, numeropratica DESC, serie ASC");
} // namespace

QString Pratiche::getOrdinamento(const QString &chiave)
{
    if (chiave == Definizioni::ORDINA_ANNONUMERO)
        return PER_ANNO_NUMERO;
    if (chiave == Definizioni::ORDINA_NUMERO)
        return QStringLiteral("numeropratica DESC, serie ASC");
    if (chiave == Definizioni::ORDINA_OGGETTO)
        return QStringLiteral("oggetto ASC, ") + PER_ANNO_NUMERO;
    if (chiave == Definizioni::ORDINA_STATO)
        return QStringLiteral("stato ASC, ") + PER_ANNO_NUMERO;
    return QString();
}

QString Pratiche::condizioneTesto()
{
    return QStringLiteral("((numeropratica || '/' || annopratica) LIKE ?"
                          " OR (numeropratica || '/' || serie || '/' || annopratica) LIKE ?"
                          " OR oggetto LIKE ?)");
}

QString Pratiche::query(const QString &testo, const QString &ordinamento, bool soloAperte)
{
    QStringList condizioni;
    // Rows from a bundle or the desktop program may hold no state at all:
    // they are open, not dropped by a comparison with NULL.
    if (soloAperte)
        condizioni << QStringLiteral("IFNULL(stato, '') <> ?");
    if (!testo.isEmpty())
        condizioni << condizioneTesto();
    QString sql = QStringLiteral("SELECT * FROM ") + Definizioni::TABELLAPRATICHE;
    if (!condizioni.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND "));
    const QString ordine = getOrdinamento(ordinamento);
    if (!ordine.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordine;
    return sql;
}

QVariantList Pratiche::valori(const QString &testo, bool soloAperte)
{
    QVariantList v;
    if (soloAperte)
        v << Definizioni::STATOCHIUSA;
    if (!testo.isEmpty()) {
        const QString m = modello(testo);
        v << m << m << m;
    }
    return v;
}

std::shared_ptr<ListaDBObject> Pratiche::getPratiche(const QString &testo, const QString &ordinamento, bool soloAperte)
{
    return ListaDBObject::crea(ResolverGenerico::getInstance().getListaQuerySync(
        query(testo, ordinamento, soloAperte), Definizioni::PRATICA, nullptr, valori(testo, soloAperte)));
}

std::shared_ptr<Pratica> Pratiche::getFromId(const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    return std::dynamic_pointer_cast<Pratica>(ResolverGenerico::getInstance().getOggetto(id, Definizioni::PRATICA));
}
