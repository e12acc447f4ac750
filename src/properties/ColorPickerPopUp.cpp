// SPDX-License-Identifier: LicenseRef-Proprietary
#include "properties/ColorPickerPopUp.h"

#include "properties/Colors.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>

// Lays a palette out as a grid of squares and turns a touch point into one of its colours. The
// width has to be set before riempiColori: changing it later only emits its signal, and the side
// and squares stay as they were until the next fill. Subclasses change the palette by overriding
// caricaColori, which riempiColori calls first.
ColorPickerPopUp::ColorPickerPopUp(QObject *parent) : QObject(parent) {}

void ColorPickerPopUp::setLarghezza(int larghezza)
{
    if (larghezza == m_larghezza)
        return;
    m_larghezza = larghezza;
    emit larghezzaCambiata();
}

void ColorPickerPopUp::caricaColori()
{
    m_colori = Colors::getColors();
}

void ColorPickerPopUp::riempiColori()
{
    caricaColori();
    // Whole division: a width of 202 gives a side of 50 and leaves 2 pixels unused.
    m_lato = std::max(0, m_larghezza) / NUM_COLUMNS;
    m_quadrati.clear();
    for (qsizetype i = 0; i < m_colori.size(); ++i) {
        const int colonna = int(i % NUM_COLUMNS);
        const int riga = int(i / NUM_COLUMNS);
        // With a side of 50, index 5 is column 1, row 1: a square at 52, 52 that is 46 wide.
        m_quadrati << QRect(colonna * m_lato + PADDING, riga * m_lato + PADDING, m_lato - DOUBLE_PADDING,
                            m_lato - DOUBLE_PADDING);
    }
    emit riempito();
}

quint32 ColorPickerPopUp::getColor(int x, int y)
{
    if (m_colori.isEmpty())
        return m_selectedColor;
    // A side of 0 (a picker narrower than four columns) maps every touch to
    // the first square instead of dividing by zero; a point left of or above
    // the grid counts as its edge.
    qint64 indice = 0;
    // Worked out in 64 bits, as a far y with a tiny side would overflow an int once multiplied by
    // the columns. With a side of 50, the point 120, 60 gives 2 + 1 * 4 = 6.
    if (m_lato > 0)
        indice = qint64(std::max(0, x) / m_lato) + qint64(std::max(0, y) / m_lato) * NUM_COLUMNS;
    indice = std::min<qint64>(indice, m_colori.size() - 1);
    const quint32 colore = m_colori.at(indice);
    if (colore != m_selectedColor) {
        m_selectedColor = colore;
        emit selectedColorCambiato();
    }
    return colore;
}

int ColorPickerPopUp::getAltezza() const
{
    // Rounds up so that a partly filled row counts: 17 colours make 5 rows.
    const qsizetype righe = (m_colori.size() + NUM_COLUMNS - 1) / NUM_COLUMNS;
    return int(righe) * m_lato;
}

QVariantList ColorPickerPopUp::getQuadratiQml() const
{
    QVariantList lista;
    for (qsizetype i = 0; i < m_quadrati.size(); ++i) {
        const QRect &q = m_quadrati.at(i);
        // A side below 4 makes the padded width negative, so it is raised to 0. The colour is read
        // at the square's index, so palette and squares must come from the same fill.
        lista << QVariantMap{{QStringLiteral("x"), q.x()},
                             {QStringLiteral("y"), q.y()},
                             {QStringLiteral("lato"), std::max(0, q.width())},
                             {QStringLiteral("colore"), Colors::colore(m_colori.at(i))}};
    }
    return lista;
}

int ColorPickerPopUp::troncaCoordinata(double valore)
{
    // NaN would pass through the clamp, and converting it to int is undefined, as it is for values
    // out of range.
    if (std::isnan(valore))
        return 0;
    constexpr double MINIMO = std::numeric_limits<int>::min();
    constexpr double MASSIMO = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(valore, MINIMO, MASSIMO)));
}
