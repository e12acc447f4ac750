// SPDX-License-Identifier: LicenseRef-Proprietary
#include "database/FileDatabase.h"

#include "common/Log.h"
#include "database/ConnessioneDB.h"
#include "eccezioni/EccezioneUtente.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr QFileDevice::Permissions SOLO_UTENTE = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString giornaleDi(const QString &file)
{
    return file + QStringLiteral("-journal");
}
} // namespace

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
        // Left beside the copy, the engine would play the replaced file's
        // journal back over it.
        QFile::remove(giornaleDi(destinazione));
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

bool FileDatabase::isGiornaleCaldo(const QString &file)
{
    // As the engine judges it: a journal with content whose header was not
    // zeroed by a finished commit.
    QFile giornale(giornaleDi(file));
    if (!giornale.open(QIODevice::ReadOnly))
        return false;
    char primo = 0;
    return giornale.read(&primo, 1) == 1 && primo != 0;
}

bool FileDatabase::annullaGiornale(const QString &file, const QByteArray &chiave)
{
    try {
        (void)ConnessioneDB::apriConChiave(file, chiave);
    } catch (const std::exception &e) {
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: giornale non annullato: ") + EccezioneUtente::da(e).getMessage();
    }
    return !isGiornaleCaldo(file);
}
