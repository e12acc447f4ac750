// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/OperazioniPianificate.h"

// The product's start-up hooks.
class OperazioniPianificateOrvan : public OperazioniPianificate
{
public:
    // Installs the product hooks in place of a plain instance made earlier.
    static OperazioniPianificate &getInstance();

    void avvioApplicazione() override;
    void dopoAperturaDatabase() override;
    void setPreferenzeBloccate() override;
    [[nodiscard]] QString getStatisticheServer() const override;
    [[nodiscard]] int getStatisticheSiteId() const override { return 4; }
    [[nodiscard]] QString getStatisticheAppId() const override;

private:
    static void copiaDatata();
};
