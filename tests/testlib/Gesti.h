// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QPoint>

class QPointingDevice;
class QWindow;

// Real pointer events sent to a window, with a finger or with the mouse:
// what the window tests touch and drag with.
namespace Gesti {
QPointingDevice *dito();

void premi(QWindow *finestra, QPoint punto, bool conDito);
// A move `attesa` milliseconds after the event before it.
void muovi(QWindow *finestra, QPoint punto, bool conDito, int attesa = 5);
void rilascia(QWindow *finestra, QPoint punto, bool conDito);
void tocca(QWindow *finestra, QPoint punto, bool conDito);
// A press at `da`, `passi` moves in equal steps to `a`, a release there.
void trascina(QWindow *finestra, QPoint da, QPoint a, int passi, bool conDito);
// The same drag resting on `a` before the release: a view follows it there
// and stops, without the flick a quick release starts.
void trascinaFermo(QWindow *finestra, QPoint da, QPoint a, int passi, bool conDito);
// Notches of a mouse wheel at the point: positive away from the user.
void rotella(QWindow *finestra, QPoint punto, int scatti);
} // namespace Gesti
