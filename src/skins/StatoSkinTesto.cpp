// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/StatoSkinTesto.h"

#include "common/HelperString.h"
#include "properties/Colors.h"

StatoSkinTesto::StatoSkinTesto(QObject *parent) : QObject(parent)
{
    connect(&Colors::getInstance(), &Colors::foregroundCambiato, this, &StatoSkinTesto::coloriCambiati);
    connect(&Colors::getInstance(), &Colors::backgroundCambiato, this, &StatoSkinTesto::coloriCambiati);
}

QString StatoSkinTesto::caratteriInteri(const QString &testo)
{
    return HelperString::caratteriInteri(testo);
}

void StatoSkinTesto::setTipo(Tipo tipo)
{
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    emit coloriCambiati();
}

void StatoSkinTesto::setColoreContenuto(const QColor &colore)
{
    if (colore == m_coloreContenuto)
        return;
    m_coloreContenuto = colore;
    emit coloriCambiati();
}

QColor StatoSkinTesto::getColoreRiempimento() const
{
    switch (m_tipo) {
    case TextInput:
        // No content background colour: a black inner fill.
        return haColoreContenuto() ? m_coloreContenuto : QColor(0, 0, 0);
    case TextArea:
        return Colors::colore(GRIGIO_AREA);
    case TextAreaLight:
        return QColor(Qt::transparent);
    case TextAreaBlack:
        return Colors::getColoreBackground();
    }
    return QColor();
}

QColor StatoSkinTesto::getColoreContorno() const
{
    QColor c = Colors::getColoreLabel();
    if (m_tipo == TextAreaBlack)
        c.setAlphaF(0.5f);
    else if (m_tipo != TextArea)
        c = QColor(Qt::transparent);
    return c;
}

QColor StatoSkinTesto::getColoreTesto() const
{
    if (m_tipo == TextAreaLight || m_tipo == TextAreaBlack)
        return Colors::colore(Colors::COLOR_LIGHT_GREY);
    return QColor();
}

QColor StatoSkinTesto::getColoreTestoLeggibile() const
{
    const QColor fondo = getColoreRiempimento();
    if (fondo.alpha() == 0)
        return QColor();
    return fondo.lightnessF() < 0.5 ? Colors::getColoreLabel() : QColor(0, 0, 0);
}

void StatoSkinTesto::ridisegna()
{
    emit coloriCambiati();
}
