// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Traccia.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct Riga
{
    QString categoria;
    QString testo;
};

struct Raccolta
{
    QMutex mutex;
    QList<Riga> righe;
    QtMessageHandler precedente = nullptr;
};

Raccolta &raccolta()
{
    static Raccolta r;
    return r;
}

QList<Riga> copia()
{
    const QMutexLocker lock(&raccolta().mutex);
    return raccolta().righe;
}

// The mail sender traces from its worker thread.
void gestore(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    QtMessageHandler precedente = nullptr;
    {
        const QMutexLocker lock(&raccolta().mutex);
        raccolta().righe.append(Riga{QString::fromLatin1(contesto.category), testo});
        precedente = raccolta().precedente;
    }
    if (precedente && (tipo == QtWarningMsg || tipo == QtCriticalMsg || tipo == QtFatalMsg))
        precedente(tipo, contesto, testo);
}
} // namespace

Traccia::Traccia(Categorie categorie) : m_tutte(categorie == Categorie::Tutte)
{
    {
        const QMutexLocker lock(&raccolta().mutex);
        raccolta().righe.clear();
    }
    if (m_tutte)
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    m_precedente = qInstallMessageHandler(gestore);
    // One inside another collects into the same lines and forwards to the outer one's.
    if (m_precedente != gestore) {
        const QMutexLocker lock(&raccolta().mutex);
        raccolta().precedente = m_precedente;
    }
}

Traccia::~Traccia()
{
    qInstallMessageHandler(m_precedente);
    if (m_tutte)
        QLoggingCategory::setFilterRules(QString());
}

QStringList Traccia::righe()
{
    QStringList r;
    for (const Riga &riga : copia())
        r << riga.testo;
    return r;
}

bool Traccia::contiene(const QString &categoria, const QString &testo)
{
    for (const Riga &r : copia())
        if (r.categoria == categoria && r.testo.contains(testo))
            return true;
    return false;
}

bool Traccia::contiene(const QString &testo)
{
    for (const Riga &r : copia())
        if (r.testo.contains(testo))
            return true;
    return false;
}
