// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

template<class T>
class Singleton;

// The theme: named colours (24-bit RGB), the pickers' palettes, the current
// theme colours and the outline widths of buttons. Static class with
// class-wide values; its one instance carries the change notices that QML
// bindings follow, so a notifying change repaints the whole app at once.
class Colors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_SINGLETON_QML(Colors)
    // Writing these through the property notifies; setForeground/setBackground do not.
    Q_PROPERTY(quint32 foreground READ getForeground WRITE cambiaForeground NOTIFY foregroundCambiato)
    Q_PROPERTY(quint32 background READ getBackground WRITE cambiaBackground NOTIFY backgroundCambiato)
    // The same two as colours, for QML drawing.
    Q_PROPERTY(QColor coloreForeground READ getColoreForeground NOTIFY foregroundCambiato)
    Q_PROPERTY(QColor coloreBackground READ getColoreBackground NOTIFY backgroundCambiato)
    // Changed only silently: a binding reads them when it is made.
    Q_PROPERTY(QColor coloreLabel READ getColoreLabel CONSTANT)
    Q_PROPERTY(QColor coloreTextBackground READ getColoreTextBackground CONSTANT)
    Q_PROPERTY(int buttonStroke READ getButtonStroke CONSTANT)
    // The box of the tool buttons and the fill of the thin buttons: the
    // foreground darkened until the label colour reads on it.
    Q_PROPERTY(QColor coloreStrumento READ getColoreStrumento NOTIFY foregroundCambiato)
    Q_PROPERTY(QColor coloreSfondoApp READ getColoreSfondoApp CONSTANT)
    Q_PROPERTY(int buttonThinStroke READ getButtonThinStroke CONSTANT)

public:
    static constexpr quint32 COLOR_WHITE = 0xFFFFFF;
    static constexpr quint32 COLOR_LIGHT_GREY = 0xDDDDDD;
    static constexpr quint32 COLOR_MEDIUM_GREY = 0x919191;
    static constexpr quint32 COLOR_DARK_GREY = 0x282828;
    // Not 0: 0 means "no colour stored" in the theme preferences.
    static constexpr quint32 COLOR_BLACK = 0x020202;
    static constexpr quint32 COLOR_DARK_BLUE = 0x000D47;
    static constexpr quint32 COLOR_BLUE = 0x00A8FF;
    static constexpr quint32 COLOR_CYAN = 0x00FFD2;
    static constexpr quint32 COLOR_GREEN = 0x06FF00;
    static constexpr quint32 COLOR_YELLOW = 0xFCFF00;
    static constexpr quint32 COLOR_ORANGE = 0xFE9C0A;
    static constexpr quint32 COLOR_BEIGE = 0xFFDFA8;
    static constexpr quint32 COLOR_LIGHT_BEIGE = 0xFFF094;
    static constexpr quint32 COLOR_RED = 0xFF1F1F;
    static constexpr quint32 COLOR_LIGHT_RED = 0xE72336;
    static constexpr quint32 COLOR_PINK = 0xFFA8C1;
    static constexpr quint32 COLOR_PURPLE = 0xFD3DED;
    static constexpr quint32 COLOR_BORDEAUX = 0x520300;
    // The app's own background behind every page, set by the app object's
    // style; the theme background paints only what the theme names.
    static constexpr quint32 COLORE_SFONDO_APP = 0x303030;

    static Colors &getInstance();

    // Palettes of the colour pickers, a new list on every call.
    [[nodiscard]] static QList<quint32> getBackgrounds();
    [[nodiscard]] static QList<quint32> getForegrounds();
    [[nodiscard]] static QList<quint32> getColors();

    // Notifying writes: a notice goes out only when the colour changes.
    static void cambiaForeground(quint32 colore);
    static void cambiaBackground(quint32 colore);

    // Plain reads and silent writes: what is on screen keeps its colours.
    [[nodiscard]] static quint32 getForeground();
    static void setForeground(quint32 colore);
    [[nodiscard]] static quint32 getBackground();
    static void setBackground(quint32 colore);
    [[nodiscard]] static quint32 getTextBackground();
    static void setTextBackground(quint32 colore);
    [[nodiscard]] static quint32 getLabelColor();
    static void setLabelColor(quint32 colore);

    [[nodiscard]] static int getButtonStroke();
    static void setButtonStroke(double larghezza);
    [[nodiscard]] static int getButtonThinStroke();
    static void setButtonThinStroke(double larghezza);

    // The contrast every text keeps with what is behind it (WCAG AA).
    static constexpr double CONTRASTO_MINIMO = 4.5;
    // Contrast ratio of two opaque colours, from 1 to 21.
    [[nodiscard]] static double contrasto(const QColor &a, const QColor &b);
    // The label colour when it reads on the fill, otherwise black.
    [[nodiscard]] Q_INVOKABLE static QColor testoSu(const QColor &fondo);
    // The colour darkened in steps until the label colour reads on it.
    [[nodiscard]] static QColor scuroPerEtichetta(const QColor &colore);
    [[nodiscard]] static QColor getColoreStrumento();
    // The faintest shade of the text towards the background that still
    // reads on it: placeholders and secondary lines.
    [[nodiscard]] Q_INVOKABLE static QColor attenuato(const QColor &testo, const QColor &fondo);
    [[nodiscard]] static QColor getColoreSfondoApp() { return colore(COLORE_SFONDO_APP); }

    [[nodiscard]] static QColor colore(quint32 rgb) { return QColor(QRgb(rgb & 0xFFFFFFu)); }
    [[nodiscard]] static QColor getColoreForeground() { return colore(getForeground()); }
    [[nodiscard]] static QColor getColoreBackground() { return colore(getBackground()); }
    [[nodiscard]] static QColor getColoreLabel() { return colore(getLabelColor()); }
    [[nodiscard]] static QColor getColoreTextBackground() { return colore(getTextBackground()); }

    static void resetPerTest();

signals:
    void foregroundCambiato();
    void backgroundCambiato();
    // Every notifying change: which property ("foreground" or "background"), old and new value.
    void proprietaCambiata(const QString &nome, quint32 vecchio, quint32 nuovo);

private:
    Colors() = default;
    friend class Singleton<Colors>;
};
