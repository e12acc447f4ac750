// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/DBObjectSelector.h"

#include <memory>

template<class T>
class Singleton;

class Soggetto;

// The selector of the contact records: opened in the contact screen; picked for a case file's parties.
class ContattoSelector : public DBObjectSelector
{
    Q_OBJECT

public:
    static ContattoSelector &getInstance();
    static void resetPerTest();

    // The picked record when it is a Soggetto, else none.
    [[nodiscard]] std::shared_ptr<Soggetto> getContatto() const;

    // Set while the contact screen open was opened from a case file's
    // parties panel (that screen then offers no delete). Class-wide.
    static void setApertoDaPratica(bool aperto);
    [[nodiscard]] static bool isApertoDaPratica();

    // Also clears the opened-from-a-case-file flag.
    void resetOggettoDaAprire() override;

private:
    ContattoSelector() = default;
    friend class Singleton<ContattoSelector>;
};
