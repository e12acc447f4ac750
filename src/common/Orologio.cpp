// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/Orologio.h"

#include <QFileInfo>

namespace {
std::function<qint64()> &fonte()
{
    static std::function<qint64()> f;
    return f;
}
} // namespace

qint64 Orologio::adesso()
{
    if (fonte())
        return fonte()();
    return QDateTime::currentMSecsSinceEpoch();
}

void Orologio::setAdesso(std::function<qint64()> f)
{
    fonte() = std::move(f);
}

void Orologio::preparaFusoOrario()
{
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}
