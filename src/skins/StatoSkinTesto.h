// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QColor>
#include <QObject>

// The looks of the text input and of the three text areas. Colours are read
// anew at every redraw of the background (ridisegna) and at every theme
// change notice.
class StatoSkinTesto : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tipo tipo READ getTipo WRITE setTipo NOTIFY coloriCambiati)
    // The control's content background colour setting; invalid while it has none.
    Q_PROPERTY(QColor coloreContenuto READ getColoreContenuto WRITE setColoreContenuto NOTIFY coloriCambiati)
    // Whether the user can change the text here: a field that cannot be
    // edited reads as a value, not as an input.
    Q_PROPERTY(bool modificabile READ isModificabile WRITE setModificabile NOTIFY coloriCambiati)

    Q_PROPERTY(QColor coloreRiempimento READ getColoreRiempimento NOTIFY coloriCambiati)
    Q_PROPERTY(bool riempimentoVisibile READ isRiempimentoVisibile NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreContorno READ getColoreContorno NOTIFY coloriCambiati)
    Q_PROPERTY(bool contornoVisibile READ isContornoVisibile NOTIFY coloriCambiati)
    Q_PROPERTY(int larghezzaContorno READ getLarghezzaContorno CONSTANT)
    // Invalid: the control keeps its own text colour.
    Q_PROPERTY(QColor coloreTesto READ getColoreTesto NOTIFY coloriCambiati)
    Q_PROPERTY(QColor coloreTestoLeggibile READ getColoreTestoLeggibile NOTIFY coloriCambiati)
    Q_PROPERTY(QColor colorePlaceholder READ getColorePlaceholder NOTIFY coloriCambiati)
    // The input's own frame: a light line around an input, none around a value.
    Q_PROPERTY(QColor coloreCornice READ getColoreCornice NOTIFY coloriCambiati)
    Q_PROPERTY(bool testoProprio READ isTestoProprio NOTIFY coloriCambiati)
    Q_PROPERTY(bool testoCentrato READ isTestoCentrato NOTIFY coloriCambiati)
    Q_PROPERTY(int rientro READ getRientro NOTIFY coloriCambiati)
    Q_PROPERTY(int raggio READ getRaggio CONSTANT)
    Q_PROPERTY(int raggioCornice READ getRaggioCornice CONSTANT)

public:
    enum Tipo { TextInput, TextArea, TextAreaLight, TextAreaBlack };
    Q_ENUM(Tipo)

    static constexpr quint32 GRIGIO_AREA = 0xE8E8E8;

    explicit StatoSkinTesto(QObject *parent = nullptr);

    // What a field keeps of a user edit: a limit that cut a character in two
    // left its first half, which is no character.
    [[nodiscard]] Q_INVOKABLE static QString caratteriInteri(const QString &testo);

    [[nodiscard]] Tipo getTipo() const { return m_tipo; }
    void setTipo(Tipo tipo);
    [[nodiscard]] QColor getColoreContenuto() const { return m_coloreContenuto; }
    void setColoreContenuto(const QColor &colore);
    [[nodiscard]] bool isModificabile() const { return m_modificabile; }
    void setModificabile(bool modificabile);

    [[nodiscard]] QColor getColoreRiempimento() const;
    [[nodiscard]] bool isRiempimentoVisibile() const { return m_tipo != TextAreaLight; }
    [[nodiscard]] QColor getColoreContorno() const;
    [[nodiscard]] bool isContornoVisibile() const { return m_tipo == TextArea || m_tipo == TextAreaBlack; }
    [[nodiscard]] static int getLarghezzaContorno() { return 2; }
    [[nodiscard]] QColor getColoreTesto() const;
    [[nodiscard]] bool isTestoProprio() const { return !getColoreTesto().isValid(); }
    [[nodiscard]] bool isTestoCentrato() const { return m_tipo == TextAreaBlack; }
    // A text colour that reads on the inner fill; invalid over no fill.
    [[nodiscard]] QColor getColoreTestoLeggibile() const;
    // The text's colour faded as far as it still reads on the fill.
    [[nodiscard]] QColor getColorePlaceholder() const;
    [[nodiscard]] QColor getColoreCornice() const;
    // A transparent colour counts as no setting.
    [[nodiscard]] bool haColoreContenuto() const { return m_coloreContenuto.isValid() && m_coloreContenuto.alpha() > 0; }
    // The inner shape's inset from each edge: 1 for the input, 3 for the areas.
    [[nodiscard]] int getRientro() const { return m_tipo == TextInput ? 1 : 3; }
    [[nodiscard]] static int getRaggio() { return 2; }
    // The input's own frame around the inner fill.
    [[nodiscard]] static int getRaggioCornice() { return 3; }

    // A redraw of the background: colours are read again.
    Q_INVOKABLE void ridisegna();

signals:
    void coloriCambiati();

private:
    Tipo m_tipo = TextInput;
    QColor m_coloreContenuto;
    bool m_modificabile = true;
};
