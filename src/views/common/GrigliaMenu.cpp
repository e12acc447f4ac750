// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/GrigliaMenu.h"

#include "properties/Properties.h"
#include "properties/Scale.h"

int GrigliaMenu::getColumns()
{
    if (m_columns == 0)
        m_columns = Properties::isTablet() ? 3 : 2;
    return m_columns;
}

int GrigliaMenu::getSize()
{
    if (m_size == 0)
        m_size = Scale::tronca(Properties::getMinResolution() / getColumns());
    return m_size;
}
