// SPDX-License-Identifier: LicenseRef-Proprietary
// Starts the app offscreen in a scratch data folder, walks its screens and
// saves a PNG of each, so a reviewer can look at them.
// usage: orvan_foto OUTPUT_DIR
#include "Orvan.h"
#include "common/Cartelle.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("uso: orvan_foto CARTELLA\n", stderr);
        return 2;
    }
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(uscita);
    QTemporaryDir dati;
    Cartelle::setCartellaDati(dati.path());
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    Orvan orvan;
    orvan.inizializza();
    QQmlApplicationEngine engine;
    QQuickWindow *finestra = orvan.caricaFinestra(engine);
    if (!finestra)
        return 1;
    orvan.avvia();

    struct Passo
    {
        int attesa;
        QString nome;
        std::function<void()> prima;
    };
    const std::vector<Passo> passi{
        {500, QStringLiteral("01-splash"), {}},
        {Orvan::DURATA_MINIMA_SPLASH + 300, QStringLiteral("02-prima-schermata"), {}},
    };
    int fallite = 0;
    int ritardo = 0;
    for (const auto &p : passi) {
        ritardo = p.attesa;
        QTimer::singleShot(ritardo, &app, [&, p] {
            if (p.prima)
                p.prima();
            const QString file = uscita + QLatin1Char('/') + p.nome + QStringLiteral(".png");
            if (!finestra->grabWindow().save(file))
                ++fallite;
            std::printf("%s\n", qPrintable(file));
        });
    }
    QTimer::singleShot(ritardo + 200, &app, &QGuiApplication::quit);
    app.exec();
    return fallite == 0 ? 0 : 1;
}
