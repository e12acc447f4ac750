// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QColor>
#include <QObject>
#include <QString>

// The state of one button skin: which shapes show, their opacities, the
// gradient stops, the corner radii and the colours, for the seven button
// skins, the bar-button skin and the button-bar skin. The QML skins only
// bind to it. Over looks exactly like up, so there is no over state here.
class StatoSkinBottone : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tipo tipo READ getTipo WRITE setTipo NOTIFY tipoCambiato)
    Q_PROPERTY(bool premuto READ isPremuto WRITE setPremuto NOTIFY statoCambiato)
    Q_PROPERTY(bool abilitato READ isAbilitato WRITE setAbilitato NOTIFY statoCambiato)
    Q_PROPERTY(bool selezionato READ isSelezionato WRITE setSelezionato NOTIFY statoCambiato)
    // The control's corner-radius setting; negative while it has none.
    Q_PROPERTY(int raggioImpostato READ getRaggioImpostato WRITE setRaggioImpostato NOTIFY raggioImpostatoCambiato)
    // The control's tint colour setting; an invalid or transparent colour means none.
    Q_PROPERTY(QColor tinta READ getTinta WRITE setTinta NOTIFY coloriCambiati)

    Q_PROPERTY(QString stato READ getStato NOTIFY statoCambiato)
    Q_PROPERTY(double opacita READ getOpacita NOTIFY statoCambiato)
    Q_PROPERTY(double opacitaFill READ getOpacitaFill NOTIFY statoCambiato)
    Q_PROPERTY(bool highlightStrokeVisibile READ isHighlightStrokeVisibile NOTIFY statoCambiato)
    Q_PROPERTY(bool premutoVisibile READ isPremutoVisibile NOTIFY statoCambiato)
    Q_PROPERTY(bool marcaVisibile READ isMarcaVisibile NOTIFY statoCambiato)
    Q_PROPERTY(QColor stop1 READ getStop1 NOTIFY statoCambiato)
    Q_PROPERTY(QColor stop2 READ getStop2 NOTIFY statoCambiato)
    Q_PROPERTY(int raggio READ getRaggio NOTIFY raggioCambiato)
    Q_PROPERTY(int raggioContorni READ getRaggioContorni NOTIFY raggioCambiato)
    Q_PROPERTY(int raggioPremuto READ getRaggioPremuto NOTIFY tipoCambiato)

    Q_PROPERTY(QColor coloreShadow READ getColoreShadow NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreFill READ getColoreFill NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreLowlight READ getColoreLowlight NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreFillDown READ getColoreFillDown NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreHighlightStroke READ getColoreHighlightStroke NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreDownStroke1 READ getColoreDownStroke1 NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreDownStroke2 READ getColoreDownStroke2 NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreMarca READ getColoreMarca NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreBordo READ getColoreBordo NOTIFY coloriCambiati)
    // The label's colour: the thin skin's own, otherwise the label colour or
    // black, whichever reads on the fill under the label.
    Q_PROPERTY(QColor coloreTesto READ getColoreTesto NOTIFY coloriCambiati)
    // The thin skin's label colour, read once when the skin is made.
    Q_PROPERTY(QColor coloreLabel READ getColoreLabel CONSTANT)
    Q_PROPERTY(int larghezzaContorno READ getLarghezzaContorno NOTIFY tipoCambiato)
    Q_PROPERTY(int latoMinimo READ getLatoMinimo CONSTANT)

public:
    enum Tipo { Round, Fill, FillLittle, Orvan, Flat, Thin, BarButton, Bar };
    Q_ENUM(Tipo)

    static constexpr int LATO_MINIMO = 21;
    static constexpr int RAGGIO_INIZIALE = 2;
    static constexpr int RAGGIO_THIN = 1;
    static constexpr double OPACITA_DISABILITATO = 0.5;

    explicit StatoSkinBottone(QObject *parent = nullptr);

    [[nodiscard]] Tipo getTipo() const { return m_tipo; }
    void setTipo(Tipo tipo);
    [[nodiscard]] bool isPremuto() const { return m_premuto; }
    void setPremuto(bool premuto);
    [[nodiscard]] bool isAbilitato() const { return m_abilitato; }
    void setAbilitato(bool abilitato);
    [[nodiscard]] bool isSelezionato() const { return m_selezionato; }
    void setSelezionato(bool selezionato);
    [[nodiscard]] int getRaggioImpostato() const { return m_raggioImpostato; }
    void setRaggioImpostato(int raggio);
    [[nodiscard]] QColor getTinta() const { return m_tinta; }
    void setTinta(const QColor &tinta);

    [[nodiscard]] bool isStratificato() const { return m_tipo == Orvan || m_tipo == Flat || m_tipo == Thin; }
    // "up", "down", "disabled", and for bar buttons the same with "AndSelected".
    [[nodiscard]] QString getStato() const;
    [[nodiscard]] double getOpacita() const;
    [[nodiscard]] double getOpacitaFill() const;
    [[nodiscard]] bool isHighlightStrokeVisibile() const;
    [[nodiscard]] bool isPremutoVisibile() const;
    [[nodiscard]] bool isMarcaVisibile() const;
    [[nodiscard]] QColor getStop1() const;
    [[nodiscard]] QColor getStop2() const;
    [[nodiscard]] int getRaggio() const;
    [[nodiscard]] int getRaggioContorni() const;
    [[nodiscard]] int getRaggioPremuto() const;

    [[nodiscard]] QColor getColoreShadow() const;
    [[nodiscard]] QColor getColoreFill() const;
    [[nodiscard]] QColor getColoreLowlight() const;
    [[nodiscard]] QColor getColoreFillDown() const;
    [[nodiscard]] QColor getColoreHighlightStroke() const;
    [[nodiscard]] QColor getColoreDownStroke1() const;
    [[nodiscard]] QColor getColoreDownStroke2() const;
    [[nodiscard]] QColor getColoreMarca() const;
    [[nodiscard]] QColor getColoreBordo() const;
    [[nodiscard]] QColor getColoreLabel() const { return m_coloreLabel; }
    [[nodiscard]] QColor getColoreTesto() const;
    [[nodiscard]] int getLarghezzaContorno() const;
    [[nodiscard]] static int getLatoMinimo() { return LATO_MINIMO; }

    // A layout pass: a changed corner-radius setting takes effect here.
    Q_INVOKABLE void aggiornaLayout();
    // The same at the next turn of the event loop, once however often asked.
    Q_INVOKABLE void aggiornaLayoutDopo();

    // The tint: the tint colour's hue and saturation at the colour's own lightness, alpha kept.
    [[nodiscard]] static QColor tingi(const QColor &colore, const QColor &tinta);

signals:
    void tipoCambiato();
    void statoCambiato();
    void raggioImpostatoCambiato();
    void raggioCambiato();
    void coloriCambiati();

private:
    [[nodiscard]] QColor tinto(const QColor &colore) const;

    Tipo m_tipo = Orvan;
    bool m_layoutInAttesa = false;
    bool m_premuto = false;
    bool m_abilitato = true;
    bool m_selezionato = false;
    int m_raggioImpostato = -1;
    int m_raggioApplicato = RAGGIO_INIZIALE;
    QColor m_tinta;
    QColor m_coloreLabel;
};
