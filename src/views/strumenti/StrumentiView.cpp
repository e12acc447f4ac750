// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/strumenti/StrumentiView.h"

#include "Navigatore.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"

StrumentiView::StrumentiView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

QUrl StrumentiView::getIconaIndietro()
{
    return iconaActionBar(QStringLiteral("indietro"));
}

void StrumentiView::apriComuni()
{
    GestoreStatistiche::registra(Stats::COMUNI);
    apri(QStringLiteral("ComuniView"));
}

void StrumentiView::apriTemi()
{
    GestoreStatistiche::registra(Stats::TEMI);
    apri(QStringLiteral("TemiView"));
}

void StrumentiView::apriImpostazioni()
{
    GestoreStatistiche::registra(Stats::IMPOSTAZIONI);
    apri(QStringLiteral("ImpostazioniView"));
}

void StrumentiView::apriBackup()
{
    GestoreStatistiche::registra(Stats::BACKUP);
    // BACKUP: once the Drive backup manager is part of the app, a new
    // GestoreBackupDrive is made here on every press, given setCartella
    // (CARTELLA_BACKUP), setPrefisso (PREFISSO_BACKUP) and impostaAPI
    // (ImpostazioniBuild::DRIVE_CLIENT_ID, DRIVE_CLIENT_SECRET, REDIRECT_BACKUP,
    // SCOPE_BACKUP), and pushed as BackupView's screen data.
    apri(QStringLiteral("BackupView"));
}

void StrumentiView::indietro()
{
    if (Navigatore *n = getNavigatore())
        n->popView();
}

void StrumentiView::apri(const QString &nome)
{
    if (Navigatore *n = getNavigatore())
        n->pushView(nome);
}
