// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/AggiornamentoGenerico.h"

// The product's schema upgrades: 140222, 140405 and 140406.
class AggiornamentoOrvan : public AggiornamentoGenerico
{
public:
    static constexpr int ULTIMA_VERSIONE = 140406;

    // Installs the product's runner when none of its kind is installed yet.
    static AggiornamentoGenerico &getInstance();

    [[nodiscard]] int getUltimaVersione() const override { return ULTIMA_VERSIONE; }

protected:
    void setAggiornamenti(int versioneDB) override;
};
