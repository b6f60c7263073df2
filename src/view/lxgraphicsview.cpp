// Orvanta: a graphics view that zooms with the wheel and pans with the left button.
#include "view/lxgraphicsview.h"

#include "pattern/lxlekaloannotation.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

lxGraphicsView::lxGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
}

qreal lxGraphicsView::currentScale() const
{
    return transform().mapRect(QRectF(0, 0, 1, 1)).width();
}

void lxGraphicsView::mousePressEvent(QMouseEvent *event)
{
    // A press on the annotation is left to the scene, which lets the user drag the block.
    const QGraphicsItem *item = itemAt(event->position().toPoint());
    const bool onAnnotation = item && item->type() == LXLekaloAnnotation::Type;
    if (!onAnnotation && event->button() == Qt::LeftButton) {
        viewport()->setCursor(Qt::OpenHandCursor);
        panStart = event->position();
        panning = true;
    }
    QGraphicsView::mousePressEvent(event);
}

void lxGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (!panning) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const QPointF delta = event->position() - panStart;
    panStart = event->position();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - qRound(delta.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() - qRound(delta.y()));
    event->accept();
}

void lxGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (panning) {
        viewport()->unsetCursor();
        panning = false;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void lxGraphicsView::wheelEvent(QWheelEvent *event)
{
    // One ordinary wheel step is 120 eighths of a degree: a factor of 1/sqrt(2) away from
    // the user, sqrt(2) towards. Zoom is about the view's centre (the default anchor).
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        // A sideways wheel or touchpad swipe scrolls as usual.
        QGraphicsView::wheelEvent(event);
        return;
    }
    event->accept();
    const qreal factor = std::pow(2.0, -delta / 240.0);
    const qreal next = currentScale() * factor;
    if (next < minimumScale || next > maximumScale)
        return;
    scale(factor, factor);
}
