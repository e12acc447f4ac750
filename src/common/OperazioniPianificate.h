// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <memory>

// The lifecycle hooks: a replaceable singleton through which the product
// plugs its own pieces into the generic machinery. The base knows only the
// core; the product's hooks (the frame) drive the database and the screens.
class OperazioniPianificate
{
public:
    virtual ~OperazioniPianificate() = default;

    static OperazioniPianificate &getInstance();
    static void setInstance(std::unique_ptr<OperazioniPianificate> hooks);
    static void resetPerTest();

    virtual void avvioApplicazione();
    virtual void primaDiLogin() {}
    virtual void dopoLogin() {}
    virtual void dopoAperturaDatabase() {}
    virtual void setPreferenzeBloccate() {}
    virtual void setPreferenzePrimoAvvio();
    [[nodiscard]] virtual QString getStatisticheServer() const { return QString(); }
    [[nodiscard]] virtual int getStatisticheSiteId() const { return 1; }
    [[nodiscard]] virtual QString getStatisticheAppId() const { return QString(); }

protected:
    static inline const QString PREFERENZE_INIZIALIZZATE = QStringLiteral("PREFERENZE_INIZIALIZZATE");
};
