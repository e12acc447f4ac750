// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/Scale.h"

#include "common/Singleton.h"
#include "properties/Properties.h"

#include <cmath>
#include <limits>

namespace {
struct Stato
{
    bool tablet = false;
    int littleLabel = Scale::LITTLE_LABEL_DEFAULT;
    int medLabel = Scale::MED_LABEL_DEFAULT;
    int bigLabel = Scale::BIG_LABEL_DEFAULT;
    int popUpWidth = 0;
    int popUpHeight = 0;
    int bigButtonSize = 0; // 0 = not computed yet
    int sizeIcona = 0;
    int padding = Scale::BUTTON_PADDING;
    int doublePadding = Scale::BUTTON_PADDING * 2;
    int actionbarHeight = 0;
    int columnNumber = 0; // 0 = not decided yet
    int rowNumber = 0;
    int horizontalButtonSize = 0;
};

Stato &stato()
{
    return Singleton<Stato>::get();
}

double fattoreScala()
{
    return Properties::getScaleFactor();
}
} // namespace

Scale &Scale::getInstance()
{
    return Singleton<Scale>::get();
}

void Scale::notifica()
{
    emit getInstance().cambiata();
}

int Scale::tronca(double valore)
{
    if (std::isnan(valore))
        return 0;
    if (valore >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (valore <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(valore);
}

void Scale::inizializza()
{
    auto &s = stato();
    s.tablet = Properties::getTabletMemorizzato();
    s.littleLabel = LITTLE_LABEL_DEFAULT;
    s.medLabel = MED_LABEL_DEFAULT;
    s.bigLabel = BIG_LABEL_DEFAULT;
    s.popUpWidth = tronca(tronca(Properties::getMinResolution()) * POPUP_FRAZIONE);
    s.popUpHeight = s.popUpWidth / 2;
    // Computed in floating point and truncated once: B 512 gives 332.
    s.sizeIcona = tronca(1.3 * (getBigButtonSize() / 2.0));
    s.padding = getSizeIncrease(2);
    s.doublePadding = getSizeIncrease(4);
    notifica();
}

int Scale::getSizeIncrease(int n)
{
    return tronca(n * fattoreScala());
}

int Scale::getSizeDecrease(int n)
{
    double f = fattoreScala();
    // A factor written as 0 (or junk) counts as the lowest class: no division by zero.
    if (!(f > 0) || !std::isfinite(f))
        f = Properties::calcolaScaleFactor(0);
    return tronca(n / f);
}

int Scale::getFontSizeIncrease(int n)
{
    const int v = getSizeIncrease(n);
    return stato().tablet ? tronca(v * TABLET_FONT_SCALE_FACTOR) : v;
}

int Scale::getLittleLabelSize()
{
    return getFontSizeIncrease(stato().littleLabel);
}

int Scale::getMedLabelSize()
{
    return getFontSizeIncrease(stato().medLabel);
}

int Scale::getBigLabelSize()
{
    return getFontSizeIncrease(stato().bigLabel);
}

void Scale::setLittleLabelSize(int n)
{
    stato().littleLabel = n;
    notifica();
}

void Scale::setMedLabelSize(int n)
{
    stato().medLabel = n;
    notifica();
}

void Scale::setBigLabelSize(int n)
{
    stato().bigLabel = n;
    notifica();
}

int Scale::getPopUpWidth()
{
    return stato().popUpWidth;
}

int Scale::getPopUpHeight()
{
    return stato().popUpHeight;
}

void Scale::setPopUpWidth()
{
    stato().popUpWidth = tronca(tronca(Properties::getMinResolution()) * POPUP_FRAZIONE);
    notifica();
}

void Scale::setPopUpHeight()
{
    stato().popUpHeight = stato().popUpWidth / 2;
    notifica();
}

void Scale::checkBigButtonSize()
{
    const double colonne = Properties::isTablet() ? 3 : 2;
    stato().bigButtonSize = tronca(Properties::getMinResolution() / colonne);
    notifica();
}

int Scale::getBigButtonSize()
{
    if (stato().bigButtonSize == 0)
        checkBigButtonSize();
    return stato().bigButtonSize;
}

int Scale::getButtonHeight()
{
    return Properties::isTablet() ? getSizeIncrease(BUTTON_HEIGHT_TABLET)
                                  : getSizeIncrease(BUTTON_HEIGHT);
}

int Scale::getLittleButtonWidth()
{
    return Properties::isTablet() ? getSizeIncrease(LITTLE_BUTTON_WIDTH_TABLET)
                                  : getSizeIncrease(LITTLE_BUTTON_WIDTH);
}

int Scale::getColumnNumber()
{
    auto &s = stato();
    if (s.columnNumber == 0)
        s.columnNumber = Properties::isTablet() ? 3 : 2;
    return s.columnNumber;
}

int Scale::getRowNumber()
{
    auto &s = stato();
    if (s.rowNumber == 0)
        s.rowNumber = 2;
    return s.rowNumber;
}

int Scale::getHorizontalButtonSize()
{
    auto &s = stato();
    if (s.horizontalButtonSize == 0) {
        const double lato = Properties::getMinResolution();
        s.horizontalButtonSize = Properties::isTablet() ? tronca((lato - s.actionbarHeight) / 2.0 * 0.95)
                                                        : tronca(lato / 2.0);
    }
    return s.horizontalButtonSize;
}

int Scale::getSizeIcona()
{
    return stato().sizeIcona;
}

int Scale::getPadding()
{
    return stato().padding;
}

int Scale::getDoublePadding()
{
    return stato().doublePadding;
}

int Scale::getActionbarHeight()
{
    return stato().actionbarHeight;
}

void Scale::resetPerTest()
{
    Singleton<Stato>::elimina();
}
