// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>

// The folders the app works in. The data folder is the app's private storage
// (preferences, database, statistics store); the install folder holds what
// ships with the app ("tabelle/", "bundle/", "assets/"). Tests point both at
// temporary folders.
class Cartelle
{
public:
    static QString getCartellaDati();
    static QString getCartellaInstallazione();

    static void setCartellaDati(const QString &cartella);
    static void setCartellaInstallazione(const QString &cartella);
    static void resetPerTest();
};
