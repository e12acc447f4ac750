// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "Orvan.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>

// The app as the screenshot tools run it: a scratch data folder, a fixed
// Android phone at 160 dpi (the same pictures every run), the Basic style
// and the real main window, offscreen.
struct AppFotografata
{
    QTemporaryDir dati;
    Orvan orvan;
    QQmlApplicationEngine engine;
    QQuickWindow *finestra = nullptr;

    // Makes the output folder and starts the app; false when the window cannot be made.
    bool avvia(const QString &uscita);
};
