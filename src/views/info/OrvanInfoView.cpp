// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/info/OrvanInfoView.h"

#include "ImpostazioniBuild.h"
#include "control/FunzioniNative.h"
#include "diagnostics/TestVari.h"
#include "eccezioni/GestoreEccezioni.h"

OrvanInfoView::OrvanInfoView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

QString OrvanInfoView::getTelefono()
{
    return QString::fromUtf8(ImpostazioniBuild::TELEFONO_PRODUTTORE);
}

QString OrvanInfoView::getMail()
{
    return QString::fromUtf8(ImpostazioniBuild::MAIL_PRODUTTORE);
}

QString OrvanInfoView::getSito()
{
    return QString::fromUtf8(ImpostazioniBuild::SITO_PRODUTTORE);
}

void OrvanInfoView::chiama()
{
    GestoreEccezioni::proteggiGui([] { FunzioniNative::telefona(getTelefono()); });
}

void OrvanInfoView::scriviEmail()
{
    GestoreEccezioni::proteggiGui([] { FunzioniNative::email(getMail()); });
}

void OrvanInfoView::apriSito()
{
    GestoreEccezioni::proteggiGui([] { FunzioniNative::aprisito(getSito()); });
}

void OrvanInfoView::diagnostica()
{
    GestoreEccezioni::proteggi([] { TestVari::getInstance().esegui(); });
}
