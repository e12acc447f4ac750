// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>

template<class T>
class Singleton;

// The one app-wide flag, set while a drop-down panel is open. Editors and the
// case-file screens read it to ignore their exit while a panel is over them.
// Not a count: closing any panel clears it. Static class; its one instance
// only carries the change notice for QML.
class CalloutControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_SINGLETON_QML(CalloutControl)
    Q_PROPERTY(bool calloutAperto READ isCalloutAperto NOTIFY calloutApertoCambiato)

public:
    static CalloutControl &getInstance();

    [[nodiscard]] static bool isCalloutAperto();
    // Only CalloutModal calls it.
    static void setCalloutAperto(bool aperto);

    static void resetPerTest();

signals:
    void calloutApertoCambiato();

private:
    CalloutControl() = default;
    friend class Singleton<CalloutControl>;
};
