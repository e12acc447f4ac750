// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/DBObjectSelector.h"

#include <memory>

template<class T>
class Singleton;

class Nota;

// The selector of the note records: opened in the note screen.
class NotaSelector : public DBObjectSelector
{
    Q_OBJECT

public:
    static NotaSelector &getInstance();
    static void resetPerTest();

    // The picked record when it is a Nota, else none.
    [[nodiscard]] std::shared_ptr<Nota> getNota() const;

private:
    NotaSelector() = default;
    friend class Singleton<NotaSelector>;
};
