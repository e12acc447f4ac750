// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// What the event rows and the event screen make of an event's category.
class HelperAppuntamento
{
public:
    HelperAppuntamento() = delete;

    // The icon base name of a category: lower case, first blank removed
    // ("Evento esterno" gives "eventoesterno").
    [[nodiscard]] static QString getNomeIcona(const QString &categoria);
};
