// Orvanta: the movable annotation block of a pattern (model, size, date, parameters).
#pragma once

#include <QGraphicsTextItem>

class LXLekaloAnnotation : public QGraphicsTextItem
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 3 };

    LXLekaloAnnotation();

    int type() const override { return Type; }

    // Moves the block to pos the first time only: once placed (or dragged by the user)
    // it stays where it is when the pattern is rebuilt.
    void setPositionOnce(const QPointF &pos);
    bool isPlaced() const { return placed; }
    // The next setPositionOnce places the block again (a pattern drafted anew for another
    // size, not rebuilt for the user who may have moved it).
    void forgetPosition() { placed = false; }

private:
    bool placed = false;
};
