// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "Navigatore.h"
#include "common/TipiQml.h"
#include "properties/Colors.h"
#include "views/common/NomiSchermate.h"

#include <QColor>
#include <QtQml/qqml.h>
#include <QEasingCurve>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;

// The app object: splash, first screen, transitions, start-up hooks.
class Orvan : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Navigatore *navigatore READ getNavigatore CONSTANT)
    Q_PROPERTY(QColor coloreSfondo READ getColoreSfondo CONSTANT)
    Q_PROPERTY(int durataSplash READ getDurataSplash CONSTANT)
    Q_PROPERTY(bool qualitaBassa READ isQualitaBassa NOTIFY qualitaCambiata)
    Q_PROPERTY(int durataTransizione READ getDurataTransizione CONSTANT)

public:
    static constexpr int DURATA_MINIMA_SPLASH = 2000;
    static constexpr quint32 COLORE_SFONDO = Colors::COLORE_SFONDO_APP;
    static inline const QString PRIMA_SCHERMATA = NomiSchermate::LOGIN;

    explicit Orvan(QObject *parent = nullptr);
    ~Orvan() override;

    // Lets an engine find the module "Orvan".
    static void preparaMotore(QQmlEngine &engine);

    // Run when the app object is initialised, before the first screen.
    void inizializza();
    // Run when the app object is placed on the display, with the shown size.
    Q_INVOKABLE void suDisplay(int larghezza, int altezza);
    // Shows the first screen.
    void avvia();

    // Quits the app (refused terms of use, confirmed exit). Tests replace
    // the function to watch it; none given restores QCoreApplication::quit.
    static void esci();
    static void setUscita(std::function<void()> uscita);

    // Loads the main window into the engine; nullptr when it cannot be made.
    QQuickWindow *caricaFinestra(QQmlApplicationEngine &engine);

    [[nodiscard]] Navigatore *getNavigatore() { return &m_navigatore; }
    [[nodiscard]] QColor getColoreSfondo() const { return QColor(QRgb(COLORE_SFONDO)); }
    [[nodiscard]] int getDurataSplash() const { return DURATA_MINIMA_SPLASH; }
    [[nodiscard]] bool isQualitaBassa() const { return m_qualitaBassa; }
    [[nodiscard]] int getDurataTransizione() const { return 250; }

    // The slide transitions and their easing.
    const Transizione::Tipo pushSlide = Transizione::SlidePush;
    const Transizione::Tipo popSlide = Transizione::SlidePop;
    const QEasingCurve power{QEasingCurve::OutCubic};

signals:
    void qualitaCambiata();

private:
    Navigatore m_navigatore;
    bool m_qualitaBassa = false;
};

// The app object in QML as the singleton App: the one that main (or a test)
// made, never one of the engine's own.
struct AppQml
{
    Q_GADGET
    QML_FOREIGN(Orvan)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON

public:
    static Orvan *create(QQmlEngine *, QJSEngine *);
};
