// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/Colors.h"

#include "common/Singleton.h"
#include "properties/Scale.h"

#include <algorithm>
#include <cmath>

namespace {
// Keeps the theme's current colours and button outline widths, and works out readable text and
// fill colours from them. The values live in one shared Stato apart from the Colors instance,
// which carries the signals. The cambia methods store and notify, while the set methods only
// store. The contrast helpers rest on relative luminance and read the label colour afresh on each
// call.
struct Stato
{
    quint32 foreground = Colors::COLOR_BLUE;
    quint32 background = Colors::COLOR_DARK_GREY;
    quint32 textBackground = Colors::COLOR_LIGHT_GREY;
    quint32 labelColor = Colors::COLOR_WHITE;
    int buttonStroke = 4;
    int buttonThinStroke = 2;
};

Stato &stato()
{
    return Singleton<Stato>::get();
}
} // namespace

Colors &Colors::getInstance()
{
    return Singleton<Colors>::get();
}

QList<quint32> Colors::getBackgrounds()
{
    return {COLOR_BLACK, COLOR_DARK_GREY, COLOR_MEDIUM_GREY, COLOR_DARK_BLUE, COLOR_BORDEAUX};
}

QList<quint32> Colors::getForegrounds()
{
    return {COLOR_BLUE, COLOR_CYAN, COLOR_GREEN, COLOR_YELLOW, COLOR_ORANGE,
            COLOR_BEIGE, COLOR_LIGHT_BEIGE, COLOR_RED, COLOR_LIGHT_RED, COLOR_PINK,
            COLOR_PURPLE, COLOR_DARK_BLUE, COLOR_BLACK, COLOR_BORDEAUX};
}

QList<quint32> Colors::getColors()
{
    return {COLOR_BLACK, COLOR_DARK_GREY, COLOR_LIGHT_GREY, COLOR_WHITE, COLOR_DARK_BLUE, COLOR_BLUE,
            COLOR_CYAN, COLOR_GREEN, COLOR_YELLOW, COLOR_ORANGE, COLOR_BEIGE, COLOR_LIGHT_BEIGE,
            COLOR_RED, COLOR_LIGHT_RED, COLOR_PINK, COLOR_PURPLE, COLOR_BORDEAUX};
}

void Colors::cambiaForeground(quint32 colore)
{
    const quint32 vecchio = stato().foreground;
    // An equal colour stops here, so a handler writing the same value back starts no new round of
    // notices.
    if (vecchio == colore)
        return;
    // Stored before the signals go out, because handlers and bindings read the colour back through
    // the getter.
    stato().foreground = colore;
    auto &i = getInstance();
    emit i.foregroundCambiato();
    emit i.proprietaCambiata(QStringLiteral("foreground"), vecchio, colore);
}

void Colors::cambiaBackground(quint32 colore)
{
    const quint32 vecchio = stato().background;
    if (vecchio == colore)
        return;
    stato().background = colore;
    auto &i = getInstance();
    emit i.backgroundCambiato();
    emit i.proprietaCambiata(QStringLiteral("background"), vecchio, colore);
}

quint32 Colors::getForeground()
{
    return stato().foreground;
}

void Colors::setForeground(quint32 colore)
{
    stato().foreground = colore;
}

quint32 Colors::getBackground()
{
    return stato().background;
}

void Colors::setBackground(quint32 colore)
{
    stato().background = colore;
}

quint32 Colors::getTextBackground()
{
    return stato().textBackground;
}

void Colors::setTextBackground(quint32 colore)
{
    stato().textBackground = colore;
}

quint32 Colors::getLabelColor()
{
    return stato().labelColor;
}

void Colors::setLabelColor(quint32 colore)
{
    stato().labelColor = colore;
}

int Colors::getButtonStroke()
{
    return stato().buttonStroke;
}

void Colors::setButtonStroke(double larghezza)
{
    // Fractions are cut, not rounded: 4.9 gives 4.
    stato().buttonStroke = Scale::tronca(larghezza);
}

int Colors::getButtonThinStroke()
{
    return stato().buttonThinStroke;
}

void Colors::setButtonThinStroke(double larghezza)
{
    stato().buttonThinStroke = Scale::tronca(larghezza);
}

void Colors::resetPerTest()
{
    // Only the values are dropped; the Colors instance is left alone and no notice is emitted
    // here.
    Singleton<Stato>::elimina();
}

namespace {
double luminanza(const QColor &c)
{
    // Undoes the sRGB gamma per channel; the weights below add up to 1, so white gives 1 and pure
    // black 0.
    const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}
} // namespace

double Colors::contrasto(const QColor &a, const QColor &b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // Lighter over darker, so argument order does not matter. White on pure black gives 1.05 /
    // 0.05 = 21. Alpha is ignored.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Colors::testoSu(const QColor &fondo)
{
    const QColor etichetta = getColoreLabel();
    const QColor nero = colore(COLOR_BLACK);
    if (contrasto(etichetta, fondo) >= CONTRASTO_MINIMO)
        return etichetta;
    // Neither may reach the minimum, so the better one wins. A white label on COLOR_BLUE has about
    // 2.6 and black about 7.9, so black is returned.
    return contrasto(nero, fondo) >= contrasto(etichetta, fondo) ? nero : etichetta;
}

QColor Colors::scuroPerEtichetta(const QColor &colore)
{
    // A little darker at least, so a box shows on a fill of the same colour.
    QColor c = colore.darker(125);
    // The cap ends the loop for a dark label, which darkening brings no closer to the target. With
    // a white label, COLOR_BLUE starts near 4.0 after the first darkening and one step takes it to
    // about 5.
    for (int passo = 0; passo < 20 && contrasto(getColoreLabel(), c) < CONTRASTO_MINIMO + 0.1; ++passo)
        c = c.darker(115);
    return c;
}

QColor Colors::getColoreStrumento()
{
    return scuroPerEtichetta(getColoreForeground());
}

QColor Colors::attenuato(const QColor &testo, const QColor &fondo)
{
    // Tries mixes from 50% to 90% text and stops at the first that reads. White on 0x303030 gives
    // about 4.55 at 50%, short of the 4.6 asked, so 60% is taken.
    for (int passo = 5; passo < 10; ++passo) {
        const double t = passo / 10.0;
        const QColor c = QColor::fromRgbF(float(fondo.redF() + (testo.redF() - fondo.redF()) * t),
                                          float(fondo.greenF() + (testo.greenF() - fondo.greenF()) * t),
                                          float(fondo.blueF() + (testo.blueF() - fondo.blueF()) * t));
        if (contrasto(c, fondo) >= CONTRASTO_MINIMO + 0.1)
            return c;
    }
    // No mix was enough: the full text colour is returned, whatever its own contrast.
    return testo;
}
