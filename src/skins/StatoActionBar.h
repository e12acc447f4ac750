// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QColor>
#include <QObject>

// The action bar's look: one fill in the theme foreground over the whole
// bar. Every drawing of it also stores the height left below the bar.
class StatoActionBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor coloreSfondo READ getColoreSfondo NOTIFY ridisegnato)

public:
    explicit StatoActionBar(QObject *parent = nullptr);

    [[nodiscard]] static QColor getColoreSfondo();
    // A drawing of the bar at the given height: stores the shorter screen
    // side minus the bar's height through Properties.
    Q_INVOKABLE void disegna(int altezzaBarra);

signals:
    void ridisegnato();
};
