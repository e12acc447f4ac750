// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/Cartelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString &dati()
{
    static QString c;
    return c;
}
QString &installazione()
{
    static QString c;
    return c;
}
} // namespace

QString Cartelle::getCartellaDati()
{
    if (dati().isEmpty()) {
        QString c = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (c.isEmpty())
            c = QDir::homePath() + QStringLiteral("/.orvan");
        dati() = c;
    }
    QDir().mkpath(dati());
    return dati();
}

QString Cartelle::getCartellaInstallazione()
{
    if (installazione().isEmpty()) {
        // Installed beside the executable; the build tree keeps it there too.
        installazione() = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    }
    return installazione();
}

void Cartelle::setCartellaDati(const QString &cartella)
{
    dati() = cartella;
}

void Cartelle::setCartellaInstallazione(const QString &cartella)
{
    installazione() = cartella;
}

void Cartelle::resetPerTest()
{
    dati().clear();
    installazione().clear();
}
