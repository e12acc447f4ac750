// SPDX-License-Identifier: LicenseRef-Proprietary
#include "AppFotografata.h"

#include "common/Cartelle.h"
#include "common/Orologio.h"

#include <QDir>
#include <QQuickStyle>

const FormatoFoto *FormatiFoto::perNome(const QString &nome)
{
    for (const FormatoFoto *f : tutti)
        if (nome == QLatin1String(f->nome))
            return f;
    return nullptr;
}

bool AppFotografata::avvia(const QString &uscita, const FormatoFoto &formato)
{
    QDir().mkpath(uscita);
    Cartelle::setCartellaDati(dati.path());
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    FontiDispositivo::fissa(formato.dispositivo);
    // A fixed clock: the agenda, the new records' dates and every "today"
    // come out the same in every run.
    Orologio::fissa(QDateTime(QDate(2024, 5, 20), QTime(9, 0)).toMSecsSinceEpoch());
    orvan.inizializza();
    finestra = orvan.caricaFinestra(engine);
    if (!finestra)
        return false;
    finestra->resize(formato.dispositivo.larghezza, formato.dispositivo.altezza);
    orvan.avvia();
    return true;
}
