// Orvanta: the movable mark-list block on a page picture of the print dialog.
#include "print/pagemark.h"

#include <QMouseEvent>
#include <QPainter>

PageMark::PageMark(QWidget *parent)
    : QWidget(parent)
{
    // The block stays hidden until on_marksView_changed(true) shows it.
    hide();
}

void PageMark::setPageGeometry(const QRect &area, const QSizeF &pageMm)
{
    allowedArea = area;
    pageSize = pageMm;
    // Only the stored centre is reset here; the widget itself moves when returnToStart() or
    // setMarksCount() runs.
    centre = startCentre();
}

QPointF PageMark::startCentre() const
{
    return start.value_or(QPointF(pageSize.width() / 2, pageSize.height() / 2));
}

void PageMark::setStartCentre(const QPointF &mm)
{
    start = mm;
    returnToStart();
}

void PageMark::returnToStart()
{
    // The block's px size is rounded: its place is clamped into the area, while the printed
    // list keeps the exact start.
    const QSizeF scale = pxPerMm();
    const QPointF c = startCentre();
    QPoint topLeft(qRound(allowedArea.x() + c.x() * scale.width() - width() / 2.0),
                   qRound(allowedArea.y() + c.y() * scale.height() - height() / 2.0));
    // qMax keeps the upper bound from dropping below the lower one, so a block wider than the area
    // sticks to its left edge; right() + 1 is used because QRect's right() is left + width - 1.
    topLeft.setX(qBound(allowedArea.left(), topLeft.x(), qMax(allowedArea.left(), allowedArea.right() + 1 - width())));
    topLeft.setY(qBound(allowedArea.top(), topLeft.y(), qMax(allowedArea.top(), allowedArea.bottom() + 1 - height())));
    move(topLeft);
    // The centre keeps the exact start in mm rather than one read back from the rounded, clamped
    // px position.
    centre = c;
    update();
}

QSizeF PageMark::pxPerMm() const
{
    // Before the geometry is known the scale is 1 px per mm, which avoids dividing by zero.
    if (pageSize.isEmpty() || allowedArea.isEmpty())
        return QSizeF(1, 1);
    return QSizeF(allowedArea.width() / pageSize.width(), allowedArea.height() / pageSize.height());
}

void PageMark::setMarkActivePos(int column, int row)
{
    activeColumn = column;
    activeRow = row;
    update();
}

void PageMark::on_marksView_changed(bool visible)
{
    shown = visible;
    setVisible(visible);
}

void PageMark::setMarksCount(QSize count)
{
    columns = qMax(0, count.width());
    rows = qMax(0, count.height());
    const QSizeF scale = pxPerMm();
    cellSize = QSizeF(20 * scale.width(), 20 * scale.height());
    // The block is sized with the printed 2 mm gap, plus one px per cell for the outlines.
    const int w = int(columns * (20 + gap) * scale.width()) + columns;
    const int h = int(rows * (20 + gap) * scale.height()) + rows;
    resize(w, h);
    returnToStart();
}

void PageMark::positionMove(QPointF topLeft)
{
    const QRect moved(topLeft.toPoint(), size());
    // A position that would put any part outside the area is ignored, not clamped.
    if (!allowedArea.contains(moved))
        return;
    move(moved.topLeft());
    updateCentre();
}

void PageMark::updateCentre()
{
    const QSizeF scale = pxPerMm();
    // The centre is read from the widget's geometry against the area's corner and turned back into
    // mm through the scale.
    const QPointF offset = QRectF(geometry()).center() - QPointF(allowedArea.topLeft());
    centre = QPointF(offset.x() / scale.width(), offset.y() / scale.height());
}

void PageMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Cells are painted with 2 px between them, and a cell matching the active column and
            // row is filled black.
            const QRectF cell(column * (cellSize.width() + 2), row * (cellSize.height() + 2),
                              cellSize.width(), cellSize.height());
            if (column == activeColumn && row == activeRow)
                painter.fillRect(cell, Qt::black);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(cell);
            // The thicker top edge is drawn over the outline to mark each cell's top.
            painter.setPen(QPen(Qt::black, 2));
            painter.drawLine(cell.topLeft(), cell.topRight());
        }
    }
}

void PageMark::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setCursor(Qt::OpenHandCursor);
    // pressPos is in widget coordinates and the widget moves with the drag, so each later offset
    // keeps the pressed point under the cursor.
    pressPos = event->position();
    dragging = true;
}

void PageMark::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint offset = (event->position() - pressPos).toPoint();
    const QRect moved = geometry().translated(offset);
    // A move that would leave the area is dropped whole, so the block stops at the edge instead of
    // sliding along it.
    if (!allowedArea.contains(moved))
        return;
    if (event->modifiers() & Qt::ShiftModifier) {
        // With Shift held this block does not move itself; it only emits the position for whatever
        // is connected to movingToPosition.
        emit movingToPosition(QPointF(moved.topLeft()));
    } else {
        move(moved.topLeft());
        updateCentre();
    }
}

void PageMark::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    unsetCursor();
    dragging = false;
}
