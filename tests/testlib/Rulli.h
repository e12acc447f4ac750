// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDate>
#include <QString>

class QQuickItem;
class QWindow;

// The date and time picker's wheels as the user sees and turns them: what
// rests in a wheel's middle, read from where its items are drawn (never from
// its index), and turns by real drags, flicks and mouse-wheel notches.
namespace Rulli {
// The height of one item of the wheel.
[[nodiscard]] double passo(const QQuickItem *rullo);
// Waits until the wheel has stopped; false when it keeps moving.
[[nodiscard]] bool attendiFermo(const QQuickItem *rullo);
// The text of the item resting in the wheel's middle; empty when the middle
// falls between two items (the wheel did not settle on one).
[[nodiscard]] QString mezzo(const QQuickItem *rullo);

// A drag of `elementi` items, resting before the release: positive drags
// down and brings the earlier items to the middle.
void gira(QWindow *finestra, const QQuickItem *rullo, int elementi, bool conDito);
// A quick drag of two items released at speed: the wheel runs on.
void lancia(QWindow *finestra, const QQuickItem *rullo, int verso, bool conDito);
// Mouse-wheel notches over the wheel: positive away from the user.
void rotella(QWindow *finestra, const QQuickItem *rullo, int scatti);

// The date the date mode's three wheels show (invalid when one is between items).
[[nodiscard]] QDate data(const QQuickItem *giorno, const QQuickItem *mese, const QQuickItem *anno);
// The line above the wheels for that date, as the user reads it: "Lunedì 3 Novembre 2014".
[[nodiscard]] QString riga(const QDate &data);
// The date as the screens' fields show it: "3 Novembre 2014".
[[nodiscard]] QString campo(const QDate &data);
} // namespace Rulli
