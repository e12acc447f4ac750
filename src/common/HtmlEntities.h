// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// HTML named character references in the texts exchanged with the desktop
// program: decode turns them into characters, encode does the reverse.
class HtmlEntities
{
public:
    [[nodiscard]] static QString decode(const QString &testo);
    [[nodiscard]] static QString encode(const QString &testo);

    [[nodiscard]] static int numeroVoci();
};
