// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>

template<class T>
class Singleton;

// Sizes derived from the screen: label fonts, pop-up, buttons, paddings, grid
// columns and the side of the menu-button icon bitmaps. Static class with
// class-wide values; its one instance only lets QML bindings follow changes.
class Scale : public QObject
{
    Q_OBJECT
    // QtQuick has a Scale type of its own, which would hide ours in QML.
    QML_NAMED_ELEMENT(Misure)
    ORVAN_SINGLETON_QML(Scale)
    Q_PROPERTY(int padding READ getPadding NOTIFY cambiata)
    Q_PROPERTY(int doublePadding READ getDoublePadding NOTIFY cambiata)
    Q_PROPERTY(int littleLabelSize READ getLittleLabelSize NOTIFY cambiata)
    Q_PROPERTY(int medLabelSize READ getMedLabelSize NOTIFY cambiata)
    Q_PROPERTY(int bigLabelSize READ getBigLabelSize NOTIFY cambiata)
    Q_PROPERTY(int popUpWidth READ getPopUpWidth NOTIFY cambiata)
    Q_PROPERTY(int popUpHeight READ getPopUpHeight NOTIFY cambiata)
    Q_PROPERTY(int buttonHeight READ getButtonHeight NOTIFY cambiata)
    Q_PROPERTY(int littleButtonWidth READ getLittleButtonWidth NOTIFY cambiata)
    Q_PROPERTY(int sizeIcona READ getSizeIcona NOTIFY cambiata)
    // The layouts' own sizes, derived from the values above: the margin of
    // every page and the height every control a finger touches has at least.
    Q_PROPERTY(int margine READ getMargine NOTIFY cambiata)
    Q_PROPERTY(int altezzaTocco READ getAltezzaTocco NOTIFY cambiata)

public:
    static constexpr int LITTLE_LABEL_DEFAULT = 15;
    static constexpr int MED_LABEL_DEFAULT = 18;
    static constexpr int BIG_LABEL_DEFAULT = 22;
    static constexpr int BUTTON_HEIGHT = 50;
    static constexpr int LITTLE_BUTTON_WIDTH = 65;
    static constexpr int BUTTON_PADDING = 2;
    static constexpr double TABLET_FONT_SCALE_FACTOR = 1.8;
    // 1.2 times the phone sizes, held whole so no rounding can shave a pixel.
    static constexpr int BUTTON_HEIGHT_TABLET = 60;
    static constexpr int LITTLE_BUTTON_WIDTH_TABLET = 78;
    static constexpr double POPUP_FRAZIONE = 0.98;
    static constexpr int MARGINE = 8;

    static Scale &getInstance();

    // Recomputes the tablet copy, base label sizes, pop-up size, icon-bitmap side and paddings.
    static void inizializza();

    [[nodiscard]] static int getSizeIncrease(int n);
    [[nodiscard]] static int getSizeDecrease(int n);
    [[nodiscard]] static int getFontSizeIncrease(int n);

    [[nodiscard]] static int getLittleLabelSize();
    [[nodiscard]] static int getMedLabelSize();
    [[nodiscard]] static int getBigLabelSize();
    static void setLittleLabelSize(int n);
    static void setMedLabelSize(int n);
    static void setBigLabelSize(int n);

    [[nodiscard]] static int getPopUpWidth();
    [[nodiscard]] static int getPopUpHeight();
    static void setPopUpWidth();
    static void setPopUpHeight();

    [[nodiscard]] static int getBigButtonSize();
    static void checkBigButtonSize();
    [[nodiscard]] static int getButtonHeight();
    [[nodiscard]] static int getLittleButtonWidth();
    [[nodiscard]] static int getColumnNumber();
    [[nodiscard]] static int getRowNumber();
    [[nodiscard]] static int getHorizontalButtonSize();

    // Side of the menu-button icon bitmaps, written by every inizializza.
    [[nodiscard]] static int getSizeIcona();
    [[nodiscard]] static int getPadding();
    [[nodiscard]] static int getDoublePadding();
    [[nodiscard]] static int getActionbarHeight();
    [[nodiscard]] static int getMargine() { return getSizeIncrease(MARGINE); }
    [[nodiscard]] static int getAltezzaTocco() { return getButtonHeight(); }

    // Truncation toward zero to a 32-bit value; not-a-number gives 0 and
    // out-of-range values stop at the limits instead of overflowing.
    [[nodiscard]] static int tronca(double valore);

    static void resetPerTest();

signals:
    void cambiata();

private:
    Scale() = default;
    friend class Singleton<Scale>;
    static void notifica();
};
