// Orvanta: the movable annotation block of a pattern.
#include "pattern/lxlekaloannotation.h"

LXLekaloAnnotation::LXLekaloAnnotation()
    : QGraphicsTextItem(nullptr)
{
    setObjectName(QStringLiteral("LXLekaloAnnotation"));
    setFlags(QGraphicsItem::ItemIsMovable);
    setZValue(99);
    // The text is laid out in scene millimetres; 0.4 gives a small printed size.
    setTransform(QTransform::fromScale(0.4, 0.4));
}

void LXLekaloAnnotation::setPositionOnce(const QPointF &pos)
{
    if (placed)
        return;
    setPos(pos);
    placed = true;
}
