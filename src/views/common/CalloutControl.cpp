// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/CalloutControl.h"

#include "common/Singleton.h"

namespace {
bool &flag()
{
    static bool f = false;
    return f;
}
} // namespace

CalloutControl &CalloutControl::getInstance()
{
    return Singleton<CalloutControl>::get();
}

bool CalloutControl::isCalloutAperto()
{
    return flag();
}

void CalloutControl::setCalloutAperto(bool aperto)
{
    if (flag() == aperto)
        return;
    flag() = aperto;
    emit getInstance().calloutApertoCambiato();
}

void CalloutControl::resetPerTest()
{
    setCalloutAperto(false);
}
