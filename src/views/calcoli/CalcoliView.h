// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/SchermataMenu.h"

#include <QString>

// The calculators menu: the court filing fee and the 2014 fee tariff.
class CalcoliView : public SchermataMenu
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP

public:
    static inline const QString TITOLO = QStringLiteral("Calcoli");

    explicit CalcoliView(QObject *parent = nullptr);

    // btnCu and btnTariffe.
    Q_INVOKABLE void apriContributoUnificato();
    Q_INVOKABLE void apriTariffe();

};
