// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "views/common/PopUpOk.h"

#include <QList>
#include <QStringList>

// Readers of what the screens show, shared by the tests.

// Every message box opened so far, closed one by one: their texts in order.
inline QStringList svuotaPopUp()
{
    QStringList testi;
    auto &p = PopUpOk::getInstance();
    while (p.isAperto()) {
        testi << p.getTesto();
        p.chiudi();
    }
    return testi;
}

// The indexes whose flag is set.
inline QList<int> accesi(const QList<bool> &flag)
{
    QList<int> r;
    for (int i = 0; i < flag.size(); ++i)
        if (flag.at(i))
            r << i;
    return r;
}
