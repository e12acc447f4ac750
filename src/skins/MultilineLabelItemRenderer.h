// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>
#include <QString>

// A list row whose one label wraps at word boundaries over as many lines as
// it needs; the row's height follows the text. `oldUnscaledWidth` is the
// width the row measures its text for: before the first layout it comes from
// the density class (640 for 320, 480 for 240, 320 otherwise), then every
// layout with room for text sets it to the row's width.
class MultilineLabelItemRenderer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MultilineLabelItemRendererLogica)
    Q_PROPERTY(int oldUnscaledWidth READ getOldUnscaledWidth NOTIFY impaginato)
    Q_PROPERTY(int larghezzaTesto READ getLarghezzaTesto NOTIFY impaginato)
    Q_PROPERTY(int xTesto READ getXTesto NOTIFY impaginato)
    Q_PROPERTY(int yTesto READ getYTesto NOTIFY impaginato)

public:
    explicit MultilineLabelItemRenderer(QObject *parent = nullptr);

    [[nodiscard]] static int larghezzaIniziale(double dpiClass);
    [[nodiscard]] int getOldUnscaledWidth() const { return m_oldUnscaledWidth; }
    [[nodiscard]] int getLarghezzaTesto() const { return m_larghezzaTesto; }
    [[nodiscard]] int getXTesto() const { return m_x; }
    [[nodiscard]] int getYTesto() const { return m_y; }

    // Measuring: the width the label is given to measure its natural height.
    [[nodiscard]] Q_INVOKABLE int larghezzaMisura(int sinistra, int destra) const;
    // Vertical factor of an alignment: "top" 0, "bottom" 1, anything else 0.5.
    [[nodiscard]] static double fattoreVerticale(const QString &allineamento);

    // Layout of a row of width w and height h. altezzaPreferita is the
    // label's preferred height at the new text width. Returns true when the
    // row must be measured again (the text needs another height at the new
    // width than the one it was laid out with).
    Q_INVOKABLE bool impagina(int larghezza, int altezza, int sinistra, int destra, int sopra, int sotto,
                              const QString &allineamento, int altezzaPrecedente, int altezzaPreferita);

signals:
    void impaginato();

private:
    int m_oldUnscaledWidth;
    int m_larghezzaTesto = 0;
    int m_altezzaTesto = 0;
    int m_x = 0;
    int m_y = 0;
};
