// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/DBObjectSelector.h"

#include <memory>

template<class T>
class Singleton;

class Appuntamento;

// The selector of the event records: opened in the event screen; picked for a case file's events.
class AppuntamentoSelector : public DBObjectSelector
{
    Q_OBJECT

public:
    static AppuntamentoSelector &getInstance();
    static void resetPerTest();

    // The picked record when it is a Appuntamento, else none.
    [[nodiscard]] std::shared_ptr<Appuntamento> getAppuntamento() const;

private:
    AppuntamentoSelector() = default;
    friend class Singleton<AppuntamentoSelector>;
};
