// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/MultilineLabelItemRenderer.h"

#include "properties/Properties.h"

#include <algorithm>
#include <cmath>

MultilineLabelItemRenderer::MultilineLabelItemRenderer(QObject *parent)
    : QObject(parent), m_oldUnscaledWidth(larghezzaIniziale(Properties::getDpiClass()))
{
}

int MultilineLabelItemRenderer::larghezzaIniziale(double dpiClass)
{
    if (dpiClass == 320)
        return 640;
    if (dpiClass == 240)
        return 480;
    return 320;
}

int MultilineLabelItemRenderer::larghezzaMisura(int sinistra, int destra) const
{
    return m_oldUnscaledWidth - (sinistra + destra);
}

double MultilineLabelItemRenderer::fattoreVerticale(const QString &allineamento)
{
    if (allineamento == QLatin1String("top"))
        return 0;
    if (allineamento == QLatin1String("bottom"))
        return 1;
    return 0.5;
}

bool MultilineLabelItemRenderer::impagina(int larghezza, int altezza, int sinistra, int destra, int sopra,
                                          int sotto, const QString &allineamento, int altezzaPrecedente,
                                          int altezzaPreferita)
{
    const int larghezzaTesto = std::max(larghezza - sinistra - destra, 0);
    const int areaTesto = altezza - sopra - sotto;
    const double fattore = fattoreVerticale(allineamento);
    bool rimisura = false;
    if (larghezzaTesto == 0) {
        m_altezzaTesto = 0;
    } else {
        m_altezzaTesto = altezzaPrecedente;
        m_oldUnscaledWidth = larghezza;
        rimisura = altezzaPreferita != altezzaPrecedente;
    }
    m_larghezzaTesto = larghezzaTesto;
    m_x = sinistra;
    m_y = sopra + int(std::lround(fattore * (areaTesto - m_altezzaTesto)));
    emit impaginato();
    return rimisura;
}
