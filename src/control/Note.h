// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <memory>

class ListaDBObject;

// The notes list. Static class without state.
class Note
{
public:
    Note() = delete;

    // Every note, in the engine's storage order.
    static std::shared_ptr<ListaDBObject> getNote();
    [[nodiscard]] static QString query();
};
