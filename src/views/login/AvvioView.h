// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/Schermata.h"

// The first screen while the login screen is not part of the app yet:
// the app's name and version.
class AvvioView : public Schermata
{
    Q_OBJECT
    Q_PROPERTY(QString versione READ getVersione CONSTANT)

public:
    explicit AvvioView(QObject *parent = nullptr);
    [[nodiscard]] QString getVersione() const;
};
