// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Ambiente.h"

#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "control/Notifier.h"
#include "database/Resolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

Ambiente::Ambiente()
{
    azzera();
}

Ambiente::~Ambiente()
{
    Resolver::resetPerTest();
    Preferenze::resetPerTest();
    Cartelle::resetPerTest();
}

void Ambiente::riavvia()
{
    // The database closes before anything else is reset, as it may still use it.
    Resolver::resetPerTest();
    Singletons::resetTutti();
    // Class-wide state outside the singletons.
    Notifier::resetPerTest();
    Preferenze::resetPerTest();
}

void Ambiente::azzera()
{
    QStandardPaths::setTestModeEnabled(true);
    riavvia();
    Orologio::resetPerTest();
    // What the start-up hands the lower layers: the record classes, the OK box for errors.
    OperazioniPianificateOrvan::collegaLivelli();
    m_dati = std::make_unique<QTemporaryDir>();
    m_installazione = std::make_unique<QTemporaryDir>();
    Cartelle::setCartellaDati(m_dati->path());
    Cartelle::setCartellaInstallazione(m_installazione->path());
}

QString Ambiente::scriviFile(const QString &percorso, const QByteArray &contenuto)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenuto) != contenuto.size())
        qFatal("Impossibile scrivere il file di prova %s", qPrintable(percorso));
    return percorso;
}
