// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Ambiente.h"

#include "M.h"
#include "OperazioniPianificateOrvan.h"
#include "common/Cartelle.h"
#include "common/Definizioni.h"
#include "common/HelperURL.h"
#include "common/HelperAS.h"
#include "common/OperazioniPianificate.h"
#include "common/Orologio.h"
#include "common/Preferenze.h"
#include "control/Agenda.h"
#include "control/Comuni.h"
#include "control/Contatti.h"
#include "control/Notifier.h"
#include "control/PraticaUtil.h"
#include "control/Segugio.h"
#include "database/AggiornamentoGenerico.h"
#include "database/Resolver.h"
#include "diagnostics/TestVari.h"
#include "properties/Properties.h"
#include "stats/GestoreStatistiche.h"
#include "objects/Autorita.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/CalloutControl.h"
#include "views/common/ComuneSelector.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NotaSelector.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/PraticaSelector.h"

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

void Ambiente::azzera()
{
    QStandardPaths::setTestModeEnabled(true);
    Resolver::resetPerTest();
    AggiornamentoGenerico::resetPerTest();
    OperazioniPianificate::resetPerTest();
    TestVari::resetPerTest();
    M::resetPerTest();
    Notifier::resetPerTest();
    PopUpOk::resetPerTest();
    CodaPopUpSiNo::resetPerTest();
    CalloutControl::resetPerTest();
    Autorita::resetPerTest();
    Orologio::resetPerTest();
    Definizioni::resetRegistroPerTest();
    HelperAS::resetPerTest();
    HelperURL::resetPerTest();
    GestoreStatistiche::resetPerTest();
    Properties::resetPerTest();
    Preferenze::resetPerTest();
    Agenda::resetPerTest();
    Segugio::resetPerTest();
    Contatti::resetPerTest();
    Comuni::resetPerTest();
    PraticaUtil::resetPerTest();
    PraticaSelector::resetPerTest();
    ContattoSelector::resetPerTest();
    AppuntamentoSelector::resetPerTest();
    NotaSelector::resetPerTest();
    ComuneSelector::resetPerTest();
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
