// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/OrvanMultiBitmap.h"

#include "properties/Properties.h"

OrvanMultiBitmap::OrvanMultiBitmap(QObject *parent) : QObject(parent) {}

QUrl *OrvanMultiBitmap::slot(int classe)
{
    switch (classe) {
    case 120: return &m_120;
    case 160: return &m_160;
    case 240: return &m_240;
    case 320: return &m_320;
    case 480: return &m_480;
    case 640: return &m_640;
    default: return nullptr;
    }
}

void OrvanMultiBitmap::setVariante(int classe, const QUrl &sorgente)
{
    if (QUrl *s = slot(classe); s && *s != sorgente) {
        *s = sorgente;
        emit cambiato();
    }
}

QUrl OrvanMultiBitmap::getVariante(int classe) const
{
    switch (classe) {
    case 120: return m_120;
    case 160: return m_160;
    case 240: return m_240;
    case 320: return m_320;
    case 480: return m_480;
    case 640: return m_640;
    default: return QUrl();
    }
}

QUrl OrvanMultiBitmap::sceltaPiattaforma(double dpi) const
{
    const int classe = int(Properties::calcolaClasseDensita(dpi));
    const QUrl esatta = getVariante(classe);
    if (!esatta.isEmpty() || classe < 160 || classe > 320)
        return esatta;
    // Inside the range: the nearest variant, higher before lower.
    static constexpr int ordine160[] = {240, 320};
    static constexpr int ordine240[] = {320, 160};
    static constexpr int ordine320[] = {240, 160};
    const int *inizio = classe == 160 ? ordine160 : classe == 240 ? ordine240 : ordine320;
    for (int i = 0; i < 2; ++i)
        if (const QUrl v = getVariante(inizio[i]); !v.isEmpty())
            return v;
    return QUrl();
}

QUrl OrvanMultiBitmap::getSource(double dpi) const
{
    const QUrl scelta = sceltaPiattaforma(dpi);
    if (!scelta.isEmpty())
        return scelta;
    if (dpi > 320)
        return m_320;
    if (dpi < 160)
        return m_160;
    return scelta;
}

QUrl OrvanMultiBitmap::getSorgente() const
{
    return getSource(Properties::getDpi());
}
