// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// The grid of a menu screen: the column count (2, or 3 on a tablet) and the
// side of a square cell (the shorter screen side over that count, the
// fraction dropped), each computed on first use and kept for the screen's life.
class GrigliaMenu
{
public:
    [[nodiscard]] int getColumns();
    [[nodiscard]] int getSize();

private:
    int m_columns = 0;
    int m_size = 0;
};
