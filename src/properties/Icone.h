// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QUrl>

// Paths of the shipped bitmap icons: "assets/icons/" + density folder + name
// + size + ".png". Static class.
class Icone
{
public:
    Icone() = delete;

    static inline const QString PERCORSO_BASE = QStringLiteral("assets/icons/");
    static inline const QString ESTENSIONE = QStringLiteral(".png");

    // Sizes before scaling.
    static constexpr int ICONA_ACTIONBAR = 28;
    static constexpr int ICONA_PICCOLA = 24;
    static constexpr int ICONA_MEDIA = 48;
    static constexpr int ICONA_GRANDE = 64;
    static constexpr int ICONA_BOTTONI_GRANDI = 128;

    // Kept between 1 and 2: there are only three density folders.
    static void setScaleFactor(double fattore);
    [[nodiscard]] static double getScaleFactor();

    [[nodiscard]] static QString getPercorsoIcona(const QString &nome, int dimensione);
    // The same icon as a resource address, for QML.
    [[nodiscard]] static QUrl getUrlIcona(const QString &nome, int dimensione);
    // An action-bar icon ("indietro", "esci", ...).
    [[nodiscard]] static QUrl getUrlActionBar(const QString &nome) { return getUrlIcona(nome, ICONA_ACTIONBAR); }
    [[nodiscard]] static QString getCartellaIcona();
    // Action-bar icons are numbered by density (1, 2, 3); the others carry their scaled size.
    [[nodiscard]] static int getDimensione(int dimensione);

    static void resetPerTest();
};
