// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/strumenti/StrumentiView.h"
#include "views/common/NomiSchermate.h"

#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"

StrumentiView::StrumentiView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

void StrumentiView::apriComuni()
{
    GestoreStatistiche::registra(Stats::COMUNI);
    apri(NomiSchermate::COMUNI);
}

void StrumentiView::apriTemi()
{
    GestoreStatistiche::registra(Stats::TEMI);
    apri(NomiSchermate::TEMI);
}

void StrumentiView::apriImpostazioni()
{
    GestoreStatistiche::registra(Stats::IMPOSTAZIONI);
    apri(NomiSchermate::IMPOSTAZIONI);
}

void StrumentiView::apriBackup()
{
    GestoreStatistiche::registra(Stats::BACKUP);
    // BACKUP: once the Drive backup manager is part of the app, a new
    // GestoreBackupDrive is made here on every press, given setCartella
    // (CARTELLA_BACKUP), setPrefisso (PREFISSO_BACKUP) and impostaAPI
    // (ImpostazioniBuild::DRIVE_CLIENT_ID, DRIVE_CLIENT_SECRET, REDIRECT_BACKUP,
    // SCOPE_BACKUP), and pushed as BackupView's screen data.
    apri(NomiSchermate::BACKUP);
}

void StrumentiView::indietro()
{
    chiudiSchermata();
}

void StrumentiView::apri(const QString &nome)
{
    apriSchermata(nome);
}
