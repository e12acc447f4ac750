// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Impaginazione.h"

#include "properties/Colors.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QQmlEngine>
#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MM_PER_POLLICE = 25.4;

QString numero(double v)
{
    return QString::number(v, 'f', 1);
}

QString esadecimale(QRgb c)
{
    return QColor(c).name(QColor::HexRgb).toUpper();
}

// An item as drawn: its place in the painting order, its opacity with its
// parents', the part of the window it may draw in and the pop-up it is in.
struct Voce
{
    QQuickItem *item;
    int ordine;
    double opacita;
    QRectF area;
    QQuickItem *strato;
};

// The window's items in the order they are painted (children by z, those
// below zero under their parent), without those that cannot show.
void raccogli(QQuickItem *item, double opacita, QRectF area, QQuickItem *strato, QList<Voce> &voci)
{
    if (!item->isVisible())
        return;
    const double o = opacita * item->opacity();
    if (o <= 0.001)
        return;
    if (item->inherits("QQuickPopupItem"))
        strato = item;
    if (item->clip())
        area = area.intersected(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    QList<QQuickItem *> figli = item->childItems();
    std::stable_sort(figli.begin(), figli.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (QQuickItem *f : figli)
        if (f->z() < 0)
            raccogli(f, o, area, strato, voci);
    voci.append(Voce{item, int(voci.size()), o, area, strato});
    for (QQuickItem *f : figli)
        if (f->z() >= 0)
            raccogli(f, o, area, strato, voci);
}

QString tipo(const QObject *o)
{
    QString n = QString::fromLatin1(o->metaObject()->className());
    for (const char *segno : {"_QMLTYPE_", "_QML_"})
        if (const auto i = n.indexOf(QLatin1String(segno)); i >= 0)
            n = n.left(i);
    if (n.startsWith(QLatin1String("QQuick")))
        n = n.mid(6);
    return n;
}

bool diQml(const QObject *o)
{
    const QByteArray n = o->metaObject()->className();
    return n.contains("_QMLTYPE_") || n.contains("_QML_");
}

// Where an item is, as a fixer looks for it: the QML types and named items
// it sits in, from the page or the pop-up's owner down to it; a pop-up's
// items are reached through the pop-up, not the window's overlay.
QString dove(const QQuickItem *item)
{
    QStringList parti;
    const QObject *o = item;
    while (o) {
        const auto *i = qobject_cast<const QQuickItem *>(o);
        const bool proprio = o == item;
        const bool contenuto = o->inherits("QQuickContentItem");
        if (proprio || (!contenuto && (!o->objectName().isEmpty() || diQml(o) || (i && i->inherits("QQuickListView")))))
            parti.prepend(tipo(o) + (o->objectName().isEmpty() ? QString() : QLatin1Char('#') + o->objectName()));
        if (i && i->inherits("QQuickPopupItem"))
            o = i->parent();
        else if (i)
            o = i->parentItem() ? static_cast<const QObject *>(i->parentItem()) : i->parent();
        else
            o = o->parent();
        // The page is the first name that matters.
        if (o && (o->inherits("QQuickRootItem") || o->inherits("QQuickStackView")))
            break;
    }
    return parti.join(QLatin1Char('/'));
}

QString testoDi(const QQuickItem *item)
{
    QString t = item->property(item->inherits("QQuickTextInput") ? "displayText" : "text").toString();
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.size() > 60 ? t.left(57) + QStringLiteral("...") : t;
}

bool eTesto(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool eBersaglio(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled() && item->property("acceptedButtons").toInt() != 0;
    if (item->inherits("QQuickTextEdit"))
        return item->inherits("QQuickTextArea") || !item->property("readOnly").toBool();
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") || item->inherits("QQuickComboBox")
           || item->inherits("QQuickSlider") || item->inherits("QQuickSpinBox");
}

bool eControllo(const QQuickItem *item)
{
    return eTesto(item) || item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")
           || item->inherits("QQuickSlider") || item->inherits("QQuickSpinBox") || item->inherits("QQuickTumbler");
}

QRectF rettangolo(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where a text item may draw its letters, in the window: its own box and
// the bounds of its text (which Qt gives without part of the padding, so
// they alone cannot place the letters); a one-line field draws within itself.
QRectF areaTesto(const Voce &v)
{
    QRectF r = rettangolo(v.item);
    if (!v.item->inherits("QQuickTextInput"))
        r = r.united(v.item->mapRectToScene(v.item->boundingRect()));
    return r.intersected(v.area);
}

// How far a label's line runs past the part of the window it can show in,
// on the left or the right: a text wider than its box, not shortened, in a
// box that clips it (a picker's wheel, the window's edge).
double fuoriDalVisibile(const Voce &v)
{
    const QQuickItem *t = v.item;
    const double larghezza = t->property("contentWidth").toDouble();
    if (larghezza <= 0)
        return 0;
    const double inizio = t->property("leftPadding").toDouble();
    const double fine = t->width() - t->property("rightPadding").toDouble();
    double da = inizio;
    switch (t->property("effectiveHorizontalAlignment").toInt()) {
    case Qt::AlignRight:
        da = fine - larghezza;
        break;
    case Qt::AlignHCenter:
        da = (inizio + fine - larghezza) / 2;
        break;
    default:
        break;
    }
    const double y = t->height() / 2;
    const double sinistra = t->mapToScene(QPointF(da, y)).x();
    const double destra = t->mapToScene(QPointF(da + larghezza, y)).x();
    return std::max(v.area.left() - sinistra, destra - v.area.right());
}

// The size its letters are drawn at, scaling of the items around it included.
double pixelCarattere(const QQuickItem *item, bool *grassetto)
{
    const QFont f = item->property("font").value<QFont>();
    *grassetto = f.bold() || f.weight() >= QFont::DemiBold;
    double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0;
    // A text that shrinks to fit reports the size it settled on (a text
    // made in C++ by a control, outside any engine, cannot report it).
    if (item->inherits("QQuickText") && item->property("fontSizeMode").toInt() != 0 && qmlEngine(item)) {
        const QJSValue info = item->property("fontInfo").value<QJSValue>();
        if (info.property(QStringLiteral("pixelSize")).toNumber() > 0)
            px = info.property(QStringLiteral("pixelSize")).toNumber();
    }
    const double scala = QLineF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(0, 1))).length();
    return px * scala;
}

QRgb componi(const QColor &sopra, double alfa, QRgb sotto)
{
    const auto mescola = [alfa](int a, int b) { return int(std::lround(alfa * a + (1 - alfa) * b)); };
    return qRgb(mescola(sopra.red(), qRed(sotto)), mescola(sopra.green(), qGreen(sotto)), mescola(sopra.blue(), qBlue(sotto)));
}

// The letters of a text: the pixels of its area that the text changes
// (the window drawn with and without the texts), and their bounds. None
// when the text draws nothing that differs from what lies under it.
struct Lettere
{
    QList<QPoint> punti;
    QRect limiti;
};

Lettere lettere(const QImage &con, const QImage &senza, const QRectF &area)
{
    Lettere l;
    const QRect r = area.toAlignedRect().intersected(senza.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (con.pixel(x, y) != senza.pixel(x, y)) {
                l.punti.append(QPoint(x, y));
                l.limiti |= QRect(x, y, 1, 1);
            }
    return l;
}

// The contrast nine tenths of the letters reach at least: the text's
// colour laid over each pixel under them (the window drawn without the
// texts), against that pixel. A text that changes nothing is read over its
// whole area. Returns the ratio and that pixel.
std::pair<double, QRgb> contrastoSu(const QImage &senza, const Lettere &l, const QRectF &area, const QColor &colore,
                                    double alfa)
{
    QList<QPoint> punti = l.punti;
    if (punti.isEmpty()) {
        const QRect r = area.toAlignedRect().intersected(senza.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                punti.append(QPoint(x, y));
    }
    if (punti.isEmpty())
        return {0, 0};
    std::vector<std::pair<double, QRgb>> misure;
    misure.reserve(std::size_t(punti.size()));
    for (const QPoint &p : std::as_const(punti)) {
        const QRgb sotto = senza.pixel(p);
        misure.emplace_back(Colors::contrasto(QColor(componi(colore, alfa, sotto)), QColor(sotto)), sotto);
    }
    const auto decimo = misure.begin() + std::ptrdiff_t(misure.size() / 10);
    std::nth_element(misure.begin(), decimo, misure.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return *decimo;
}

// A pair whose two colours the theme fixes: the title of the action bar, in
// the label colour over the theme's default foreground.
bool vicino(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// Why a pair under the bound is kept, when the theme fixes both its
// colours; empty when it does not.
QString coppiaFissata(const Voce &v, const QColor &colore, QRgb sfondo)
{
    // The theme draws a disabled control whole at half opacity; inactive
    // controls have no contrast to reach.
    if (!v.item->isEnabled() && v.opacita <= 0.51)
        return QStringLiteral("controllo disattivato: il tema lo disegna tutto a metà opacità");
    const QRgb testo = colore.rgb();
    bool inBarra = false;
    for (const QQuickItem *su = v.item->parentItem(); su && !inBarra; su = su->parentItem())
        inBarra = su->inherits("QQuickToolBar");
    if (inBarra && v.item->objectName() == QLatin1String("titolo") && (testo & 0xFFFFFF) == Colors::getLabelColor() &&
        (sfondo & 0xFFFFFF) == Colors::COLOR_BLUE)
        return QStringLiteral("titolo della barra: il bianco delle etichette sul blu della barra, entrambi colori fissati del tema");
    // The month grid's Sunday: its days in the theme foreground on the
    // column shaded with the same foreground at 20 %, over the page.
    const QColor primo = Colors::getColoreForeground();
    const auto ombra = [&](QRgb pagina) { return vicino(sfondo, componi(primo, 0.2, pagina)); };
    if ((testo & 0xFFFFFF) == (primo.rgb() & 0xFFFFFF) &&
        (ombra(Colors::getColoreBackground().rgb()) || ombra(Colors::getColoreSfondoApp().rgb())))
        return QStringLiteral("giorni della domenica: il colore del tema sull'ombra della domenica fatta dello stesso colore, "
                              "entrambi fissati");
    return {};
}

// The row of a list on a page (not a drop-down's entry): it may end in an
// ellipsis once it has wrapped onto a second line.
bool inRigaDiLista(const Voce &v)
{
    if (v.strato)
        return false;
    for (const QQuickItem *su = v.item; su && su->parentItem(); su = su->parentItem()) {
        const QQuickItem *contenuto = su->parentItem();
        if (contenuto->parentItem() && contenuto->parentItem()->inherits("QQuickListView"))
            return true;
    }
    return false;
}

bool titoloDiBarra(const QQuickItem *t)
{
    if (t->objectName() != QLatin1String("titolo"))
        return false;
    for (const QQuickItem *su = t->parentItem(); su; su = su->parentItem())
        if (su->inherits("QQuickToolBar"))
            return true;
    return false;
}

bool antenato(const QQuickItem *a, const QQuickItem *di)
{
    for (const QQuickItem *su = di->parentItem(); su; su = su->parentItem())
        if (su == a)
            return true;
    return false;
}
// The window as drawn, and who can read what: under a modal pop-up only it
// and what opened over it; nothing under an opaque fill painted later.
struct Scena
{
    QList<Voce> voci;
    QHash<const QQuickItem *, int> ordineStrato;
    int modale = -1;
    QList<std::pair<int, QRectF>> coperture;

    explicit Scena(QQuickWindow *finestra)
    {
        raccogli(finestra->contentItem(), 1.0, QRectF(QPointF(0, 0), finestra->size()), nullptr, voci);
        for (const Voce &v : std::as_const(voci)) {
            if (v.item->inherits("QQuickPopupItem")) {
                ordineStrato.insert(v.item, v.ordine);
                if (v.item->parent() && v.item->parent()->property("modal").toBool())
                    modale = std::max(modale, v.ordine);
            }
            if (!v.item->inherits("QQuickRectangle") || v.opacita < 0.999)
                continue;
            const QJSValue sfumatura = v.item->property("gradient").value<QJSValue>();
            if (v.item->property("color").value<QColor>().alpha() == 255 && (sfumatura.isUndefined() || sfumatura.isNull()))
                coperture.append({v.ordine, rettangolo(v.item).intersected(v.area)});
        }
    }

    [[nodiscard]] bool leggibile(const Voce &v) const
    {
        return modale < 0 || (v.strato && ordineStrato.value(v.strato) >= modale);
    }

    [[nodiscard]] bool coperto(const Voce &v, const QRectF &r) const
    {
        return std::any_of(coperture.cbegin(), coperture.cend(), [&](const auto &c) {
            return c.first > v.ordine && c.second.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r);
        });
    }
};

// A text on show and the part of the window it may draw in.
using TestoVisibile = std::pair<Voce, QRectF>;

void aggiungi(QList<Reperto> &reperti, Reperto::Tipo t, const QQuickItem *item, const QString &misura)
{
    reperti.append(Reperto{t, dove(item), testoDi(item), misura});
}

// A pop-up placed partly off the window hides the rows there.
void popupFuori(const Scena &scena, const QRectF &finestra, QList<Reperto> &reperti)
{
    for (const Voce &v : scena.voci) {
        if (!v.item->inherits("QQuickPopupItem") || !scena.leggibile(v))
            continue;
        const QRectF r = rettangolo(v.item);
        const double fuori = std::max({finestra.left() - r.left(), r.right() - finestra.right(), finestra.top() - r.top(),
                                       r.bottom() - finestra.bottom()});
        if (fuori > 1)
            aggiungi(reperti, Reperto::Tipo::Taglio, v.item,
                     QStringLiteral("il riquadro esce di %1 px dalla finestra: quel che vi sta non si vede").arg(numero(fuori)));
    }
}

// What a pop-up holds outside a list or a wheel of its own lies within the pop-up:
// a part beyond its edge is cut off (a grid of squares taller than the room).
void contenutoFuoriDalPopup(const Scena &scena, QList<Reperto> &reperti)
{
    for (const Voce &v : scena.voci) {
        if (!v.item->inherits("QQuickPopupItem") || !scena.leggibile(v))
            continue;
        const auto *contenuto = v.item->property("contentItem").value<QQuickItem *>();
        if (!contenuto)
            continue;
        const QRectF bordo = rettangolo(v.item).adjusted(-1, -1, 1, 1);
        for (const Voce &w : scena.voci) {
            if (w.strato != v.item || w.item == contenuto || w.item->width() < 1 || w.item->height() < 1)
                continue;
            bool dentro = false;
            bool scorre = false;
            for (const QQuickItem *su = w.item->parentItem(); su && !dentro; su = su->parentItem()) {
                dentro = su == contenuto;
                // A list, a view or a date wheel scrolls its items through its own window.
                scorre = scorre || su->inherits("QQuickFlickable") || su->inherits("QQuickPathView");
            }
            const QRectF r = rettangolo(w.item);
            if (!dentro || scorre || bordo.contains(r))
                continue;
            const double fuori = std::max({bordo.left() - r.left(), r.right() - bordo.right(), bordo.top() - r.top(),
                                           r.bottom() - bordo.bottom()});
            aggiungi(reperti, Reperto::Tipo::Taglio, w.item,
                     QStringLiteral("esce di %1 px dal riquadro che lo contiene").arg(numero(fuori)));
        }
    }
}

// A text whose colour is fully transparent draws no letters (a field whose
// value another item shows).
bool senzaLettere(const QQuickItem *item)
{
    return item->property("color").value<QColor>().alpha() == 0;
}

QList<TestoVisibile> testiVisibili(const Scena &scena)
{
    QList<TestoVisibile> testi;
    for (const Voce &v : scena.voci) {
        if (!eTesto(v.item) || !scena.leggibile(v) || testoDi(v.item).trimmed().isEmpty() || senzaLettere(v.item))
            continue;
        const QRectF r = areaTesto(v);
        if (r.width() >= 0.5 && r.height() >= 0.5 && !scena.coperto(v, r))
            testi.append({v, r});
    }
    return testi;
}

// Texts cut short, by an ellipsis, a clipping box or a read-only field
// scrolled to its end, and texts too small.
void tagliEPiccoli(const QList<TestoVisibile> &testi, const LimitiImpaginazione &limiti, QList<Reperto> &reperti)
{
    for (const auto &[v, r] : testi) {
        QQuickItem *t = v.item;
        if (t->inherits("QQuickText") && t->property("truncated").toBool()) {
            const int righe = t->property("lineCount").toInt();
            // A list row may end in an ellipsis once it has wrapped, a bar's
            // title once it fills its three lines (a record's name, shown
            // whole in the record's fields).
            if ((!inRigaDiLista(v) || righe < 2) && !(titoloDiBarra(t) && righe >= 3))
                aggiungi(reperti, Reperto::Tipo::Taglio, t,
                         QStringLiteral("finisce tagliato su %1 riga/e (%2 px di %3 px)")
                             .arg(righe)
                             .arg(numero(t->width()), numero(t->implicitWidth())));
        } else if (t->inherits("QQuickText")) {
            if (const double fuori = fuoriDalVisibile(v); fuori > 1)
                aggiungi(reperti, Reperto::Tipo::Taglio, t,
                         QStringLiteral("esce di %1 px dallo spazio in cui si vede, senza puntini").arg(numero(fuori)));
        }
        const bool soloLettura = !t->isEnabled() || t->property("readOnly").toBool();
        if (t->inherits("QQuickTextInput") && soloLettura) {
            // Where the first letter is, from the start of the field's text area.
            QRectF primo;
            QMetaObject::invokeMethod(t, "positionToRectangle", Q_RETURN_ARG(QRectF, primo), Q_ARG(int, 0));
            if (primo.x() < -0.5)
                aggiungi(reperti, Reperto::Tipo::Taglio, t,
                         QStringLiteral("campo non modificabile che nasconde l'inizio del testo (%1 px fuori)")
                             .arg(numero(-primo.x())));
            // Nor can the user scroll to its end: a value wider than its
            // field is cut mid-letter, without an ellipsis.
            const double spazio = t->width() - t->property("leftPadding").toDouble() - t->property("rightPadding").toDouble();
            const double largo = t->property("contentWidth").toDouble();
            if (largo > spazio + 1)
                aggiungi(reperti, Reperto::Tipo::Taglio, t,
                         QStringLiteral("valore non modificabile di %1 px in %2 px, tagliato senza puntini")
                             .arg(numero(largo), numero(spazio)));
        }
        bool grassetto = false;
        const double px = pixelCarattere(t, &grassetto);
        if (px < limiti.corpo - 0.05)
            aggiungi(reperti, Reperto::Tipo::Piccolo, t,
                     QStringLiteral("carattere di %1 px, almeno %2 px").arg(numero(px), numero(limiti.corpo)));
    }
}

// The window drawn as it is and again without the texts: what each text
// changes are its letters, what lies under them is its background. Returns
// where each text's letters are.
QHash<const QQuickItem *, QRectF> contrasti(QQuickWindow *finestra, const QList<TestoVisibile> &testi,
                                            const LimitiImpaginazione &limiti, QList<Reperto> &reperti,
                                            QList<Eccezione> &eccezioni)
{
    const QImage con = finestra->grabWindow().convertToFormat(QImage::Format_RGB32);
    // A field's frame is its child: only the letters' colour goes, and
    // comes back (its binding stays).
    QList<std::pair<QQuickItem *, QVariant>> nascosti;
    for (const auto &[v, r] : testi) {
        nascosti.append({v.item, v.item->property("color")});
        v.item->setProperty("color", QColor(Qt::transparent));
    }
    const QImage senza = finestra->grabWindow().convertToFormat(QImage::Format_RGB32);
    for (const auto &[item, colore] : std::as_const(nascosti))
        item->setProperty("color", colore);

    QHash<const QQuickItem *, QRectF> inchiostro;
    for (const auto &[v, r] : testi) {
        const Lettere l = lettere(con, senza, r);
        if (!l.punti.isEmpty())
            inchiostro.insert(v.item, QRectF(l.limiti));
        const QColor colore = v.item->property("color").value<QColor>();
        const double alfa = colore.alphaF() * v.opacita;
        const auto [rapporto, sotto] = contrastoSu(senza, l, r, colore, alfa);
        bool grassetto = false;
        const double px = pixelCarattere(v.item, &grassetto);
        const bool grande = px >= limiti.grande - 0.05 || (grassetto && px >= limiti.grandeGrassetto - 0.05);
        const double minimo = grande ? 3.0 : 4.5;
        if (rapporto == 0 || rapporto >= minimo)
            continue;
        const QRgb testo = componi(colore, alfa, sotto);
        const QString misura = QStringLiteral("%1 su %2: %3:1, almeno %4:1%5")
                                   .arg(esadecimale(testo), esadecimale(sotto))
                                   .arg(QString::number(rapporto, 'f', 2), numero(minimo),
                                        grande ? QStringLiteral(" (testo grande)") : QString());
        if (const QString motivo = coppiaFissata(v, colore, sotto); !motivo.isEmpty())
            eccezioni.append(Eccezione{dove(v.item), testoDi(v.item), misura, motivo});
        else
            aggiungi(reperti, Reperto::Tipo::Contrasto, v.item, misura);
    }
    return inchiostro;
}

// Touch targets, each once (a mouse area filling its field is the field).
void bersagli(const Scena &scena, const LimitiImpaginazione &limiti, QList<Reperto> &reperti)
{
    QList<const Voce *> visti;
    for (const Voce &v : scena.voci) {
        if (!eBersaglio(v.item) || !scena.leggibile(v))
            continue;
        const QRectF r = rettangolo(v.item);
        const QRectF visibile = r.intersected(v.area);
        if (visibile.width() < 0.5 || visibile.height() < 0.5 || scena.coperto(v, visibile))
            continue;
        const bool doppione = std::any_of(visti.cbegin(), visti.cend(), [&](const Voce *b) {
            const QRectF rb = rettangolo(b->item);
            return antenato(b->item, v.item) && std::abs(rb.top() - r.top()) <= 1 && std::abs(rb.bottom() - r.bottom()) <= 1;
        });
        if (doppione)
            continue;
        visti.append(&v);
        if (r.height() < limiti.bersaglio - 0.05)
            aggiungi(reperti, Reperto::Tipo::Bersaglio, v.item,
                     QStringLiteral("alto %1 px (%2 mm), almeno %3 px")
                         .arg(numero(r.height()), numero(r.height() / limiti.dpi * MM_PER_POLLICE), numero(limiti.bersaglio)));
    }
}

// Controls on top of each other, within one page or one pop-up: a label is
// where its letters are, a field its whole box, empty or not.
void sovrapposizioni(const Scena &scena, const QHash<const QQuickItem *, QRectF> &inchiostro, QList<Reperto> &reperti)
{
    QList<std::pair<const Voce *, QRectF>> controlli;
    for (const Voce &v : scena.voci) {
        if (!eControllo(v.item) || !scena.leggibile(v))
            continue;
        bool interno = false;
        for (const QQuickItem *su = v.item->parentItem(); su && !interno; su = su->parentItem())
            interno = eControllo(su);
        const bool etichetta = v.item->inherits("QQuickText");
        if (interno || (etichetta && testoDi(v.item).trimmed().isEmpty()))
            continue;
        const QRectF r = etichetta ? inchiostro.value(v.item) : rettangolo(v.item).intersected(v.area);
        if (r.width() >= 0.5 && r.height() >= 0.5 && !scena.coperto(v, r))
            controlli.append({&v, r});
    }
    for (qsizetype i = 0; i < controlli.size(); ++i)
        for (qsizetype j = i + 1; j < controlli.size(); ++j) {
            const auto &[a, ra] = controlli.at(i);
            const auto &[b, rb] = controlli.at(j);
            const QRectF comune = ra.intersected(rb);
            if (a->strato != b->strato || comune.width() <= 1 || comune.height() <= 1)
                continue;
            aggiungi(reperti, Reperto::Tipo::Sovrapposizione, a->item,
                     QStringLiteral("copre per %1x%2 px %3 \"%4\"")
                         .arg(numero(comune.width()), numero(comune.height()), dove(b->item), testoDi(b->item)));
        }
}
// A one-line field narrower than eight figures of its font (as many as it
// can hold when that is fewer; a read-only one, as many as its value has):
// a telephone number or an amount shows only in part. A field squeezed to no
// width counts.
void campiStretti(const Scena &scena, QList<Reperto> &reperti)
{
    for (const Voce &v : scena.voci) {
        QQuickItem *t = v.item;
        if (!t->inherits("QQuickTextInput") || !scena.leggibile(v))
            continue;
        const QRectF r = rettangolo(t);
        // On show: the field's rows lie in the part of the window it may draw in.
        if (r.bottom() <= v.area.top() || r.top() >= v.area.bottom() || r.right() < v.area.left() || r.left() > v.area.right()
            || scena.coperto(v, QRectF(r.left(), r.top(), std::max(1.0, r.width()), r.height())))
            continue;
        int cifre = std::min(8, t->property("maximumLength").toInt());
        if (!t->isEnabled() || t->property("readOnly").toBool())
            cifre = std::min(cifre, std::max(1, int(t->property("text").toString().size())));
        const QFont f = t->property("font").value<QFont>();
        const double serve = QFontMetricsF(f).horizontalAdvance(QString(cifre, QLatin1Char('0')));
        const double spazio = t->width() - t->property("leftPadding").toDouble() - t->property("rightPadding").toDouble();
        if (spazio < serve - 0.5)
            aggiungi(reperti, Reperto::Tipo::Stretto, t,
                     QStringLiteral("largo %1 px per il testo, %2 cifre ne chiedono %3").arg(numero(spazio)).arg(cifre).arg(numero(serve)));
    }
}

// The sign that a view scrolls: the app's track, or a scroll bar or
// indicator on show, on the view itself.
bool conSegno(const QQuickItem *vista)
{
    const auto figli = vista->childItems();
    return std::any_of(figli.cbegin(), figli.cend(), [](const QQuickItem *f) {
        const bool segno = QByteArray(f->metaObject()->className()).startsWith("IndicatoreScorrimento")
                           || f->inherits("QQuickScrollBar") || f->inherits("QQuickScrollIndicator");
        return segno && f->isVisible() && f->opacity() > 0.01;
    });
}

bool dentroA(const QQuickItem *item, const char *classe)
{
    for (const QQuickItem *su = item->parentItem(); su; su = su->parentItem())
        if (su->inherits(classe))
            return true;
    return false;
}

// Content past the visible part with nothing to say so: a page or a list
// whose content goes on past its edge without a scroll sign, and controls
// of a page that does not scroll lying past the window's bottom.
void nascosti(const Scena &scena, const QRectF &finestra, QList<Reperto> &reperti)
{
    for (const Voce &v : scena.voci) {
        QQuickItem *vista = v.item;
        if (!vista->inherits("QQuickFlickable") || !scena.leggibile(v) || !vista->property("interactive").toBool()
            || vista->inherits("QQuickTextEdit") || dentroA(vista, "QQuickTumbler"))
            continue;
        if (vista->inherits("QQuickListView") && vista->property("orientation").toInt() == Qt::Horizontal)
            continue;
        const double contenuto = vista->property("contentHeight").toDouble();
        const QRectF r = rettangolo(vista).intersected(v.area);
        if (r.height() < 1 || contenuto <= vista->height() + 1 || conSegno(vista))
            continue;
        aggiungi(reperti, Reperto::Tipo::Nascosto, vista,
                 QStringLiteral("contenuto alto %1 px in %2 px, senza segno che scorre").arg(numero(contenuto), numero(vista->height())));
    }
    for (const Voce &v : scena.voci) {
        if (!(eControllo(v.item) || eBersaglio(v.item)) || !scena.leggibile(v) || v.strato || dentroA(v.item, "QQuickFlickable"))
            continue;
        if (eTesto(v.item) && testoDi(v.item).trimmed().isEmpty())
            continue;
        const QRectF r = rettangolo(v.item);
        if (r.height() < 1 || r.bottom() <= std::min(finestra.bottom(), v.area.bottom()) + 1)
            continue;
        bool interno = false;
        for (const QQuickItem *su = v.item->parentItem(); su && !interno; su = su->parentItem())
            interno = eControllo(su);
        if (!interno)
            aggiungi(reperti, Reperto::Tipo::Nascosto, v.item,
                     QStringLiteral("finisce %1 px sotto il bordo della pagina, che non scorre")
                         .arg(numero(r.bottom() - std::min(finestra.bottom(), v.area.bottom()))));
    }
    // A control cut by the side of what shows it (a row wider than its
    // panel): part of it on show, the rest past the edge. Whole panels off to
    // the side, as the case file's sliding ones, are not on show at all.
    for (const Voce &v : scena.voci) {
        if (!(eControllo(v.item) || eBersaglio(v.item)) || !scena.leggibile(v))
            continue;
        if (eTesto(v.item) && !eBersaglio(v.item))
            continue;
        const QRectF r = rettangolo(v.item);
        const QRectF a = v.area.intersected(finestra);
        if (r.width() < 1 || r.height() < 1 || r.bottom() <= a.top() || r.top() >= a.bottom())
            continue;
        const double fuori = std::max(a.left() - r.left(), r.right() - a.right());
        if (fuori > 1 && r.right() > a.left() + 1 && r.left() < a.right() - 1)
            aggiungi(reperti, Reperto::Tipo::Nascosto, v.item,
                     QStringLiteral("esce di lato di %1 px da ciò che lo mostra").arg(numero(fuori)));
    }
}

// Where a text's lines are in its box (a label stretched to fill a column
// draws them at its top, its middle or its bottom).
QRectF righe(const QQuickItem *t)
{
    const double alto = std::min(t->height(), t->property("contentHeight").toDouble());
    double y = 0;
    switch (t->property("verticalAlignment").toInt()) {
    case Qt::AlignVCenter:
        y = (t->height() - alto) / 2;
        break;
    case Qt::AlignBottom:
        y = t->height() - alto;
        break;
    default:
        break;
    }
    return t->mapRectToScene(QRectF(0, y, t->width(), alto));
}

// A list of a page whose first row starts far below what stands over it,
// while the list has room to spare at its bottom: an empty band the rows
// could have filled.
void listeDistanti(const Scena &scena, const LimitiImpaginazione &limiti, QList<Reperto> &reperti)
{
    for (const Voce &v : scena.voci) {
        QQuickItem *lista = v.item;
        if (!lista->inherits("QQuickListView") || v.strato || !scena.leggibile(v) || lista->property("count").toInt() == 0
            || lista->property("orientation").toInt() == Qt::Horizontal || dentroA(lista, "QQuickTumbler"))
            continue;
        const QRectF rl = rettangolo(lista);
        double sopra = -1;
        for (const Voce &w : scena.voci) {
            if (w.strato || w.item == lista || antenato(lista, w.item) || !eControllo(w.item)
                || (eTesto(w.item) && testoDi(w.item).trimmed().isEmpty()))
                continue;
            const QRectF r = w.item->inherits("QQuickText") ? righe(w.item) : rettangolo(w.item);
            if (r.bottom() <= rl.top() + 1 && r.right() > rl.left() && r.left() < rl.right())
                sopra = std::max(sopra, r.bottom());
        }
        if (sopra < 0)
            continue;
        QQuickItem *prima = nullptr;
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, prima), Q_ARG(int, 0));
        if (!prima)
            continue;
        const double distacco = rettangolo(prima).top() - sopra;
        const double avanzo = lista->height() - lista->property("contentHeight").toDouble();
        const double lontano = 1.5 * limiti.bersaglio;
        if (distacco > lontano && avanzo > distacco - lontano)
            aggiungi(reperti, Reperto::Tipo::Distante, lista,
                     QStringLiteral("la prima riga comincia %1 px sotto ciò che la precede, con %2 px vuoti in fondo alla lista")
                         .arg(numero(distacco), numero(avanzo)));
    }
}
} // namespace

LimitiImpaginazione LimitiImpaginazione::perDispositivo(double dpi, int dimensioneEtichette)
{
    LimitiImpaginazione l;
    l.dpi = dpi;
    l.corpo = dimensioneEtichette * 0.6;
    l.bersaglio = 7.0 / MM_PER_POLLICE * dpi;
    l.grande = 24.0 * dpi / 96.0;
    l.grandeGrassetto = 18.66 * dpi / 96.0;
    return l;
}

QString LimitiImpaginazione::descrizione() const
{
    return QStringLiteral("%1 dpi: testo almeno %2 px, bersaglio almeno %3 px (7 mm), testo grande da %4 px (%5 in grassetto)")
        .arg(numero(dpi), numero(corpo), numero(bersaglio), numero(grande), numero(grandeGrassetto));
}

QString Reperto::nomeTipo(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Taglio:
        return QStringLiteral("testo tagliato");
    case Tipo::Piccolo:
        return QStringLiteral("testo piccolo");
    case Tipo::Bersaglio:
        return QStringLiteral("bersaglio basso");
    case Tipo::Contrasto:
        return QStringLiteral("contrasto scarso");
    case Tipo::Sovrapposizione:
        return QStringLiteral("controlli sovrapposti");
    case Tipo::Stretto:
        return QStringLiteral("campo stretto");
    case Tipo::Nascosto:
        return QStringLiteral("contenuto nascosto");
    case Tipo::Distante:
        return QStringLiteral("lista distante");
    }
    return {};
}

QString Reperto::riga() const
{
    return nomeTipo(tipo) + QStringLiteral(": ") + dove + (testo.isEmpty() ? QString() : QStringLiteral(" \"") + testo + QLatin1Char('"'))
           + QStringLiteral(" - ") + misura;
}

MisuraImpaginazione::MisuraImpaginazione(QQuickWindow *finestra, const LimitiImpaginazione &limiti)
    : m_finestra(finestra)
    , m_limiti(limiti)
{
}

QList<Reperto> MisuraImpaginazione::misura()
{
    m_eccezioni.clear();
    const Scena scena(m_finestra);
    QList<Reperto> reperti;
    popupFuori(scena, QRectF(QPointF(0, 0), m_finestra->size()), reperti);
    contenutoFuoriDalPopup(scena, reperti);
    const QList<TestoVisibile> testi = testiVisibili(scena);
    tagliEPiccoli(testi, m_limiti, reperti);
    const auto inchiostro = contrasti(m_finestra, testi, m_limiti, reperti, m_eccezioni);
    bersagli(scena, m_limiti, reperti);
    sovrapposizioni(scena, inchiostro, reperti);
    campiStretti(scena, reperti);
    nascosti(scena, QRectF(QPointF(0, 0), m_finestra->size()), reperti);
    listeDistanti(scena, m_limiti, reperti);
    return reperti;
}
