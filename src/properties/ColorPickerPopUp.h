// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QVariantList>

// A grid of coloured squares in four columns that turns a touch point into a
// colour. This object holds the palette, the squares and the pick; the QML
// ColorPickerGriglia draws it and hands it the touches. Each picker keeps its
// own square side, so pickers of different widths never disturb each other.
class ColorPickerPopUp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // Set by the layout before the picker fills itself.
    Q_PROPERTY(int larghezza READ getLarghezza WRITE setLarghezza NOTIFY larghezzaCambiata)
    Q_PROPERTY(int lato READ getLato NOTIFY riempito)
    // Rows times the side: the height the drawn squares take.
    Q_PROPERTY(int altezza READ getAltezza NOTIFY riempito)
    // One map per square: x, y, lato, colore.
    Q_PROPERTY(QVariantList quadrati READ getQuadratiQml NOTIFY riempito)
    Q_PROPERTY(quint32 selectedColor READ getSelectedColor NOTIFY selectedColorCambiato)

public:
    static constexpr int NUM_COLUMNS = 4;
    static constexpr int PADDING = 2;
    static constexpr int DOUBLE_PADDING = 4;

    explicit ColorPickerPopUp(QObject *parent = nullptr);

    [[nodiscard]] int getLarghezza() const { return m_larghezza; }
    void setLarghezza(int larghezza);

    // Loads the palette; this one offers every named colour but the medium grey.
    virtual void caricaColori();
    // Loads the palette and lays the squares out for the current width.
    Q_INVOKABLE void riempiColori();
    // The colour under a point relative to the top-left corner; a point past
    // the last square picks the last colour. With an empty palette the last
    // pick is answered unchanged.
    Q_INVOKABLE quint32 getColor(int x, int y);

    [[nodiscard]] quint32 getSelectedColor() const { return m_selectedColor; }
    [[nodiscard]] int getLato() const { return m_lato; }
    [[nodiscard]] int getAltezza() const;
    [[nodiscard]] QList<quint32> getColori() const { return m_colori; }
    [[nodiscard]] QList<QRect> getQuadrati() const { return m_quadrati; }
    [[nodiscard]] QVariantList getQuadratiQml() const;

    // A touch position from QML, truncated toward zero; junk (NaN, infinite,
    // far outside) is brought inside the 32-bit range first.
    [[nodiscard]] static int troncaCoordinata(double valore);

signals:
    void larghezzaCambiata();
    void riempito();
    void selectedColorCambiato();

protected:
    QList<quint32> m_colori;

private:
    int m_larghezza = 0;
    int m_lato = 0;
    quint32 m_selectedColor = 0xFFFFFF;
    QList<QRect> m_quadrati;
};
