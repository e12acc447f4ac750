// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/ResolverGenerico.h"

#include "common/Cartelle.h"

#include <QFileInfo>

namespace {
std::unique_ptr<ResolverGenerico> &istanza()
{
    static std::unique_ptr<ResolverGenerico> slot;
    return slot;
}
} // namespace

ResolverGenerico &ResolverGenerico::getInstance()
{
    if (!istanza())
        istanza() = std::make_unique<ResolverGenerico>();
    return *istanza();
}

void ResolverGenerico::setInstance(std::unique_ptr<ResolverGenerico> resolver)
{
    istanza() = std::move(resolver);
}

void ResolverGenerico::resetPerTest()
{
    istanza().reset();
}

QString ResolverGenerico::getCartellaDatabase() const
{
    return Cartelle::getCartellaDati();
}

QString ResolverGenerico::getCartellaApplicazione() const
{
    return Cartelle::getCartellaInstallazione();
}

QString ResolverGenerico::getFileDatabase() const
{
    return getCartellaDatabase() + QLatin1Char('/') + getInstance().getNomeDatabase();
}

QString ResolverGenerico::getFileOld() const
{
    return getFileDatabase() + QStringLiteral(".old");
}

bool ResolverGenerico::isDataBaseEsistente() const
{
    return QFileInfo(getFileDatabase()).isFile();
}

bool ResolverGenerico::isOldEsistente() const
{
    return QFileInfo(getFileOld()).isFile();
}
