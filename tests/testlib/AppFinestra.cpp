// SPDX-License-Identifier: LicenseRef-Proprietary
#include "AppFinestra.h"
#include "Gesti.h"

#include "Navigatore.h"
#include "properties/Properties.h"

#include <QTest>

AppFinestra::AppFinestra(const Apparecchio &apparecchio)
    : m_apparecchio(apparecchio)
{
    FontiDispositivo::fissa(apparecchio.dati);
    Properties::checkProperties();
}

bool AppFinestra::avvia()
{
    orvan.inizializza();
    finestra = orvan.caricaFinestra(engine);
    if (!finestra)
        return false;
    finestra->resize(m_apparecchio.dati.larghezza, m_apparecchio.dati.altezza);
    orvan.avvia();
    return QTest::qWaitForWindowExposed(finestra);
}

bool AppFinestra::entraFinoAllaHome()
{
    if (!avvia() || !QTest::qWaitFor([&] { return paginaDi(QStringLiteral("LoginView")); }))
        return false;
    QMetaObject::invokeMethod(elemento("btnLogin"), "clicked");
    (void)QTest::qWaitFor([&] { return paginaDi(QStringLiteral("EulaView")) || paginaDi(QStringLiteral("OrvanHomeView")); },
                          60000);
    if (paginaDi(QStringLiteral("EulaView")))
        QMetaObject::invokeMethod(elemento("btnAccetto"), "clicked");
    return attendiPagina(QStringLiteral("OrvanHomeView"));
}

QQuickItem *AppFinestra::pagina() const
{
    auto *pila = finestra ? finestra->findChild<QQuickItem *>(QStringLiteral("pila")) : nullptr;
    return pila ? pila->property("currentItem").value<QQuickItem *>() : nullptr;
}

bool AppFinestra::paginaDi(const QString &nome)
{
    QQuickItem *p = pagina();
    return nav().getNomeCorrente() == nome && p
           && p->property("schermata").value<QObject *>() == nav().getSchermataCorrente();
}

bool AppFinestra::attendiPagina(const QString &nome, int ms)
{
    auto *pila = finestra ? finestra->findChild<QQuickItem *>(QStringLiteral("pila")) : nullptr;
    return pila && QTest::qWaitFor([&] { return paginaDi(nome) && !pila->property("busy").toBool(); }, ms);
}

QQuickItem *AppFinestra::elemento(const char *nome) const
{
    QQuickItem *p = pagina();
    return p ? p->findChild<QQuickItem *>(QLatin1String(nome)) : nullptr;
}

namespace {
QQuickItem *cercaVisibile(QQuickItem *radice, QLatin1String nome)
{
    if (!radice->isVisible())
        return nullptr;
    if (radice->objectName() == nome)
        return radice;
    for (QQuickItem *figlio : radice->childItems())
        if (QQuickItem *trovato = cercaVisibile(figlio, nome))
            return trovato;
    return nullptr;
}
} // namespace

QQuickItem *AppFinestra::elementoVisibile(const char *nome) const
{
    return finestra ? cercaVisibile(finestra->contentItem(), QLatin1String(nome)) : nullptr;
}

QPoint AppFinestra::centro(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool AppFinestra::clic(const QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    if (tocco())
        tocca(centro(item));
    else
        clicMouse(centro(item));
    return true;
}

void AppFinestra::clicMouse(QPoint punto)
{
    Gesti::tocca(finestra, punto, false);
}

QPointingDevice *AppFinestra::dito()
{
    return Gesti::dito();
}

void AppFinestra::tocca(QPoint punto)
{
    Gesti::tocca(finestra, punto, true);
}

void AppFinestra::trascina(QPoint da, QPoint a, int passi)
{
    Gesti::trascina(finestra, da, a, passi, tocco());
}

void AppFinestra::trascinaMouse(QPoint da, QPoint a, int passi)
{
    Gesti::trascina(finestra, da, a, passi, false);
}

void AppFinestra::trascinaDito(QPoint da, QPoint a, int passi)
{
    Gesti::trascina(finestra, da, a, passi, true);
}

void AppFinestra::premi(QPoint punto, bool conDito)
{
    Gesti::premi(finestra, punto, conDito);
}

void AppFinestra::muovi(QPoint punto, bool conDito)
{
    Gesti::muovi(finestra, punto, conDito);
}

void AppFinestra::rilascia(QPoint punto, bool conDito)
{
    Gesti::rilascia(finestra, punto, conDito);
}

void AppFinestra::trascinaFermo(QPoint da, QPoint a, int passi)
{
    Gesti::trascinaFermo(finestra, da, a, passi, tocco());
}

bool AppFinestra::portaInVista(const QQuickItem *item)
{
    if (!item)
        return false;
    const QQuickItem *vista = item->parentItem();
    while (vista && !vista->inherits("QQuickFlickable"))
        vista = vista->parentItem();
    const auto inVista = [&] {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF v = vista ? vista->mapRectToScene(QRectF(0, 0, vista->width(), vista->height()))
                               : QRectF(0, 0, finestra->width(), finestra->height());
        return v.contains(r);
    };
    for (int volta = 0; vista && volta < 8 && !inVista(); ++volta) {
        const QRectF v = vista->mapRectToScene(QRectF(0, 0, vista->width(), vista->height()));
        const bool sotto = item->mapToScene(QPointF(0, item->height())).y() > v.bottom();
        const int corsa = int(v.height() / 3);
        const QPoint da(int(v.left()) + 10, int(v.center().y()) + (sotto ? corsa / 2 : -corsa / 2));
        trascinaFermo(da, da + QPoint(0, sotto ? -corsa : corsa));
        if (!QTest::qWaitFor([&] { return !vista->property("moving").toBool(); }))
            return false;
    }
    return inVista();
}

bool AppFinestra::scrivi(QQuickItem *campo, const QString &testo)
{
    if (!clic(campo))
        return false;
    if (!QTest::qWaitFor([&] { return campo->hasActiveFocus(); }, 2000))
        campo->forceActiveFocus();
    // One key event per character as the user sees it: a surrogate pair
    // arrives whole, as a keyboard or input method hands it over.
    for (int i = 0; i < testo.size(); ++i) {
        const int n = testo.at(i).isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const QString carattere = testo.mid(i, n);
        QTest::sendKeyEvent(QTest::Press, finestra, Qt::Key_unknown, carattere, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, finestra, Qt::Key_unknown, carattere, Qt::NoModifier);
        i += n - 1;
    }
    return true;
}
