// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/sync/SyncInfoView.h"

#include "ImpostazioniBuild.h"
#include "M.h"

SyncInfoView::SyncInfoView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

QString SyncInfoView::getInformazioni()
{
    const QString vuota = QStringLiteral("\n\n");
    return M::m(PRIMO_PARAGRAFO) + vuota + M::m(SECONDO_PARAGRAFO) + vuota
           + M::m(TERZO_PARAGRAFO).arg(QString::fromUtf8(ImpostazioniBuild::MAIL_PRODUTTORE));
}
