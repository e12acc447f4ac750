// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>

// How a screen change is animated. Predefinita leaves it to the navigator
// (its push or pop default).
namespace Transizione {
Q_NAMESPACE
QML_ELEMENT
enum Tipo { Predefinita = 0, Nessuna, SlidePush, SlidePop, Dissolvenza };
Q_ENUM_NS(Tipo)
} // namespace Transizione
