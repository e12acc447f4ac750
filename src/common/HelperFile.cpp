// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperFile.h"

#include "M.h"
#include "common/Cartelle.h"
#include "common/Log.h"
#include "eccezioni/EccezioneUtente.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
bool sistemaIos()
{
    return QSysInfo::productType() == QLatin1String("ios");
}

// A name that stays inside its base folder: no separator, not "." or "..".
void controllaNome(const QString &nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")
        || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')))
        throw EccezioneUtente(M::m(HelperFile::NOME_CARTELLA_NON_VALIDO));
}

QString sottocartella(const QString &padre, const QString &nome)
{
    if (padre.isEmpty())
        throw EccezioneUtente(M::m(M::HELPERFILE_CARTELLA_PRINCIPALE_NULLA));
    if (!QFileInfo(padre).isDir())
        throw EccezioneUtente(M::m(M::HELPERFILE_CARTELLA_PRINCIPALE_NON_ESISTE));
    controllaNome(nome);
    const QString percorso = QDir(padre).filePath(nome);
    const QFileInfo info(percorso);
    if (info.exists() || info.isSymLink()) {
        if (info.isDir())
            return percorso;
        throw EccezioneUtente(M::m(M::HELPERFILE_PERCORSO_NON_CARTELLA));
    }
    if (::mkdir(QFile::encodeName(percorso).constData(), S_IRWXU) != 0) {
        const int e = errno;
        qCDebug(logFile).noquote() << "Cartella non creata:" << percorso << qt_error_string(e);
        throw EccezioneUtente(M::m(M::HELPERFILE_ERRORE_CREAZIONE) + QStringLiteral(": ") + HelperFile::descrizioneErrno(e));
    }
    if (!QFileInfo(percorso).isDir())
        throw EccezioneUtente(M::m(M::HELPERFILE_ERRORE_CREAZIONE_CARTELLA));
    return percorso;
}

qsizetype ultimoSeparatore(const QString &percorso)
{
    return std::max(percorso.lastIndexOf(QLatin1Char('/')), percorso.lastIndexOf(QLatin1Char('\\')));
}
} // namespace

void HelperFile::scriviByteSuFile(const QString &file, const QByteArray &bytes)
{
    QSaveFile f(file);
    const auto fallito = [&] {
        qCDebug(logFile).noquote() << "File non scritto:" << file << f.errorString();
        f.cancelWriting();
        return EccezioneUtente(M::m(ERRORE_SCRITTURA) + getSoloNomeFile(file));
    };
    // QSaveFile writes a temporary file beside the target and renames it on commit.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || f.write(bytes) != bytes.size() || !f.commit())
        throw fallito();
    qCDebug(logFile).noquote() << "Scritti" << bytes.size() << "byte, dimensione del file" << QFileInfo(file).size();
}

QString HelperFile::descrizioneErrno(int numero)
{
    switch (numero) {
    case EACCES:
    case EPERM: return QStringLiteral("permesso negato");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("spazio esaurito sul dispositivo");
    case EROFS: return QStringLiteral("la memoria è in sola lettura");
    case ENOENT: return QStringLiteral("percorso non trovato");
    case ENOTDIR: return QStringLiteral("una parte del percorso non è una cartella");
    case ENAMETOOLONG: return QStringLiteral("nome troppo lungo");
    case EEXIST: return QStringLiteral("esiste già");
    case EIO: return QStringLiteral("errore di lettura o scrittura della memoria");
    default: return QStringLiteral("errore di sistema numero ") + QString::number(numero);
    }
}

void HelperFile::rendiPrivato(const QString &file)
{
    if (!QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qCDebug(logFile).noquote() << "Permessi non ristretti per" << file;
}

QString HelperFile::getCartellaApp()
{
    return Cartelle::getCartellaInstallazione();
}

QString HelperFile::getCartellaInterna()
{
    return Cartelle::getCartellaDati();
}

QString HelperFile::getCartellaEsterna()
{
    return sistemaIos() ? getCartellaInterna() : QDir::homePath();
}

QString HelperFile::getSottocartellaEsterna(const QString &nome)
{
    return sottocartella(getCartellaEsterna(), nome);
}

QString HelperFile::getSottocartellaInterna(const QString &nome)
{
    return sottocartella(getCartellaInterna(), nome);
}

void HelperFile::eliminaSottocartellaEsterna(const QString &nome)
{
    if (nome.isEmpty())
        throw EccezioneUtente(M::m(M::HELPERFILE_NOME_CARTELLA_DA_ELIMINARE_VUOTO));
    controllaNome(nome);
    const QString percorso = QDir(getCartellaEsterna()).filePath(nome);
    const QFileInfo info(percorso);
    if (info.isSymLink()) {
        // A link is removed as a link: what it points to lies outside the base folder.
        if (info.exists() && !info.isDir())
            throw EccezioneUtente(M::m(M::HELPERFILE_IL_NOME) + QLatin1Char(' ') + nome + QLatin1Char(' ')
                                  + M::m(M::HELPERFILE_E_UN_FILE));
        if (!QFile::remove(percorso))
            throw EccezioneUtente(M::m(ERRORE_ELIMINAZIONE_CARTELLA));
        return;
    }
    if (!info.exists())
        return;
    if (!info.isDir())
        throw EccezioneUtente(M::m(M::HELPERFILE_IL_NOME) + QLatin1Char(' ') + nome + QLatin1Char(' ')
                              + M::m(M::HELPERFILE_E_UN_FILE));
    if (!QDir(percorso).removeRecursively())
        throw EccezioneUtente(M::m(ERRORE_ELIMINAZIONE_CARTELLA));
}

QString HelperFile::getSoloNomeFile(const QString &percorso)
{
    if (percorso.isNull())
        return QString(QLatin1String(""));
    const qsizetype i = ultimoSeparatore(percorso);
    return i < 0 ? percorso : percorso.mid(i + 1);
}

QString HelperFile::getSoloNomeCartella(const QString &percorso)
{
    if (percorso.isNull())
        return QString(QLatin1String(""));
    const qsizetype i = ultimoSeparatore(percorso);
    return i < 0 ? percorso : percorso.left(i);
}
