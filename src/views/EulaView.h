// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

#include <QString>

// The terms of use, after every login until they are accepted: accepting
// stores it and goes on to the home menu, refusing quits the app.
class EulaView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString testo READ getTesto CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Condizioni D'Uso");
    static inline const QString TESTO = QStringLiteral("");

    explicit EulaView(QObject *parent = nullptr);

    [[nodiscard]] static QString getTesto() { return TESTO; }

    Q_INVOKABLE void accetto();
    Q_INVOKABLE void nonAccetto();
};
