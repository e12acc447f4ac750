// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

// The maker's contact screen: telephone, mail and web site, each handed to
// the system's dialler, mail program or browser; and the diagnostic hook.
class OrvanInfoView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString telefono READ getTelefono CONSTANT)
    Q_PROPERTY(QString mail READ getMail CONSTANT)
    Q_PROPERTY(QString sito READ getSito CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Velmora");

    explicit OrvanInfoView(QObject *parent = nullptr);

    [[nodiscard]] static QString getTelefono();
    [[nodiscard]] static QString getMail();
    [[nodiscard]] static QString getSito();

    Q_INVOKABLE void chiama();
    Q_INVOKABLE void scriviEmail();
    Q_INVOKABLE void apriSito();
    // Runs the diagnostic hook; it shows nothing, and neither does its failure.
    Q_INVOKABLE void diagnostica();
};
