// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

// The navigator's transition codes as plain numbers, for the layers below the
// frame that name one: they hold the values of Navigatore::Transizione (the
// frame checks that they agree).
namespace Transizioni {
constexpr int PREDEFINITA = 0;
constexpr int NESSUNA = 1;
constexpr int SLIDE_PUSH = 2;
constexpr int SLIDE_POP = 3;
constexpr int DISSOLVENZA = 4;
} // namespace Transizioni
