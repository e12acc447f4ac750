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

void StatoSkinTesto::setModificabile(bool modificabile)
{
    if (modificabile == m_modificabile)
        return;
    m_modificabile = modificabile;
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
    const QColor testo = Colors::testoSu(fondo);
    // A value that cannot be edited is drawn a step softer than typed text.
    if (!m_modificabile && testo == Colors::getColoreLabel()
        && Colors::contrasto(Colors::colore(Colors::COLOR_LIGHT_GREY), fondo) >= Colors::CONTRASTO_MINIMO)
        return Colors::colore(Colors::COLOR_LIGHT_GREY);
    return testo;
}

QColor StatoSkinTesto::getColorePlaceholder() const
{
    const QColor fondo = getColoreRiempimento().alpha() == 0 ? Colors::getColoreSfondoApp() : getColoreRiempimento();
    const QColor testo = getColoreTesto().isValid() ? getColoreTesto() : getColoreTestoLeggibile();
    return Colors::attenuato(testo.isValid() ? testo : Colors::testoSu(fondo), fondo);
}

QColor StatoSkinTesto::getColoreCornice() const
{
    if (!m_modificabile)
        return getColoreRiempimento();
    return Colors::colore(Colors::COLOR_MEDIUM_GREY);
}

void StatoSkinTesto::ridisegna()
{
    emit coloriCambiati();
}
