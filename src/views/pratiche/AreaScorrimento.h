// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QPointF>
#include <QQuickItem>

class QPointerEvent;

// The case file's panel area: a sideways drag that starts anywhere over it,
// on a field, a button or a list's row, is a swipe. Like a Flickable it
// watches the pointer on its way to the controls inside and takes it over
// only once it has moved more sideways than up or down, so a tap still
// reaches the control under it and a list still scrolls. It watches before
// the controls see the pointer: a text field hands its ancestors a press
// moved to its own coordinates, which a pointer handler above it would
// take for a press elsewhere.
class AreaScorrimento : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AreaScorrimento(QQuickItem *parent = nullptr);

signals:
    // A sideways drag ended here: how far it went, negative to the left.
    void trascinato(qreal distanza);

protected:
    bool childMouseEventFilter(QQuickItem *figlio, QEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *evento) override;
    void touchUngrabEvent() override;

private:
    // One pointer followed from its press to its release, either way it comes.
    void segui(QPointerEvent *evento);
    // True once the drag has gone sideways past the platform's threshold.
    bool laterale(const QPointF &punto);

    QPointF m_inizio;
    bool m_premuto = false;
    bool m_laterale = false;
};
