// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

class Navigatore;

// The theme screen, the agenda settings, the maker's information screens and
// the demo-request form, by name, with their classes and QML files.
void registraSchermateTemiInfo(Navigatore &navigatore);
// Their QML types, and the colour pickers'.
void registraTipiSchermateTemiInfo();
