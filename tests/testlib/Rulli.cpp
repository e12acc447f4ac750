// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Rulli.h"
#include "Gesti.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <limits>

namespace Rulli {
namespace {
const QStringList MESI = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                          "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
const QStringList GIORNI = {"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};

void testi(const QQuickItem *radice, QList<const QQuickItem *> &trovati)
{
    for (const QQuickItem *figlio : radice->childItems()) {
        if (!figlio->isVisible() || figlio->opacity() <= 0)
            continue;
        if (figlio->inherits("QQuickText"))
            trovati << figlio;
        testi(figlio, trovati);
    }
}

QPoint centro(const QQuickItem *rullo)
{
    return rullo->mapToScene(QPointF(rullo->width() / 2, rullo->height() / 2)).toPoint();
}
} // namespace

double passo(const QQuickItem *rullo)
{
    return rullo->property("availableHeight").toDouble() / rullo->property("visibleItemCount").toInt();
}

bool attendiFermo(const QQuickItem *rullo)
{
    // A wheel snapping onto its item after a release still counts as moving;
    // one sent to an item (by the mouse wheel) runs there without: at rest,
    // its middle item stays centred from one look to the next.
    if (!rullo || !QTest::qWaitFor([&] { return !rullo->property("moving").toBool(); }, 5000))
        return false;
    // A quarter of a second of the same item centred: an animation started
    // by the last event has had its frames by then.
    QElapsedTimer tempo;
    tempo.start();
    QString prima = mezzo(rullo);
    int uguali = 0;
    while (tempo.elapsed() < 5000) {
        QTest::qWait(50);
        const QString ora = mezzo(rullo);
        uguali = !ora.isEmpty() && ora == prima && !rullo->property("moving").toBool() ? uguali + 1 : 0;
        if (uguali == 5)
            return true;
        prima = ora;
    }
    return false;
}

QString mezzo(const QQuickItem *rullo)
{
    if (!rullo)
        return {};
    QList<const QQuickItem *> trovati;
    testi(rullo, trovati);
    const double meta = rullo->height() / 2;
    const QQuickItem *vicino = nullptr;
    double distanza = std::numeric_limits<double>::max();
    for (const QQuickItem *t : trovati) {
        const QPointF c = t->mapToItem(rullo, QPointF(t->width() / 2, t->height() / 2));
        if (c.y() < 0 || c.y() > rullo->height())
            continue;
        if (std::abs(c.y() - meta) < distanza) {
            distanza = std::abs(c.y() - meta);
            vicino = t;
        }
    }
    // Resting means centred, to within a pixel or two of rounding.
    if (!vicino || distanza > 2.0)
        return {};
    return vicino->property("text").toString();
}

void gira(QWindow *finestra, const QQuickItem *rullo, int elementi, bool conDito)
{
    const QPoint c = centro(rullo);
    const int corsa = int(std::lround(passo(rullo) * elementi));
    const QPoint da = c - QPoint(0, corsa / 2);
    // Steps of a few pixels, as a finger reports them: a list starts to
    // follow only past the drag threshold, from where the finger then is.
    Gesti::trascinaFermo(finestra, da, da + QPoint(0, corsa), std::max(8, std::abs(corsa) / 8), conDito);
}

void lancia(QWindow *finestra, const QQuickItem *rullo, int verso, bool conDito)
{
    // Two items in a fifth of a second: ten items a second, which runs on
    // for a few items, not round the whole wheel as a flick at full speed can.
    const QPoint c = centro(rullo);
    const int corsa = int(std::lround(passo(rullo) * 2)) * (verso < 0 ? -1 : 1);
    const QPoint da = c - QPoint(0, corsa / 2);
    Gesti::premi(finestra, da, conDito);
    for (int passo = 1; passo <= 10; ++passo)
        Gesti::muovi(finestra, da + QPoint(0, corsa * passo / 10), conDito, 20);
    Gesti::rilascia(finestra, da + QPoint(0, corsa), conDito);
}

void rotella(QWindow *finestra, const QQuickItem *rullo, int scatti)
{
    Gesti::rotella(finestra, centro(rullo), scatti);
}

QDate data(const QQuickItem *giorno, const QQuickItem *mese, const QQuickItem *anno)
{
    bool ok = false;
    const int g = mezzo(giorno).toInt(&ok);
    if (!ok)
        return {};
    const int a = mezzo(anno).toInt(&ok);
    if (!ok)
        return {};
    return QDate(a, int(MESI.indexOf(mezzo(mese))) + 1, g);
}

QString riga(const QDate &data)
{
    return GIORNI.at(data.dayOfWeek() - 1) + QLatin1Char(' ') + campo(data);
}

QString campo(const QDate &data)
{
    return QString::number(data.day()) + QLatin1Char(' ') + MESI.at(data.month() - 1) + QLatin1Char(' ')
           + QString::number(data.year());
}
} // namespace Rulli
