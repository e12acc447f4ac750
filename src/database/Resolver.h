// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/ResolverGenerico.h"

// The product's resolver: names the database file and holds the default password.
class Resolver : public ResolverGenerico
{
public:
    static inline const QString nomeDatabase = QStringLiteral("orvan.sqlite");

    [[nodiscard]] QString getNomeDatabase() const override { return nomeDatabase; }
};
