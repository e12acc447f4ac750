// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

class Navigatore;

// Makes every built screen known to the navigator, with its page.
void registraSchermate(Navigatore &navigatore);
