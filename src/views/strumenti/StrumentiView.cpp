// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/strumenti/StrumentiView.h"
#include "views/common/NomiSchermate.h"

#include "backup/GestoreBackupDrive.h"
#include "drive/ConfigurazioneDrive.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"

StrumentiView::StrumentiView(QObject *parent) : SchermataMenu(parent)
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
    // A new manager for each visit of the backup screen.
    auto gestore = std::make_shared<GestoreBackupDrive>();
    gestore->setCartella(CARTELLA_BACKUP);
    gestore->setPrefisso(PREFISSO_BACKUP);
    const ConfigurazioneDrive drive = ConfigurazioneDrive::daBuild();
    gestore->impostaAPI(drive.clientId, drive.clientSecret, REDIRECT_BACKUP, SCOPE_BACKUP);
    apriSchermata(NomiSchermate::BACKUP, QVariant::fromValue(PuntatoreGestoreBackup(gestore)));
}
