// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/DBObjectSelector.h"

#include <memory>

template<class T>
class Singleton;

class Comune;

// The selector of the municipality records: opened in the municipality screen; picked as a place.
class ComuneSelector : public DBObjectSelector
{
    Q_OBJECT

public:
    static ComuneSelector &getInstance();
    static void resetPerTest();

    // The picked record when it is a Comune, else none.
    [[nodiscard]] std::shared_ptr<Comune> getComune() const;

private:
    ComuneSelector() = default;
    friend class Singleton<ComuneSelector>;
};
