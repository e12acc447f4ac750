// SPDX-License-Identifier: LicenseRef-Proprietary
#include "skins/StatoSkinBottone.h"

#include "properties/Colors.h"

namespace {
QColor conAlfa(QColor c, double alfa)
{
    c.setAlphaF(float(alfa));
    return c;
}
QColor bianco(double alfa)
{
    return conAlfa(QColor(0xFF, 0xFF, 0xFF), alfa);
}
} // namespace

StatoSkinBottone::StatoSkinBottone(QObject *parent)
    : QObject(parent), m_coloreLabel(Colors::getColoreLabel())
{
    // The bound paints follow the theme colours' change notices.
    connect(&Colors::getInstance(), &Colors::foregroundCambiato, this, &StatoSkinBottone::coloriCambiati);
    connect(&Colors::getInstance(), &Colors::backgroundCambiato, this, &StatoSkinBottone::coloriCambiati);
}

void StatoSkinBottone::setTipo(Tipo tipo)
{
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    emit tipoCambiato();
    emit statoCambiato();
    emit raggioCambiato();
    emit coloriCambiati();
}

void StatoSkinBottone::setPremuto(bool premuto)
{
    if (premuto == m_premuto)
        return;
    m_premuto = premuto;
    emit statoCambiato();
}

void StatoSkinBottone::setAbilitato(bool abilitato)
{
    if (abilitato == m_abilitato)
        return;
    m_abilitato = abilitato;
    emit statoCambiato();
}

void StatoSkinBottone::setSelezionato(bool selezionato)
{
    if (selezionato == m_selezionato)
        return;
    m_selezionato = selezionato;
    emit statoCambiato();
    // A bar button's label sits on its mark while selected.
    if (m_tipo == BarButton)
        emit coloriCambiati();
}

void StatoSkinBottone::setRaggioImpostato(int raggio)
{
    if (raggio == m_raggioImpostato)
        return;
    m_raggioImpostato = raggio;
    emit raggioImpostatoCambiato();
}

void StatoSkinBottone::setTinta(const QColor &tinta)
{
    if (tinta == m_tinta)
        return;
    m_tinta = tinta;
    emit coloriCambiati();
}

QString StatoSkinBottone::getStato() const
{
    QString s = !m_abilitato ? QStringLiteral("disabled") : m_premuto ? QStringLiteral("down") : QStringLiteral("up");
    if (m_tipo == BarButton && m_selezionato)
        s += QStringLiteral("AndSelected");
    return s;
}

double StatoSkinBottone::getOpacita() const
{
    return m_abilitato ? 1.0 : OPACITA_DISABILITATO;
}

double StatoSkinBottone::getOpacitaFill() const
{
    if (!m_premuto || !m_abilitato)
        return 1.0;
    if (m_tipo == Round || m_tipo == Fill)
        return 0.6;
    if (m_tipo == FillLittle)
        return 0.7;
    return 1.0;
}

bool StatoSkinBottone::isHighlightStrokeVisibile() const
{
    return isStratificato() && !isPremutoVisibile();
}

bool StatoSkinBottone::isPremutoVisibile() const
{
    return isStratificato() && m_premuto && m_abilitato;
}

bool StatoSkinBottone::isMarcaVisibile() const
{
    return m_tipo == BarButton && ((m_premuto && m_abilitato) || m_selezionato);
}

QColor StatoSkinBottone::getStop1() const
{
    if (isPremutoVisibile())
        return bianco(0);
    // The thin skin's light label keeps its contrast under a fainter sheen.
    return m_tipo == Thin ? bianco(0.05) : bianco(0.35);
}

QColor StatoSkinBottone::getStop2() const
{
    if (isPremutoVisibile())
        return bianco(0.5);
    return m_tipo == Thin ? bianco(0) : bianco(0.05);
}

int StatoSkinBottone::getRaggio() const
{
    return m_tipo == Thin ? RAGGIO_THIN : m_raggioApplicato;
}

int StatoSkinBottone::getRaggioContorni() const
{
    return getRaggio();
}

int StatoSkinBottone::getRaggioPremuto() const
{
    // The pressed fill keeps the radius it was built with.
    return m_tipo == Thin ? RAGGIO_THIN : RAGGIO_INIZIALE;
}

void StatoSkinBottone::aggiornaLayoutDopo()
{
    if (m_layoutInAttesa)
        return;
    m_layoutInAttesa = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_layoutInAttesa = false;
            aggiornaLayout();
        },
        Qt::QueuedConnection);
}

void StatoSkinBottone::aggiornaLayout()
{
    if (m_tipo == Thin || m_raggioImpostato < 0 || m_raggioImpostato == m_raggioApplicato)
        return;
    m_raggioApplicato = m_raggioImpostato;
    emit raggioCambiato();
}

QColor StatoSkinBottone::tingi(const QColor &colore, const QColor &tinta)
{
    if (!tinta.isValid() || tinta.alpha() == 0)
        return colore;
    // The tint's hue and saturation at the shape's own lightness: shades stay shades.
    const QColor c = colore.toHsl();
    const QColor t = tinta.toHsl();
    return QColor::fromHslF(t.hslHueF(), t.hslSaturationF(), c.lightnessF(), c.alphaF()).toRgb();
}

QColor StatoSkinBottone::tinto(const QColor &colore) const
{
    // The button bar takes no tint.
    return m_tipo == Bar ? colore : tingi(colore, m_tinta);
}

QColor StatoSkinBottone::getColoreShadow() const
{
    return tinto(conAlfa(Colors::getColoreBackground().darker(250), 0.6));
}

QColor StatoSkinBottone::getColoreFill() const
{
    if (m_tipo == BarButton)
        return tinto(Colors::getColoreBackground().lighter(160));
    // The thin skin's label is the label colour: a fill it reads on.
    if (m_tipo == Thin)
        return tinto(Colors::getColoreStrumento());
    return tinto(Colors::getColoreForeground());
}

QColor StatoSkinBottone::getColoreTesto() const
{
    if (m_tipo == Thin)
        return m_coloreLabel;
    if (m_tipo == BarButton && m_selezionato)
        return Colors::testoSu(getColoreMarca());
    return Colors::testoSu(getColoreFill());
}

QColor StatoSkinBottone::getColoreLowlight() const
{
    return tinto(conAlfa(Colors::getColoreBackground(), 0.25));
}

QColor StatoSkinBottone::getColoreFillDown() const
{
    return tinto(conAlfa(Colors::getColoreBackground(), 0.35));
}

QColor StatoSkinBottone::getColoreHighlightStroke() const
{
    return tinto(conAlfa(Colors::getColoreForeground().lighter(150), 0.8));
}

QColor StatoSkinBottone::getColoreDownStroke1() const
{
    return tinto(Colors::getColoreForeground().darker(130));
}

QColor StatoSkinBottone::getColoreDownStroke2() const
{
    return tinto(conAlfa(Colors::getColoreBackground(), 0.6));
}

QColor StatoSkinBottone::getColoreMarca() const
{
    return tinto(Colors::getColoreForeground());
}

QColor StatoSkinBottone::getColoreBordo() const
{
    return tinto(Colors::getColoreForeground().darker(140));
}

int StatoSkinBottone::getLarghezzaContorno() const
{
    return m_tipo == Thin ? Colors::getButtonThinStroke() : 1;
}
