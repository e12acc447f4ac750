// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// A vehicle: declared only. No table is made for it and no list holds one.
class Veicolo : public DBObject
{
public:
    static QString getQueryTabella() { return QString(); }
    [[nodiscard]] int getTipoBean() const override;
};
