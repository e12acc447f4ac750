// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/FileDatabase.h"

#include "common/Log.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr QFileDevice::Permissions SOLO_UTENTE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

void FileDatabase::creaVuotoPrivato(const QString &file)
{
    if (QFileInfo::exists(file))
        return;
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

bool FileDatabase::copia(const QString &origine, const QString &destinazione, Sostituzione sostituzione)
{
    if (!QFileInfo(origine).isFile())
        return false;
    if (sostituzione == Sostituzione::No && QFileInfo::exists(destinazione))
        return false;
    const QString parziale = destinazione + QStringLiteral(".parziale");
    QFile::remove(parziale);
    if (!QFile::copy(origine, parziale)) {
        QFile::remove(parziale);
        return false;
    }
    QFile(parziale).setPermissions(SOLO_UTENTE);
    bool fatto = false;
    if (sostituzione == Sostituzione::Si) {
        // rename() replaces the destination in one step.
        fatto = std::rename(QFile::encodeName(parziale).constData(), QFile::encodeName(destinazione).constData()) == 0;
    } else {
        // A hard link never replaces an existing file.
        fatto = ::link(QFile::encodeName(parziale).constData(), QFile::encodeName(destinazione).constData()) == 0;
    }
    QFile::remove(parziale);
    if (!fatto)
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: copia non riuscita verso ") + destinazione;
    return fatto;
}
