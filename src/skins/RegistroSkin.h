// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

// Makes the skins, the pop-ups, the drop-down panels and the list building
// blocks known to QML under "Orvan". The C++ state of a QML component whose
// name the component itself bears is registered with the suffix "Logica".
void registraTipiInterfaccia();
