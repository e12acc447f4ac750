// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/info/OrvanMobileInfoView.h"

#include "ImpostazioniBuild.h"
#include "control/FunzioniNative.h"
#include "eccezioni/GestoreEccezioni.h"
#include "views/info/OrvanInfoView.h"

OrvanMobileInfoView::OrvanMobileInfoView(QObject *parent) : Schermata(parent)
{
    setTitolo(OrvanInfoView::TITOLO);
}

QString OrvanMobileInfoView::getMail()
{
    return QString::fromUtf8(ImpostazioniBuild::MAIL_PRODUTTORE);
}

void OrvanMobileInfoView::scriviEmail()
{
    GestoreEccezioni::proteggiGui([] { FunzioniNative::email(getMail()); });
}
