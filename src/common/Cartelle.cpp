// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/Cartelle.h"

#include "common/HelperFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The folder last made private, so the work below is done once per folder.
QString &preparata()
{
    static QString c;
    return c;
}

// The data folder is the user's alone: made 0700, and what an older version
// left readable by others is closed at the first use of the folder.
void preparaDati(const QString &cartella)
{
    QDir().mkpath(cartella);
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    constexpr QFileDevice::Permissions altri = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Links are left alone: what they point to may lie outside the folder.
    const auto file = QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &f : file)
        if (f.permissions() & altri)
            HelperFile::rendiPrivato(f.filePath());
    preparata() = cartella;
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
    if (preparata() != dati() || !QFileInfo(dati()).isDir())
        preparaDati(dati());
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
    preparata().clear();
}
