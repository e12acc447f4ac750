// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoCalcoli.h"

#include "testlib/Ambiente.h"

#include "database/Resolver.h"
#include "views/common/PopUpOk.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace SupportoCalcoli {
void scriviTabella(const QString &cartellaInstallazione, const QString &file, const QByteArray &sql)
{
    QDir().mkpath(cartellaInstallazione + QStringLiteral("/tabelle"));
    const QString percorso = cartellaInstallazione + QStringLiteral("/tabelle/") + file;
    QFile::remove(percorso);
    sqlite3 *db = nullptr;
    if (sqlite3_open(percorso.toUtf8().constData(), &db) != SQLITE_OK)
        qFatal("Tabella di prova non aperta: %s", qPrintable(percorso));
    char *errore = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &errore) != SQLITE_OK)
        qFatal("Tabella di prova: %s", errore);
    sqlite3_close(db);
}

void installaTabella(const QString &cartellaInstallazione, const QString &file)
{
    const QString origine = QStringLiteral(ORVAN_TABELLE_DIR "/") + file;
    const QString destinazione = cartellaInstallazione + QStringLiteral("/tabelle/") + file;
    QDir().mkpath(cartellaInstallazione + QStringLiteral("/tabelle"));
    QFile::remove(destinazione);
    if (!QFile::copy(origine, destinazione))
        qFatal("Tabella non costruita: %s", qPrintable(origine));
}

void preparaCon(Ambiente &ambiente, const QString &file, const QByteArray &sql)
{
    ambiente.azzera();
    ResolverGenerico::setInstance(std::make_unique<Resolver>());
    scriviTabella(ambiente.cartellaInstallazione(), file, sql);
}

void preparaConTabelleSpedite(Ambiente &ambiente)
{
    ambiente.azzera();
    ResolverGenerico::setInstance(std::make_unique<Resolver>());
    for (const char *file : {"contributo.sqlite", "tariffe2014.sqlite", "dannobiologico.sqlite"})
        installaTabella(ambiente.cartellaInstallazione(), QString::fromLatin1(file));
}

QString avvisoMostrato()
{
    auto &p = PopUpOk::getInstance();
    if (!p.isAperto())
        return QString();
    const QString testo = p.getTesto();
    p.chiudi();
    return testo;
}
} // namespace SupportoCalcoli
