// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/StatoActionBar.h"

#include "properties/Colors.h"
#include "properties/Properties.h"
#include "properties/Scale.h"

StatoActionBar::StatoActionBar(QObject *parent) : QObject(parent)
{
    connect(&Colors::getInstance(), &Colors::foregroundCambiato, this, &StatoActionBar::ridisegnato);
}

QColor StatoActionBar::getColoreSfondo()
{
    return Colors::getColoreForeground();
}

void StatoActionBar::disegna(int altezzaBarra)
{
    Properties::setHorizontalHeight(Scale::tronca(Properties::getMinResolution() - altezzaBarra));
    emit ridisegnato();
}
