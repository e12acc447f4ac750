// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/OperazioniPianificate.h"

class Navigatore;

// The product's start-up hooks. Here the frame also hands the lower layers
// what they call upwards without knowing it.
class OperazioniPianificateOrvan : public OperazioniPianificate
{
public:
    // Installs the product hooks in place of a plain instance made earlier.
    static OperazioniPianificate &getInstance();

    // The record classes and the calculators' rows into the record factory,
    // the OK box as the way errors reach the user, the database's failures in
    // Italian words. Run by the start-up; the tests' fixture runs it too.
    static void collegaLivelli();

    void avvioApplicazione() override;
    // Once per run: the upgrade screen, when the schema upgrade asks for it.
    void dopoAperturaGUI(Navigatore &navigatore);
    // Runs the pending schema upgrades, then drops stray change-log rows.
    void dopoAperturaDatabase() override;
    void setPreferenzeBloccate() override;
    [[nodiscard]] QString getStatisticheServer() const override;
    [[nodiscard]] int getStatisticheSiteId() const override { return 4; }
    [[nodiscard]] QString getStatisticheAppId() const override;

    [[nodiscard]] bool isEseguitoAperturaGUI() const { return m_eseguitoAperturaGUI; }

private:
    static void copiaDatata();

    bool m_eseguitoAperturaGUI = false;
};
