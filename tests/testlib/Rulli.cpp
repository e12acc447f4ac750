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
    // As a user does: the finger moves in steps of a few pixels, watching the
    // item that stood in the middle, until that item has gone `elementi`
    // rows; it rests there, then lifts. A list starts to follow only past the
    // drag threshold, a path at once: the finger goes as far as either needs.
    const QPoint c = centro(rullo);
    const double riga = passo(rullo);
    const double meta = rullo->height() / 2;
    QList<const QQuickItem *> trovati;
    testi(rullo, trovati);
    const QQuickItem *segnato = nullptr;
    double distanza = std::numeric_limits<double>::max();
    for (const QQuickItem *t : trovati) {
        const double y = t->mapToItem(rullo, QPointF(0, t->height() / 2)).y();
        if (std::abs(y - meta) < distanza) {
            distanza = std::abs(y - meta);
            segnato = t;
        }
    }
    if (!segnato)
        return;
    // Found again by its text at each step: a view makes and drops its
    // items as they come and go.
    // Once it has left the wheel's rows, it goes on with the finger.
    const QString testoSegnato = segnato->property("text").toString();
    double ultima = segnato->mapToItem(rullo, QPointF(0, segnato->height() / 2)).y();
    QPoint qui;
    QPoint dove = qui;
    const auto altezza = [&] {
        QList<const QQuickItem *> ora;
        testi(rullo, ora);
        for (const QQuickItem *t : std::as_const(ora))
            if (t->property("text").toString() == testoSegnato) {
                ultima = t->mapToItem(rullo, QPointF(0, t->height() / 2)).y();
                dove = qui;
                return ultima;
            }
        return ultima + (qui - dove).y();
    };
    const double partenza = ultima;
    const double meta_corsa = riga * elementi;
    // From inside the wheel, however few rows it shows: the finger may go on
    // past its edge, the wheel keeps following it.
    const int margine = int(rullo->height() / 2 - riga / 4);
    const QPoint da = c - QPoint(0, std::clamp(int(meta_corsa / 2), -margine, margine));
    const int verso = elementi > 0 ? 1 : -1;
    Gesti::premi(finestra, da, conDito);
    qui = da;
    dove = da;
    const auto mancano = [&] { return (meta_corsa - (altezza() - partenza)) * verso; };
    for (int passo = 0; passo < int(std::abs(meta_corsa) + 4 * riga) && mancano() > 4; passo += 4) {
        qui += QPoint(0, 4 * verso);
        Gesti::muovi(finestra, qui, conDito);
    }
    // The last pixels one at a time, so the item comes to rest on the row.
    for (int passo = 0; passo < 12 && std::abs(altezza() - partenza - meta_corsa) > 0.5; ++passo) {
        qui += QPoint(0, altezza() - partenza < meta_corsa ? 1 : -1);
        Gesti::muovi(finestra, qui, conDito);
    }
    for (int sosta = 0; sosta < 4; ++sosta)
        Gesti::muovi(finestra, qui + QPoint(0, sosta % 2), conDito, 60);
    Gesti::rilascia(finestra, qui, conDito);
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
