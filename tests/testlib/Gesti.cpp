// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Gesti.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace Gesti {

QPointingDevice *dito()
{
    static QPointingDevice *const d = QTest::createTouchDevice();
    return d;
}

void premi(QWindow *finestra, QPoint punto, bool conDito)
{
    if (conDito)
        QTest::touchEvent(finestra, dito()).press(0, punto, finestra);
    else
        QTest::mousePress(finestra, Qt::LeftButton, {}, punto);
}

// A finger's events carry the time they are sent at; the mouse's carry
// QTest's own clock, which moves only by the delay given, so each mouse event
// is given the time waited before it, as a real mouse would report it.
void muovi(QWindow *finestra, QPoint punto, bool conDito, int attesa)
{
    QTest::qWait(attesa);
    if (conDito)
        QTest::touchEvent(finestra, dito()).move(0, punto, finestra);
    else
        QTest::mouseMove(finestra, punto, attesa);
}

void rilascia(QWindow *finestra, QPoint punto, bool conDito)
{
    QTest::qWait(5);
    if (conDito)
        QTest::touchEvent(finestra, dito()).release(0, punto, finestra);
    else
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, punto, 5);
}

void tocca(QWindow *finestra, QPoint punto, bool conDito)
{
    if (conDito) {
        QTest::touchEvent(finestra, dito()).press(0, punto, finestra);
        QTest::touchEvent(finestra, dito()).release(0, punto, finestra);
    } else {
        QTest::mouseClick(finestra, Qt::LeftButton, {}, punto);
    }
}

void trascina(QWindow *finestra, QPoint da, QPoint a, int passi, bool conDito)
{
    premi(finestra, da, conDito);
    for (int passo = 1; passo <= passi; ++passo)
        muovi(finestra, da + (a - da) * passo / passi, conDito);
    rilascia(finestra, a, conDito);
}

void trascinaFermo(QWindow *finestra, QPoint da, QPoint a, int passi, bool conDito)
{
    premi(finestra, da, conDito);
    for (int passo = 1; passo <= passi; ++passo)
        muovi(finestra, da + (a - da) * passo / passi, conDito);
    // Slow moves of a pixel on the spot: the speed the release hands over
    // falls to nothing (a move to the same point would not count).
    for (int sosta = 0; sosta < 4; ++sosta)
        muovi(finestra, a + QPoint(0, sosta % 2), conDito, 60);
    rilascia(finestra, a, conDito);
}

void rotella(QWindow *finestra, QPoint punto, int scatti)
{
    const QPoint globale = finestra->mapToGlobal(punto);
    QWheelEvent evento(punto, globale, QPoint(), QPoint(0, 120 * scatti), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(finestra, &evento);
}

} // namespace Gesti
