// SPDX-License-Identifier: LicenseRef-Proprietary
#include "OperazioniPianificateOrvan.h"

#include "ImpostazioniBuild.h"
#include "Navigatore.h"
#include "common/Definizioni.h"
#include "common/HelperAS.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "control/Contributo.h"
#include "control/DannoBiologico.h"
#include "control/Tariffa2014.h"
#include "database/AggiornamentoOrvan.h"
#include "database/ComuniBundle.h"
#include "database/ErroriDatabase.h"
#include "database/FileDatabase.h"
#include "database/Resolver.h"
#include "diagnostics/TestVari.h"
#include "eccezioni/GestoreEccezioni.h"
#include "objects/RegistroOggetti.h"
#include "views/common/PopUpOk.h"

#include <QFileInfo>

OperazioniPianificate &OperazioniPianificateOrvan::getInstance()
{
    using Istanza = Singleton<OperazioniPianificate>;
    if (!Istanza::esiste() || !dynamic_cast<OperazioniPianificateOrvan *>(&Istanza::get()))
        Istanza::set(std::make_unique<OperazioniPianificateOrvan>());
    return Istanza::get();
}

void OperazioniPianificateOrvan::collegaLivelli()
{
    // The record classes also answer the resolver's phase-type lookups.
    registraOggettiOrvan();
    // The calculators' rows live above the records, so the frame names them:
    // the factory then answers for them before any of their tables is read.
    Definizioni::registraClasse<DannoTabella>(Definizioni::DANNOTABELLA);
    Definizioni::registraClasse<DannoBiologico>(Definizioni::DANNOBIOLOGICO);
    Definizioni::registraClasse<ContributoUnificato>(Definizioni::CONTRIBUTOUNIFICATO);
    Definizioni::registraClasse<ContributoRiduzione>(Definizioni::CONTRIBUTORIDUZIONE);
    Definizioni::registraClasse<Tariffa2014>(Definizioni::TARIFFA2014);
    Definizioni::registraClasse<Tariffa2014Variazione>(Definizioni::TARIFFA2014VARIAZIONE);
    GestoreEccezioni::setAvviso([](const QString &testo, QObject *contenitore) { PopUpOk::show(testo, contenitore); });
    GestoreEccezioni::setTraduttore(&ErroriDatabase::testoPerUtente);
}

void OperazioniPianificateOrvan::avvioApplicazione()
{
    collegaLivelli();
    ResolverGenerico::setInstance(std::make_unique<Resolver>());
    Resolver::setFabbricaSeedComuni([] { return std::make_unique<ComuniBundle>(); });
    HelperAS::setControlloRobustezza([](const QString &p) { return ResolverGenerico::isPasswordValida(p); });
    TestOrvan::getInstance();
    AggiornamentoOrvan::getInstance();
    OperazioniPianificate::avvioApplicazione();
    copiaDatata();
}

void OperazioniPianificateOrvan::copiaDatata()
{
    auto &resolver = ResolverGenerico::getInstance();
    const QString origine = resolver.getFileDatabase();
    const QString copia = resolver.getCartellaDatabase() + QLatin1Char('/') + FileDatabase::NOME_COPIA_DATATA;
    if (!QFileInfo(origine).isFile() || QFileInfo::exists(copia))
        return;
    // Made once and kept, so only ever from a consistent file (a journal left
    // by a killed run is rolled back first) and never half-written in its
    // place; a copy not made now is made at a later start. Failures are ignored.
    resolver.copiaCoerente(origine, copia, FileDatabase::Sostituzione::No);
}

void OperazioniPianificateOrvan::dopoAperturaGUI(Navigatore &navigatore)
{
    if (m_eseguitoAperturaGUI)
        return;
    if (AggiornamentoGenerico::getInstance().isRichiestaGUI())
        navigatore.pushView(QStringLiteral("AggiornamentoView"));
    m_eseguitoAperturaGUI = true;
}

void OperazioniPianificateOrvan::dopoAperturaDatabase()
{
    AggiornamentoGenerico::getInstance().applicaAggiornamenti();
    // Change-log rows that name no table are leftovers: drop them.
    ResolverGenerico::getInstance().eseguiQueryUpdate(
        QStringLiteral("DELETE FROM ") + DefinizioniCommon::TABELLAMODIFICHE + QStringLiteral(" WHERE tabella = ?"),
        {QStringLiteral("")});
}

void OperazioniPianificateOrvan::setPreferenzeBloccate()
{
    Preferenze::setPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE, true);
    Preferenze::setPreferenzaBoolean(Preferenze::USA_BACKGROUND_IMAGE, false);
}

QString OperazioniPianificateOrvan::getStatisticheServer() const
{
    const QString host = QString::fromLatin1(ImpostazioniBuild::HOST_STATISTICHE);
    if (host.isEmpty())
        return QString();
    return QStringLiteral("https://") + host + QStringLiteral(":8083/piwik/");
}

QString OperazioniPianificateOrvan::getStatisticheAppId() const
{
    const QString host = QString::fromLatin1(ImpostazioniBuild::HOST_APP_STATISTICHE);
    if (host.isEmpty())
        return QString();
    return QStringLiteral("http://") + host + QLatin1Char('/');
}
