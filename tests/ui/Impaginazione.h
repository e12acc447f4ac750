// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QList>
#include <QString>

class QQuickWindow;

// The bounds a screen is read against on one device, in its pixels.
struct LimitiImpaginazione
{
    double dpi = 160;
    // The smallest text: 60 % of the labels' size (the medium label of Scale).
    double corpo = 0;
    // 7 mm at the device's density: the height of a finger's touch.
    double bersaglio = 0;
    // Large text, which needs only 3:1: 18 pt, or 14 pt bold, of physical
    // size (24 and 18.66 pixels at 96 dpi, in proportion at other densities).
    double grande = 0;
    double grandeGrassetto = 0;

    [[nodiscard]] static LimitiImpaginazione perDispositivo(double dpi, int dimensioneEtichette);
    [[nodiscard]] QString descrizione() const;
};

// One thing on screen that reads badly.
struct Reperto
{
    enum class Tipo { Taglio, Piccolo, Bersaglio, Contrasto, Sovrapposizione, Stretto, Nascosto, Distante };
    Tipo tipo;
    // The item: its QML type, object name and the named items it sits in.
    QString dove;
    QString testo;
    // What was measured, against which bound.
    QString misura;

    [[nodiscard]] static QString nomeTipo(Tipo tipo);
    [[nodiscard]] QString riga() const;
};

// A text/background pair below the contrast bound whose two colours the theme
// fixes: not a fault, listed with its reason.
struct Eccezione
{
    QString dove;
    QString testo;
    QString misura;
    QString motivo;
};

// Reads the live items of the window as they stand: every text shown whole,
// large enough and in contrast with what lies under it, every touch target
// as high as a finger, no two controls on top of each other, every field
// wide enough for its figures, nothing past the edge of a page or a list
// without a sign that it scrolls, no list starting far below its header. Only what the
// user can see counts: items hidden, fully transparent, clipped away, off
// the window, under an opaque fill or under a modal pop-up's dimming.
class MisuraImpaginazione
{
public:
    MisuraImpaginazione(QQuickWindow *finestra, const LimitiImpaginazione &limiti);

    [[nodiscard]] QList<Reperto> misura();
    // The fixed pairs met at the last measure.
    [[nodiscard]] const QList<Eccezione> &eccezioni() const { return m_eccezioni; }

private:
    QQuickWindow *m_finestra;
    LimitiImpaginazione m_limiti;
    QList<Eccezione> m_eccezioni;
};
