// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

// The looks of the pop-up frame, the list and the month grid container:
// whether the background shows and how, the border and its inset, the
// bound row colours and the states.
class StatoSkinContenitore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tipo tipo READ getTipo WRITE setTipo NOTIFY cambiato)
    Q_PROPERTY(bool abilitato READ isAbilitato WRITE setAbilitato NOTIFY cambiato)
    // The pop-up's open or closed state.
    Q_PROPERTY(bool aperto READ isAperto WRITE setAperto NOTIFY cambiato)
    // The container's background colour setting; invalid or transparent while it has none.
    Q_PROPERTY(QColor coloreSfondo READ getColoreSfondo WRITE setColoreSfondo NOTIFY cambiato)
    Q_PROPERTY(double opacitaSfondo READ getOpacitaSfondo WRITE setOpacitaSfondo NOTIFY cambiato)
    Q_PROPERTY(bool bordoVisibile READ isBordoVisibile WRITE setBordoVisibile NOTIFY cambiato)
    Q_PROPERTY(QColor coloreBordo READ getColoreBordo WRITE setColoreBordo NOTIFY cambiato)
    Q_PROPERTY(double opacitaBordo READ getOpacitaBordo WRITE setOpacitaBordo NOTIFY cambiato)
    Q_PROPERTY(QColor coloreContenuto READ getColoreContenuto WRITE setColoreContenuto NOTIFY cambiato)
    Q_PROPERTY(double opacitaContenuto READ getOpacitaContenuto WRITE setOpacitaContenuto NOTIFY cambiato)

    // The list's tint colour setting: it reaches only the drop indicator.
    Q_PROPERTY(QColor tinta READ getTinta WRITE setTinta NOTIFY cambiato)

    Q_PROPERTY(QString stato READ getStato NOTIFY cambiato)
    Q_PROPERTY(double opacita READ getOpacita NOTIFY cambiato)
    Q_PROPERTY(bool corniceVisibile READ isCorniceVisibile NOTIFY cambiato)
    Q_PROPERTY(bool sfondoVisibile READ isSfondoVisibile NOTIFY cambiato)
    Q_PROPERTY(QColor coloreSfondoEffettivo READ getColoreSfondoEffettivo NOTIFY cambiato)
    Q_PROPERTY(double opacitaSfondoEffettiva READ getOpacitaSfondoEffettiva NOTIFY cambiato)
    Q_PROPERTY(int rientro READ getRientro NOTIFY cambiato)
    Q_PROPERTY(QColor coloreContorno READ getColoreContorno NOTIFY cambiato)
    Q_PROPERTY(QList<QColor> coloriAlternati READ getColoriAlternati NOTIFY cambiato)
    Q_PROPERTY(QColor coloreIndicatore READ getColoreIndicatore NOTIFY cambiato)
    Q_PROPERTY(int larghezzaMinima READ getLarghezzaMinima NOTIFY cambiato)
    Q_PROPERTY(int latoIndicatore READ getLatoIndicatore CONSTANT)

public:
    enum Tipo { PopUp, Lista, Mese };
    Q_ENUM(Tipo)

    static constexpr int LARGHEZZA_MINIMA_LISTA = 112;
    static constexpr int LATO_INDICATORE = 3;
    static constexpr int DURATA_DISSOLVENZA = 150;

    explicit StatoSkinContenitore(QObject *parent = nullptr);

    [[nodiscard]] Tipo getTipo() const { return m_tipo; }
    void setTipo(Tipo t);
    [[nodiscard]] bool isAbilitato() const { return m_abilitato; }
    void setAbilitato(bool v);
    [[nodiscard]] bool isAperto() const { return m_aperto; }
    void setAperto(bool v);
    [[nodiscard]] QColor getColoreSfondo() const { return m_coloreSfondo; }
    void setColoreSfondo(const QColor &c);
    [[nodiscard]] double getOpacitaSfondo() const { return m_opacitaSfondo; }
    void setOpacitaSfondo(double v);
    [[nodiscard]] bool isBordoVisibile() const { return m_bordoVisibile; }
    void setBordoVisibile(bool v);
    [[nodiscard]] QColor getColoreBordo() const { return m_coloreBordo; }
    void setColoreBordo(const QColor &c);
    [[nodiscard]] double getOpacitaBordo() const { return m_opacitaBordo; }
    void setOpacitaBordo(double v);
    [[nodiscard]] QColor getColoreContenuto() const { return m_coloreContenuto; }
    void setColoreContenuto(const QColor &c);
    [[nodiscard]] double getOpacitaContenuto() const { return m_opacitaContenuto; }
    void setOpacitaContenuto(double v);

    [[nodiscard]] QColor getTinta() const { return m_tinta; }
    void setTinta(const QColor &c) { imposta(m_tinta, c); }

    // "normal", "disabled"; the pop-up also "closed" and "disabledAndClosed".
    [[nodiscard]] QString getStato() const;
    [[nodiscard]] double getOpacita() const { return m_abilitato ? 1.0 : 0.5; }
    [[nodiscard]] bool isCorniceVisibile() const { return m_tipo != PopUp || m_aperto; }
    [[nodiscard]] bool isSfondoVisibile() const;
    [[nodiscard]] QColor getColoreSfondoEffettivo() const;
    [[nodiscard]] double getOpacitaSfondoEffettiva() const;
    // The list's inset of background and rows: 1 with the border shown.
    [[nodiscard]] int getRientro() const { return m_tipo == Lista && m_bordoVisibile ? 1 : 0; }
    [[nodiscard]] QColor getColoreContorno() const;
    // The bound row colours; the disabled list sets none.
    [[nodiscard]] QList<QColor> getColoriAlternati() const;
    [[nodiscard]] QColor getColoreIndicatore() const;
    [[nodiscard]] int getLarghezzaMinima() const { return m_tipo == Lista ? LARGHEZZA_MINIMA_LISTA : 0; }
    [[nodiscard]] static int getLatoIndicatore() { return LATO_INDICATORE; }

signals:
    void cambiato();

private:
    template<typename T>
    void imposta(T &campo, const T &valore)
    {
        if (campo == valore)
            return;
        campo = valore;
        emit cambiato();
    }

    Tipo m_tipo = PopUp;
    bool m_abilitato = true;
    bool m_aperto = true;
    QColor m_coloreSfondo;
    double m_opacitaSfondo = 1;
    bool m_bordoVisibile = false;
    QColor m_coloreBordo = QColor(0x69, 0x69, 0x69);
    double m_opacitaBordo = 1;
    QColor m_coloreContenuto;
    double m_opacitaContenuto = 1;
    QColor m_tinta;
};
