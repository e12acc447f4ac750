// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "Orvan.h"
#include "properties/FontiDispositivo.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <array>

// A device the screenshot tools show the app on: its facts, the window
// takes its whole screen.
struct FormatoFoto
{
    // How the tools and the tests name it, and the folder of its shots.
    const char *nome;
    DatiDispositivo dispositivo;
};

namespace FormatiFoto {
// The phone of the screenshots, whose shots keep their folder and names.
inline const FormatoFoto telefono{"telefono-480x800", {QStringLiteral("android 13"), 160, 480, 800}};
inline const FormatoFoto telefonoAlto{"telefono-640x1136", {QStringLiteral("android 13"), 320, 640, 1136}};
inline const FormatoFoto tablet{"tablet-800x1280", {QStringLiteral("android 13"), 213, 800, 1280}};
// The desktop window of scripts/run.sh on a 96 dpi monitor.
inline const FormatoFoto desktop{"desktop-480x800", {QStringLiteral("debian gnu/linux 12 (bookworm)"), 96, 480, 800}};
inline const std::array<const FormatoFoto *, 4> tutti{&telefono, &telefonoAlto, &tablet, &desktop};

// The format of that name, or none.
[[nodiscard]] const FormatoFoto *perNome(const QString &nome);
} // namespace FormatiFoto

// The app as the screenshot tools run it: a scratch data folder, a fixed
// device (the same pictures every run), the Basic style and the real main
// window at the device's full size, offscreen.
struct AppFotografata
{
    QTemporaryDir dati;
    Orvan orvan;
    QQmlApplicationEngine engine;
    QQuickWindow *finestra = nullptr;

    // Makes the output folder and starts the app; false when the window cannot be made.
    bool avvia(const QString &uscita, const FormatoFoto &formato = FormatiFoto::telefono);
};
