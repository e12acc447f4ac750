// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "properties/ColorPickerPopUp.h"
#include "views/common/CalloutModal.h"
#include "views/common/Schermata.h"

#include <QColor>
#include <QStringList>

// The theme screen: a foreground and a background colour, each picked in a
// drop-down panel and stored at once; and, when the image part is in use,
// a background image chosen among six thumbnails.
class TemiView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(ColorPickerPopUp *pickerForeground READ getPickerForeground CONSTANT)
    Q_PROPERTY(ColorPickerPopUp *pickerBackground READ getPickerBackground CONSTANT)
    Q_PROPERTY(CalloutModal *pannelloForeground READ getPannelloForeground CONSTANT)
    Q_PROPERTY(CalloutModal *pannelloBackground READ getPannelloBackground CONSTANT)
    // The two preview squares: the current theme colours until a pick.
    Q_PROPERTY(QColor coloreForeground READ getColoreForeground NOTIFY anteprimaCambiata)
    Q_PROPERTY(QColor coloreBackground READ getColoreBackground NOTIFY anteprimaCambiata)
    // Whether the image part is shown at all ("USA_BACKGROUND_IMAGE").
    Q_PROPERTY(bool usaImmagine READ isUsaImmagine NOTIFY immagineCambiata)
    // The preview image's path below the assets ("assets/…"); empty when none.
    Q_PROPERTY(QString immagineSfondo READ getImmagineSfondo NOTIFY immagineCambiata)
    Q_PROPERTY(int latoMiniatura READ getLatoMiniatura NOTIFY immagineCambiata)
    // The six thumbnails' paths, first row (gruppo1) 0-2, second (gruppo2) 3-5.
    Q_PROPERTY(QStringList miniature READ getMiniature NOTIFY immagineCambiata)

public:
    static inline const QString percorsoImmagine = QStringLiteral("assets/background");
    static inline const QString suffisso = QStringLiteral(".jpg");
    static constexpr int NUMERO_MINIATURE = 6;

    explicit TemiView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] ColorPickerPopUp *getPickerForeground() const { return m_pickerForeground; }
    [[nodiscard]] ColorPickerPopUp *getPickerBackground() const { return m_pickerBackground; }
    [[nodiscard]] CalloutModal *getPannelloForeground() const { return m_pannelloForeground; }
    [[nodiscard]] CalloutModal *getPannelloBackground() const { return m_pannelloBackground; }
    [[nodiscard]] QColor getColoreForeground() const;
    [[nodiscard]] QColor getColoreBackground() const;
    [[nodiscard]] quint32 getAnteprimaForeground() const { return m_anteprimaForeground; }
    [[nodiscard]] quint32 getAnteprimaBackground() const { return m_anteprimaBackground; }
    [[nodiscard]] bool isUsaImmagine() const { return m_usaImmagine; }
    [[nodiscard]] QString getImmagineSfondo() const { return m_immagineSfondo; }
    [[nodiscard]] int getLatoMiniatura() const { return m_latoMiniatura; }
    [[nodiscard]] QStringList getMiniature() const { return m_miniature; }

    // Touches, at a point relative to the picker's top-left corner.
    Q_INVOKABLE void toccoForeground(double x, double y);
    Q_INVOKABLE void toccoBackground(double x, double y);
    // A touch on the thumbnail at this index (0 to 5); any other is ignored.
    Q_INVOKABLE void toccoMiniatura(int indice);

signals:
    void anteprimaCambiata();
    void immagineCambiata();

private:
    ColorPickerPopUp *m_pickerForeground;
    ColorPickerPopUp *m_pickerBackground;
    CalloutModal *m_pannelloForeground;
    CalloutModal *m_pannelloBackground;
    quint32 m_anteprimaForeground;
    quint32 m_anteprimaBackground;
    bool m_usaImmagine = false;
    QString m_immagineSfondo;
    int m_latoMiniatura = 0;
    QStringList m_miniature;
};
