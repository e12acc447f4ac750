// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>
#include <QUrl>

// A picture given in one variant per screen-density class, with its own
// fallback for densities outside 160 to 320: above, the 320 dpi variant;
// below, the 160 dpi one.
class OrvanMultiBitmap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source120dpi MEMBER m_120 NOTIFY cambiato)
    Q_PROPERTY(QUrl source160dpi MEMBER m_160 NOTIFY cambiato)
    Q_PROPERTY(QUrl source240dpi MEMBER m_240 NOTIFY cambiato)
    Q_PROPERTY(QUrl source320dpi MEMBER m_320 NOTIFY cambiato)
    Q_PROPERTY(QUrl source480dpi MEMBER m_480 NOTIFY cambiato)
    Q_PROPERTY(QUrl source640dpi MEMBER m_640 NOTIFY cambiato)
    // The picture for the density the device reports now.
    Q_PROPERTY(QUrl sorgente READ getSorgente NOTIFY cambiato)

public:
    explicit OrvanMultiBitmap(QObject *parent = nullptr);

    void setVariante(int classe, const QUrl &sorgente);
    [[nodiscard]] QUrl getVariante(int classe) const;

    // The picture at the given density, or an empty address for none.
    [[nodiscard]] Q_INVOKABLE QUrl getSource(double dpi) const;
    // What the multi-density source alone gives: the variant of the
    // density's class; inside 160 to 320 a missing one falls back on the
    // nearest given variant of that range, higher first.
    [[nodiscard]] QUrl sceltaPiattaforma(double dpi) const;
    [[nodiscard]] QUrl getSorgente() const;

signals:
    void cambiato();

private:
    QUrl *slot(int classe);
    QUrl m_120, m_160, m_240, m_320, m_480, m_640;
};
