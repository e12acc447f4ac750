// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/pratiche/AreaScorrimento.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtMath>

namespace {
// Turns a sideways drag, by mouse or one finger, into the trascinato signal. While a child control
// has the pointer, childMouseEventFilter records the press and watches the moves, then grabs the
// pointer once laterale says the drag is sideways. From there the mouse and touch handlers pass
// the events to segui, which follows them to the release. Both paths share m_inizio, m_premuto and
// m_laterale, so a start noted by the filter still gives the distance at the end.
bool ePuntatore(const QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// A control that holds on to its drag (a list being scrolled) keeps it.
bool tieneIlPuntatore(const QObject *detentore)
{
    // Null when there is no grabber or it is not an item; both count as not holding on.
    const auto *elemento = qobject_cast<const QQuickItem *>(detentore);
    return elemento && (elemento->keepMouseGrab() || elemento->keepTouchGrab());
}
} // namespace

AreaScorrimento::AreaScorrimento(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this Qt does not call childMouseEventFilter.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

bool AreaScorrimento::childMouseEventFilter(QQuickItem *, QEvent *evento)
{
    if (!ePuntatore(evento))
        return false;
    auto *e = static_cast<QPointerEvent *>(evento);
    if (e->pointCount() != 1) {
        // Two fingers are a gesture of the control under them.
        m_premuto = false;
        return false;
    }
    const QEventPoint &punto = e->point(0);
    QObject *detentore = e->exclusiveGrabber(punto);
    if (detentore == this) {
        // Already ours: our own handlers have it.
        e->setAccepted(true);
        return true;
    }
    switch (punto.state()) {
    case QEventPoint::State::Pressed:
        // Scene coordinates, so filter and handlers measure from the same origin whichever item
        // receives the event.
        m_inizio = punto.scenePosition();
        m_premuto = true;
        m_laterale = false;
        return false;
    case QEventPoint::State::Updated:
        if (tieneIlPuntatore(detentore) || !laterale(punto.scenePosition()))
            return false;
        // The previous grabber loses the pointer, so the coming release is no tap for it.
        e->setExclusiveGrabber(punto, this);
        e->setAccepted(true);
        return true;
    default:
        // Released before it went sideways: the control's own tap.
        m_premuto = false;
        return false;
    }
}

bool AreaScorrimento::laterale(const QPointF &punto)
{
    if (!m_premuto)
        return false;
    if (!m_laterale) {
        const QPointF d = punto - m_inizio;
        // With a threshold of 10, 12 across and 5 down counts, 12 across and 15 down does not.
        // Once true it stays true until the next press, even if the drag bends or turns back.
        m_laterale = qAbs(d.x()) > QGuiApplication::styleHints()->startDragDistance() && qAbs(d.x()) > qAbs(d.y());
    }
    return m_laterale;
}

void AreaScorrimento::segui(QPointerEvent *evento)
{
    if (evento->pointCount() != 1) {
        // A second finger ends the drag: the later release finds m_premuto false and emits
        // nothing.
        m_premuto = false;
        evento->ignore();
        return;
    }
    const QEventPoint &punto = evento->point(0);
    switch (punto.state()) {
    case QEventPoint::State::Pressed:
        m_inizio = punto.scenePosition();
        m_premuto = true;
        m_laterale = false;
        break;
    case QEventPoint::State::Updated:
        laterale(punto.scenePosition());
        break;
    case QEventPoint::State::Released:
        // Pressed at x 300 and released at 180 gives -120.
        if (m_premuto && m_laterale)
            emit trascinato(punto.scenePosition().x() - m_inizio.x());
        m_premuto = false;
        break;
    default:
        break;
    }
    evento->accept();
}

void AreaScorrimento::mousePressEvent(QMouseEvent *evento)
{
    segui(evento);
}

void AreaScorrimento::mouseMoveEvent(QMouseEvent *evento)
{
    segui(evento);
}

void AreaScorrimento::mouseReleaseEvent(QMouseEvent *evento)
{
    segui(evento);
}

void AreaScorrimento::mouseUngrabEvent()
{
    // The grab is gone, so no release will follow: the drag is dropped without a signal.
    m_premuto = false;
}

void AreaScorrimento::touchEvent(QTouchEvent *evento)
{
    segui(evento);
}

void AreaScorrimento::touchUngrabEvent()
{
    m_premuto = false;
}
