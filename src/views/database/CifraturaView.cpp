// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/database/CifraturaView.h"

#include "common/HelperAS.h"
#include "common/Log.h"
#include "database/Resolver.h"
#include "eccezioni/EccezioneUtente.h"
#include "eccezioni/GestoreEccezioni.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/PopUpOk.h"

#include <QStringList>

CifraturaView::CifraturaView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

void CifraturaView::inizializza()
{
    // The mode is not recomputed while the screen lives.
    m_cifrato = !Resolver::isPasswordUtilizzata(QString());
}

QString CifraturaView::getTestoInfo()
{
    return QStringList{QStringLiteral("Scegli una password (non sarà modificabile)."),
                       QStringLiteral("Requisiti:"),
                       QStringLiteral("• Minimo 8 caratteri e massimo 32"),
                       QStringLiteral("• una lettera maiuscola"),
                       QStringLiteral("• una lettera minuscola"),
                       QStringLiteral("• un numero"),
                       // A re-key changes only the open file: what was copied before keeps its key.
                       QStringLiteral("Le copie precedenti del database e i backup già eseguiti restano "
                                      "protetti dalla vecchia password.")}
        .join(QLatin1Char('\n'));
}

void CifraturaView::setVecchiaPassword(const QString &testo)
{
    if (testo == m_vecchia)
        return;
    m_vecchia = testo;
    emit campiCambiati();
}

void CifraturaView::setPassword(const QString &testo)
{
    if (testo == m_password)
        return;
    m_password = testo;
    emit campiCambiati();
}

void CifraturaView::setConfermaPassword(const QString &testo)
{
    if (testo == m_conferma)
        return;
    m_conferma = testo;
    emit campiCambiati();
}

void CifraturaView::cifra()
{
    GestoreStatistiche::registra(Stats::CREA_PASSWORD);
    const QString nuova = m_password;
    const QString conferma = m_conferma;
    // An empty old field stands for the default password, which is not the user's.
    if (m_cifrato && !Resolver::isPasswordUtilizzata(m_vecchia)) {
        PopUpOk::show(VECCHIA_ERRATA);
        return;
    }
    if (nuova != conferma) {
        PopUpOk::show(NON_COINCIDONO);
        return;
    }
    try {
        HelperAS::controllaPasswordComplessa(nuova);
        Resolver::getInstance().ricifraDatabase(nuova, QString());
    } catch (const std::exception &e) {
        PopUpOk::show(GestoreEccezioni::perUtente(e, logDatabase).getMessage());
        return;
    }
    svuotaCampi();
    PopUpOk::show(COMPLETATA);
    chiudiSchermata();
}

void CifraturaView::svuotaCampi()
{
    m_vecchia.clear();
    m_password.clear();
    m_conferma.clear();
    emit campiCambiati();
}
