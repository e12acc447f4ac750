// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

class Navigatore;

// Every screen of the app, by name, with its class and its QML file.
void registraSchermate(Navigatore &navigatore);
// The screen classes' QML types.
void registraTipiSchermate();
