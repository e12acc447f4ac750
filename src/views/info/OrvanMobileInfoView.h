// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

// The app's information screen: a text and a button that writes a mail to
// the maker.
class OrvanMobileInfoView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString mail READ getMail CONSTANT)

public:
    explicit OrvanMobileInfoView(QObject *parent = nullptr);

    [[nodiscard]] static QString getMail();

    // btnEmail: the system's mail program on the maker's contact address.
    Q_INVOKABLE void scriviEmail();
};
