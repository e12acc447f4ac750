// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Traccia.h"

namespace {
struct Riga
{
    QString categoria;
    QString testo;
};

QList<Riga> &raccolte()
{
    static QList<Riga> r;
    return r;
}

void gestore(QtMsgType, const QMessageLogContext &contesto, const QString &testo)
{
    raccolte().append(Riga{QString::fromLatin1(contesto.category), testo});
}
} // namespace

Traccia::Traccia()
{
    raccolte().clear();
    m_precedente = qInstallMessageHandler(gestore);
}

Traccia::~Traccia()
{
    qInstallMessageHandler(m_precedente);
}

QStringList Traccia::righe()
{
    QStringList r;
    for (const Riga &riga : std::as_const(raccolte()))
        r << riga.testo;
    return r;
}

bool Traccia::contiene(const QString &categoria, const QString &testo)
{
    for (const Riga &r : std::as_const(raccolte()))
        if (r.categoria == categoria && r.testo.contains(testo))
            return true;
    return false;
}
