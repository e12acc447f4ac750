// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QColor>
#include <QObject>

// The base of the list rows with icon, title and message. It only replaces
// the drawing of the row's border: four 1-pixel lines across the full width.
//  - at the top (y 0), light, unless the row is selected or pressed;
//  - at h - 1, dark, always;
//  - at -1, dark, for the first row of the list only;
//  - at h + 1, light, always.
// Light is the theme foreground at 50 %, dark is black at 30 %.
class IconItemRendererOrvan : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IconItemRendererOrvanLogica)
    Q_PROPERTY(bool selezionato READ isSelezionato WRITE setSelezionato NOTIFY statoCambiato)
    Q_PROPERTY(bool premuto READ isPremuto WRITE setPremuto NOTIFY statoCambiato)
    Q_PROPERTY(bool primaRiga READ isPrimaRiga WRITE setPrimaRiga NOTIFY statoCambiato)
    Q_PROPERTY(bool lineaAlta READ hasLineaAlta NOTIFY statoCambiato)
    Q_PROPERTY(bool lineaSopra READ hasLineaSopra NOTIFY statoCambiato)
    Q_PROPERTY(QColor coloreChiaro READ getColoreChiaro NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreScuro READ getColoreScuro CONSTANT)
    // The fill of a pressed or selected row.
    Q_PROPERTY(QColor coloreSelezione READ getColoreSelezione NOTIFY coloriCambiati)

public:
    static constexpr double OPACITA_CHIARA = 0.5;
    static constexpr double OPACITA_SCURA = 0.3;

    explicit IconItemRendererOrvan(QObject *parent = nullptr);

    [[nodiscard]] bool isSelezionato() const { return m_selezionato; }
    [[nodiscard]] bool isPremuto() const { return m_premuto; }
    [[nodiscard]] bool isPrimaRiga() const { return m_primaRiga; }
    void setSelezionato(bool valore);
    void setPremuto(bool valore);
    void setPrimaRiga(bool valore);

    [[nodiscard]] bool hasLineaAlta() const { return !m_selezionato && !m_premuto; }
    [[nodiscard]] bool hasLineaSopra() const { return m_primaRiga; }
    [[nodiscard]] static QColor getColoreChiaro();
    [[nodiscard]] static QColor getColoreScuro();
    [[nodiscard]] static QColor getColoreSelezione();

    struct Linea
    {
        int y;
        QColor colore;
    };
    // The lines to draw for a row of height h, top to bottom.
    [[nodiscard]] QList<Linea> linee(int altezza) const;

signals:
    void statoCambiato();
    void coloriCambiati();

private:
    void imposta(bool &campo, bool valore);

    bool m_selezionato = false;
    bool m_premuto = false;
    bool m_primaRiga = false;
};
