// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoRecord.h"

#include "database/ResolverGenerico.h"

namespace SupportoRecord {
QStringList valori(const QString &sql, const QVariantList &parametri)
{
    return ResolverGenerico::getInstance().getValoriCampoQuery(sql, parametri);
}

QString valore(const QString &sql, const QVariantList &parametri)
{
    const QStringList v = valori(sql, parametri);
    return v.isEmpty() ? QStringLiteral("<nessuno>") : v.first();
}

int conta(const QString &tabella)
{
    return int(ResolverGenerico::getInstance().getNumeroOggetti(tabella));
}

qint64 tsModifica(const QString &tabella)
{
    const QStringList v = valori(QStringLiteral("SELECT ts FROM modifiche WHERE tabella = ?"), {tabella});
    return v.isEmpty() ? -1 : v.first().toLongLong();
}
} // namespace SupportoRecord
