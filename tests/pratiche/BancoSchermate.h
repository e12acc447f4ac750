// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"

#include "Navigatore.h"

#include <QObject>
#include <memory>

namespace SupportoPratiche {
// The base of a screen test class: before each test function a clean
// environment and the bench of preparaBanco (statistics server, database,
// screens on a navigator over the home menu), after it the bench closed.
class BancoSchermate : public QObject
{
    Q_OBJECT

protected:
    template<typename T>
    T *corrente() { return qobject_cast<T *>(nav->getSchermataCorrente()); }
    // What a test class sets before the bench is built (the device, the clock).
    virtual void primaDelBanco() {}

    Ambiente ambiente;
    std::unique_ptr<Statistiche> statistiche;
    std::unique_ptr<Navigatore> nav;

private slots:
    void init()
    {
        ambiente.azzera();
        primaDelBanco();
        preparaBanco(statistiche, nav);
    }
    void cleanup() { chiudiBanco(statistiche, nav); }
};
} // namespace SupportoPratiche
