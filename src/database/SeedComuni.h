// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "listeners/ProgressListener.h"
#include "timer/ProcessoTimer.h"

// What the database open needs of the municipality seed: a timer-driven task
// that reports to a listener, started with setComuniBundleAsync (which reports
// its start text, arms a 50 ms one-shot timer and returns at once). The seed
// ends with exactly one completato().
class SeedComuni : public ProcessoTimer
{
    Q_OBJECT

public:
    using ProcessoTimer::ProcessoTimer;

    virtual void setListener(ProgressListener *listener) = 0;
    virtual void setComuniBundleAsync() = 0;
};
