// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/AggiornamentoGenerico.h"

// The product's schema upgrades.
class AggiornamentoOrvan : public AggiornamentoGenerico
{
public:
    // Installs the product's runner when none of its kind is installed yet.
    static AggiornamentoGenerico &getInstance();
};
