// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "Orvan.h"
#include "properties/FontiDispositivo.h"

#include <QPoint>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

class QPointingDevice;

// A device the window tests show the app on: its facts and whether the user
// touches it with a finger or drives it with a mouse.
struct Apparecchio
{
    const char *nome;
    DatiDispositivo dati;
    bool tocco;
};

namespace Apparecchi {
inline const Apparecchio telefono{"telefono 480x800", {QStringLiteral("Android 13"), 160, 480, 800}, true};
inline const Apparecchio telefonoAlto{"telefono 640x1136", {QStringLiteral("iOS 17.2"), 326, 640, 1136}, true};
inline const Apparecchio telefonoHd{"telefono 720x1280", {QStringLiteral("Android 13"), 320, 720, 1280}, true};
inline const Apparecchio tablet{"tablet 800x1280", {QStringLiteral("Android 13"), 213, 800, 1280}, true};
// The desktop window of scripts/run.sh: a mouse, no touch screen.
inline const Apparecchio desktop{"desktop 480x800", {QStringLiteral("Debian GNU/Linux 12 (bookworm)"), 96, 480, 800}, false};
} // namespace Apparecchi

// The real app in its real window, offscreen, driven by real pointer and key
// events sent to the window (never by calling a screen's handler).
struct AppFinestra
{
    Orvan orvan;
    QQmlApplicationEngine engine;
    QQuickWindow *finestra = nullptr;

    // The default device is the phone of the screenshots.
    explicit AppFinestra(const Apparecchio &apparecchio = Apparecchi::telefono);

    // Loads the window at the device's size and pushes the first screen.
    bool avvia();
    // Started, logged in with the default password, terms accepted if asked:
    // the home menu on screen.
    bool entraFinoAllaHome();

    Navigatore &nav() { return *orvan.getNavigatore(); }
    [[nodiscard]] QQuickItem *pagina() const;
    // The page on screen belongs to the navigator's live screen.
    [[nodiscard]] bool paginaDi(const QString &nome);
    // Waits for the named screen's page, settled (no transition running).
    [[nodiscard]] bool attendiPagina(const QString &nome, int ms = 10000);
    [[nodiscard]] QQuickItem *elemento(const char *nome) const;
    // The visible item of that name anywhere in the window, pop-ups included,
    // also one a Repeater or a list made (findChild does not reach those).
    [[nodiscard]] QQuickItem *elementoVisibile(const char *nome) const;
    template<typename T>
    [[nodiscard]] T *schermata() { return qobject_cast<T *>(nav().getSchermataCorrente()); }

    // The centre of an item, in window coordinates.
    [[nodiscard]] static QPoint centro(const QQuickItem *item);

    // A press and release on the item's centre, with the device's own input
    // (a finger or the mouse). False when the item is missing or hidden.
    bool clic(const QQuickItem *item);
    bool clic(const char *nome) { return clic(elemento(nome)); }
    // The same with a mouse or with a finger, whatever the device.
    void clicMouse(QPoint punto);
    void tocca(QPoint punto);

    // A press at `da`, `passi` moves in equal steps to `a`, a release there.
    void trascina(QPoint da, QPoint a, int passi = 10);
    void trascinaMouse(QPoint da, QPoint a, int passi = 10);
    void trascinaDito(QPoint da, QPoint a, int passi = 10);
    // One gesture a step at a time, with a finger or with the mouse, for a
    // test that looks at the screen after each move.
    void premi(QPoint punto, bool conDito);
    void muovi(QPoint punto, bool conDito);
    void rilascia(QPoint punto, bool conDito);
    // The same drag resting on `a` before the release: a list follows it
    // there and stops, without the flick a quick release starts.
    void trascinaFermo(QPoint da, QPoint a, int passi = 10);

    // Drags the nearest scrolling view that holds the item, near its left
    // edge, until the whole item is in sight; false when it never gets there.
    bool portaInVista(const QQuickItem *item);

    // Types the text into the item with real key events, after a click on it.
    bool scrivi(QQuickItem *campo, const QString &testo);

    [[nodiscard]] bool tocco() const { return m_apparecchio.tocco; }
    [[nodiscard]] const Apparecchio &apparecchio() const { return m_apparecchio; }
    static QPointingDevice *dito();

private:
    Apparecchio m_apparecchio;
};
