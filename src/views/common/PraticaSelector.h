// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/DBObjectSelector.h"

#include <memory>

template<class T>
class Singleton;

class Pratica;

// The selector of the case file records: opened in the case-file screen; picked for an event.
class PraticaSelector : public DBObjectSelector
{
    Q_OBJECT

public:
    static PraticaSelector &getInstance();
    static void resetPerTest();

    // The picked record when it is a Pratica, else none.
    [[nodiscard]] std::shared_ptr<Pratica> getPratica() const;

private:
    PraticaSelector() = default;
    friend class Singleton<PraticaSelector>;
};
