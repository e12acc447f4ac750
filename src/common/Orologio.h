// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <functional>

// "Now" for the whole app, in milliseconds since the epoch. Tests replace it.
class Orologio
{
public:
    static qint64 adesso();
    static QDateTime adessoData() { return QDateTime::fromMSecsSinceEpoch(adesso()); }

    static void setAdesso(std::function<qint64()> fonte);
    static void fissa(qint64 ms)
    {
        setAdesso([ms] { return ms; });
    }
    static void resetPerTest() { setAdesso({}); }

    // Without TZ the C library looks at /etc/localtime again at every
    // local-time conversion (a file system call per date of every row read):
    // naming the same zone file once makes it load it a single time.
    static void preparaFusoOrario();
};
