// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/IconItemRendererOrvan.h"

#include "properties/Colors.h"

IconItemRendererOrvan::IconItemRendererOrvan(QObject *parent) : QObject(parent)
{
    connect(&Colors::getInstance(), &Colors::foregroundCambiato, this, &IconItemRendererOrvan::coloriCambiati);
}

void IconItemRendererOrvan::imposta(bool &campo, bool valore)
{
    if (campo == valore)
        return;
    campo = valore;
    emit statoCambiato();
}

void IconItemRendererOrvan::setSelezionato(bool valore)
{
    imposta(m_selezionato, valore);
}

void IconItemRendererOrvan::setPremuto(bool valore)
{
    imposta(m_premuto, valore);
}

void IconItemRendererOrvan::setPrimaRiga(bool valore)
{
    imposta(m_primaRiga, valore);
}

QColor IconItemRendererOrvan::getColoreChiaro()
{
    QColor c = Colors::colore(Colors::getForeground());
    c.setAlphaF(float(OPACITA_CHIARA));
    return c;
}

QColor IconItemRendererOrvan::getColoreScuro()
{
    QColor c(0, 0, 0);
    c.setAlphaF(float(OPACITA_SCURA));
    return c;
}

QColor IconItemRendererOrvan::getColoreSelezione()
{
    QColor c = Colors::colore(Colors::getForeground());
    c.setAlphaF(0.35f);
    return c;
}

QList<IconItemRendererOrvan::Linea> IconItemRendererOrvan::linee(int altezza) const
{
    QList<Linea> l;
    if (hasLineaSopra())
        l.append({-1, getColoreScuro()});
    if (hasLineaAlta())
        l.append({0, getColoreChiaro()});
    l.append({altezza - 1, getColoreScuro()});
    l.append({altezza + 1, getColoreChiaro()});
    return l;
}
