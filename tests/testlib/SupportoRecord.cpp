// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoRecord.h"

#include "database/ResolverGenerico.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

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

void scriviTabellaAutorita(const QString &cartellaInstallazione, const QStringList &righe)
{
    QDir().mkpath(cartellaInstallazione + QStringLiteral("/tabelle"));
    const QString file = cartellaInstallazione + QStringLiteral("/tabelle/autorita.sqlite");
    QFile::remove(file);
    QString sql = QStringLiteral(
        "CREATE TABLE autorita (id VARCHAR(50) PRIMARY KEY, ts BIGINT, descrizione VARCHAR(255), civile SMALLINT, "
        "penale SMALLINT, tributario SMALLINT, infortunistica SMALLINT, amministrativo SMALLINT, contabile SMALLINT, "
        "fasi VARCHAR(50));");
    for (const QString &riga : righe)
        sql += QStringLiteral("INSERT INTO autorita VALUES (") + riga + QStringLiteral(");");
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    char *errore = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &errore) != SQLITE_OK)
        qFatal("Tabella delle autorità di prova: %s", errore);
    sqlite3_close(db);
}
} // namespace SupportoRecord
