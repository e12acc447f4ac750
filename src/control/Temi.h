// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

// The theme store: the two theme colours kept in the preferences
// "Foreground" and "Background". Static class; the current colours live in
// Colors for the run.
class Temi
{
public:
    Temi() = delete;

    // Applies the stored colours through the notifying properties of Colors,
    // so everything already on screen repaints. A colour of 0 (none stored,
    // or an unreadable text) leaves the built-in one in force.
    static void caricaTema();
    // Stores the current background and then the current foreground.
    static void salvaTema();
};
