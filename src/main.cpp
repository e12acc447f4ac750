// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Orvan.h"
#include "common/Orologio.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

// The app's QML module, linked in statically.
Q_IMPORT_QML_PLUGIN(OrvanPlugin)

int main(int argc, char *argv[])
{
    Orologio::preparaFusoOrario();
    QGuiApplication app(argc, argv);
    // Qt derives the default settings and data locations from these two names, so they are set
    // before inizializza runs.
    QGuiApplication::setOrganizationName(QStringLiteral("Orvan"));
    QGuiApplication::setApplicationName(QStringLiteral("Orvan"));
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    Orvan orvan;
    orvan.inizializza();

    // Declared after orvan, so it is destroyed first and the QML objects go while orvan still
    // exists.
    QQmlApplicationEngine engine;
    if (!orvan.caricaFinestra(engine)) {
        std::fputs("La finestra principale non si apre.\n", stderr);
        return 1;
    }
    orvan.avvia();
    return app.exec();
}
