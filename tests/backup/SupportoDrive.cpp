// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoDrive.h"

#include "common/FileId.h"

#include <QTest>

QStringList esiti(const ListenerProva &l)
{
    QStringList r;
    for (const QString &e : l.esiti())
        if (!e.startsWith(QLatin1String("info")))
            r << e;
    return r;
}

bool attendiEsito(const ListenerProva &l, int timeoutMs)
{
    return QTest::qWaitFor([&l] { return !esiti(l).isEmpty(); }, timeoutMs);
}

QStringList esegui(ListenerProva &l, const std::function<void()> &operazione)
{
    l.eventi.clear();
    operazione();
    if (!attendiEsito(l))
        return {QStringLiteral("nessun esito")};
    QTest::qWait(50);
    return esiti(l);
}

QStringList titoli(const QVariant &dati)
{
    QStringList t;
    for (const FileId &f : dati.value<QList<FileId>>())
        t << f.getDescrizione();
    return t;
}
