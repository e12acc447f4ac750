// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <memory>

// Runs the pending schema upgrades of the database.
class AggiornamentoGenerico
{
public:
    virtual ~AggiornamentoGenerico() = default;

    static AggiornamentoGenerico &getInstance();
    static void setInstance(std::unique_ptr<AggiornamentoGenerico> runner);
    static bool isInstallato();
    static void resetPerTest();

    virtual void applicaAggiornamenti() {}
    [[nodiscard]] bool isRichiestaGUI() const { return m_richiestaGUI; }

protected:
    bool m_richiestaGUI = false;
};
