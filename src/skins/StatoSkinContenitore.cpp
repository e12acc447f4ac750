// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/StatoSkinContenitore.h"

#include "properties/Colors.h"
#include "skins/StatoSkinBottone.h"

StatoSkinContenitore::StatoSkinContenitore(QObject *parent) : QObject(parent)
{
    connect(&Colors::getInstance(), &Colors::foregroundCambiato, this, &StatoSkinContenitore::cambiato);
    connect(&Colors::getInstance(), &Colors::backgroundCambiato, this, &StatoSkinContenitore::cambiato);
}

void StatoSkinContenitore::setTipo(Tipo t)
{
    imposta(m_tipo, t);
}

void StatoSkinContenitore::setAbilitato(bool v)
{
    imposta(m_abilitato, v);
}

void StatoSkinContenitore::setAperto(bool v)
{
    imposta(m_aperto, v);
}

void StatoSkinContenitore::setColoreSfondo(const QColor &c)
{
    imposta(m_coloreSfondo, c);
}

void StatoSkinContenitore::setOpacitaSfondo(double v)
{
    imposta(m_opacitaSfondo, v);
}

void StatoSkinContenitore::setBordoVisibile(bool v)
{
    imposta(m_bordoVisibile, v);
}

void StatoSkinContenitore::setColoreBordo(const QColor &c)
{
    imposta(m_coloreBordo, c);
}

void StatoSkinContenitore::setOpacitaBordo(double v)
{
    imposta(m_opacitaBordo, v);
}

void StatoSkinContenitore::setColoreContenuto(const QColor &c)
{
    imposta(m_coloreContenuto, c);
}

void StatoSkinContenitore::setOpacitaContenuto(double v)
{
    imposta(m_opacitaContenuto, v);
}

QString StatoSkinContenitore::getStato() const
{
    if (m_tipo == PopUp && !m_aperto)
        return m_abilitato ? QStringLiteral("closed") : QStringLiteral("disabledAndClosed");
    return m_abilitato ? QStringLiteral("normal") : QStringLiteral("disabled");
}

bool StatoSkinContenitore::isSfondoVisibile() const
{
    if (m_tipo == Lista)
        return true;
    return m_coloreSfondo.isValid() && m_coloreSfondo.alpha() > 0;
}

QColor StatoSkinContenitore::getColoreSfondoEffettivo() const
{
    switch (m_tipo) {
    case PopUp:
        return m_coloreSfondo;
    case Mese:
        // The theme background, whatever colour the setting names.
        return Colors::getColoreBackground();
    case Lista:
        return m_coloreContenuto.isValid() ? m_coloreContenuto : Colors::getColoreBackground();
    }
    return QColor();
}

double StatoSkinContenitore::getOpacitaSfondoEffettiva() const
{
    return m_tipo == Lista ? m_opacitaContenuto : m_opacitaSfondo;
}

QColor StatoSkinContenitore::getColoreContorno() const
{
    if (m_tipo == Lista) {
        QColor c = m_coloreBordo;
        c.setAlphaF(float(m_opacitaBordo));
        return c;
    }
    // The pop-up's outline: the label colour, half seen.
    QColor c = Colors::getColoreLabel();
    c.setAlphaF(0.5f);
    return c;
}

QList<QColor> StatoSkinContenitore::getColoriAlternati() const
{
    if (m_tipo != Lista || !m_abilitato)
        return {};
    const QColor sfondo = Colors::getColoreBackground();
    return {sfondo, sfondo.lighter(125)};
}

QColor StatoSkinContenitore::getColoreIndicatore() const
{
    return StatoSkinBottone::tingi(Colors::getColoreForeground(), m_tinta);
}
