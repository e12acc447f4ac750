// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "properties/ColorPickerPopUp.h"
#include "views/common/CalloutModal.h"
#include "views/common/Schermata.h"

#include <QColor>

// The agenda settings: how the agenda opens and what its event lines show.
// The preferences are the state: every control writes its preference the
// moment it is touched, so there is nothing to save on leaving.
class ImpostazioniAgendaView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // The pair month view / event list ("Visualizza vista mensile").
    Q_PROPERTY(bool vistaMensile READ isVistaMensile NOTIFY cambiata)
    Q_PROPERTY(bool udienzeSeparate READ isUdienzeSeparate WRITE setUdienzeSeparate NOTIFY cambiata)
    Q_PROPERTY(bool oraInizio READ isOraInizio WRITE setOraInizio NOTIFY cambiata)
    Q_PROPERTY(bool oraFine READ isOraFine WRITE setOraFine NOTIFY cambiata)
    Q_PROPERTY(bool tipoEvento READ isTipoEvento WRITE setTipoEvento NOTIFY cambiata)
    Q_PROPERTY(bool luogo READ isLuogo WRITE setLuogo NOTIFY cambiata)
    // The preview square of the hearing colour: the stored one until a pick.
    Q_PROPERTY(QColor coloreUdienze READ getColoreUdienze NOTIFY cambiata)
    Q_PROPERTY(ColorPickerPopUp *colorPicker READ getColorPicker CONSTANT)
    Q_PROPERTY(CalloutModal *pannelloColore READ getPannelloColore CONSTANT)
    Q_PROPERTY(int spaziatura READ getSpaziatura CONSTANT)

public:
    static constexpr int PADDING = 3;

    explicit ImpostazioniAgendaView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] bool isVistaMensile() const { return m_vistaMensile; }
    [[nodiscard]] bool isUdienzeSeparate() const { return m_udienzeSeparate; }
    [[nodiscard]] bool isOraInizio() const { return m_oraInizio; }
    [[nodiscard]] bool isOraFine() const { return m_oraFine; }
    [[nodiscard]] bool isTipoEvento() const { return m_tipoEvento; }
    [[nodiscard]] bool isLuogo() const { return m_luogo; }
    [[nodiscard]] quint32 getAnteprimaUdienze() const { return m_anteprimaUdienze; }
    [[nodiscard]] QColor getColoreUdienze() const;
    [[nodiscard]] ColorPickerPopUp *getColorPicker() const { return m_colorPicker; }
    [[nodiscard]] CalloutModal *getPannelloColore() const { return m_pannelloColore; }
    [[nodiscard]] static int getSpaziatura() { return PADDING; }

    // The check boxes: each stores its new state at once.
    void setUdienzeSeparate(bool valore);
    void setOraInizio(bool valore);
    void setOraFine(bool valore);
    void setTipoEvento(bool valore);
    void setLuogo(bool valore);

    // The two view choices; touching the chosen one stores it again.
    Q_INVOKABLE void toccoVistaMensile();
    Q_INVOKABLE void toccoVistaElenco();
    // A touch of the hearing-colour picker, relative to its top-left corner.
    Q_INVOKABLE void toccoColorPicker(double x, double y);

    // The action bar's home button returns to the home menu.
    Q_INVOKABLE void home();

signals:
    void cambiata();

private:
    void scegliVista(bool mensile, const QString &pagina);
    void scrivi(bool &campo, const QString &chiave, bool valore);

    ColorPickerPopUp *m_colorPicker;
    CalloutModal *m_pannelloColore;
    bool m_vistaMensile = true;
    bool m_udienzeSeparate = true;
    bool m_oraInizio = true;
    bool m_oraFine = true;
    bool m_tipoEvento = true;
    bool m_luogo = true;
    quint32 m_anteprimaUdienze;
};
