// Orvanta: the graphics item that holds and paints pattern pieces.
#include "pattern/lxlekaloitem.h"

#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>

#include <cmath>

LXLekaloItem::LXLekaloItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
}

LXLekaloItem::~LXLekaloItem() = default;

void LXLekaloItem::addPoint(const QPointF &point, const QString &name)
{
    points.append(LekaloPoint{name, point.x(), point.y()});
}

QGraphicsTextItem *LXLekaloItem::newLabel(const QPointF &pos, const QString &html, qreal width, qreal angle)
{
    auto *label = new QGraphicsTextItem(this);
    label->setPos(pos);
    label->setHtml(html);
    label->setData(LabelHtmlKey, html);
    label->setTextWidth(width);
    label->setRotation(angle);   // clockwise on screen for positive angles
    labels.append(label);
    return label;
}

void LXLekaloItem::addLabel(const QRectF &rect, const QString &html, qreal angle)
{
    newLabel(rect.topLeft(), html, rect.width(), angle);
}

void LXLekaloItem::addMemo(const QLineF &line, const QString &html)
{
    // The line's angle is counter-clockwise positive on screen and is applied as the item's
    // clockwise rotation: a left-to-right line's text runs on to the right from p2, a line
    // drawn downwards gets its text running upwards from its lower end.
    newLabel(line.p2(), html, line.length(), line.angle());
}

void LXLekaloItem::addLongThread(const QLineF &line, const QString &html)
{
    addMemo(line, html);
    prepareGeometryChange();   // the grain line widens the bounding rectangle
    threads.moveTo(line.p1());
    threads.lineTo(line.p2());
}

void LXLekaloItem::addControlLine(const QLineF &line, const QString &name)
{
    QPainterPath path;
    path.moveTo(line.p1());
    path.lineTo(line.p2());
    controlLines.append(ControlLine{name, path});
}

void LXLekaloItem::clearPoints()
{
    points.clear();
}

void LXLekaloItem::clearLabels()
{
    for (QGraphicsTextItem *label : std::as_const(labels)) {
        label->hide();
        label->deleteLater();
    }
    labels.clear();
}

void LXLekaloItem::clear()
{
    prepareGeometryChange();
    outline = QPainterPath();
    threads = QPainterPath();
    controlLines.clear();
    clearLabels();
    clearPoints();
}

QRectF LXLekaloItem::boundingRect() const
{
    QRectF r;
    if (!outline.isEmpty())
        r = outline.boundingRect();
    if (!threads.isEmpty())
        r = r.isNull() ? threads.boundingRect() : r.united(threads.boundingRect());
    return r;
}

QRectF LXLekaloItem::pieceSceneRect() const
{
    return mapRectToScene(boundingRect());
}

QString LXLekaloItem::pointInfoText(const LekaloPoint &point)
{
    // Halves round upward: 12.5 -> 13, -7.5 -> -7. floor(v + 0.5) would misround
    // 0.49999999999999994, and v - floor(v) is exact.
    const auto roundUp = [](double v) {
        double r = std::floor(v);
        if (v - r >= 0.5)
            r += 1;
        return QString::number(r + 0.0, 'f', 0);   // + 0.0 turns -0 into 0
    };
    return QStringLiteral("%1 (%2;%3)").arg(point.name, roundUp(point.x), roundUp(point.y));
}

void LXLekaloItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();

    // The caller's pen, 2 mm wide; outlines are never filled.
    QPen outlinePen = painter->pen();
    outlinePen.setWidthF(2);
    painter->setPen(outlinePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline);

    QPen threadPen(Qt::black, 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    threadPen.setCosmetic(true);
    painter->setPen(threadPen);
    painter->drawPath(threads);

    QPen controlPen(Qt::black, 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    controlPen.setCosmetic(true);
    painter->setPen(controlPen);
    for (const ControlLine &line : std::as_const(controlLines)) {
        painter->drawPath(line.path);
        if (line.name.isEmpty() || line.path.elementCount() < 2)
            continue;
        const QPointF first = line.path.elementAt(0);
        const QPointF last = line.path.elementAt(line.path.elementCount() - 1);
        // Centred in the 20 mm band below the line between its ends. Normalised so that a
        // line drawn right to left keeps its name, and never clipped, so that a name wider
        // than its line (or on a vertical line) stays readable.
        const QRectF box = QRectF(first.x(), first.y(), last.x() - first.x(), 20).normalized();
        painter->drawText(box, Qt::AlignCenter | Qt::TextDontClip, line.name);
    }

    painter->restore();

    if (showPointInfo) {
        for (const LekaloPoint &p : std::as_const(points)) {
            painter->drawText(QPointF(p.x, p.y), pointInfoText(p));
            painter->drawRect(QRectF(p.x - 2, p.y - 2, 4, 4));
        }
    }
}
