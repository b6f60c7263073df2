// Orvanta: the graphics item that holds and paints pattern pieces.
#pragma once

#include "pattern/lekalopoint.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QPainterPath>
#include <QVector>

class QGraphicsTextItem;

// A named dotted line on a piece (hip line, knee line): move to p1, line to p2.
struct ControlLine
{
    QString name;
    QPainterPath path;
};

class LXLekaloItem : public QGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };
    // Item data key under which every label keeps the html it was made from.
    enum { LabelHtmlKey = 0x4c48 };

    explicit LXLekaloItem(QGraphicsItem *parent = nullptr);
    ~LXLekaloItem() override;

    int type() const override { return Type; }

    void addPoint(const QPointF &point, const QString &name);
    // A rich-text label at rect's top-left, text width = rect width, rotated clockwise by angle.
    void addLabel(const QRectF &rect, const QString &html, qreal angle);
    // A rich-text label that starts at line.p2() and runs along the line's direction.
    void addMemo(const QLineF &line, const QString &html);
    // A grain line from p1 to p2 with its memo.
    void addLongThread(const QLineF &line, const QString &html);
    void addControlLine(const QLineF &line, const QString &name);

    void clearPoints();
    void clearLabels();
    void clear();

    // Only the outline and the grain lines count.
    QRectF boundingRect() const override;
    QRectF pieceSceneRect() const;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // "name (x;y)" with halves rounded toward +infinity.
    static QString pointInfoText(const LekaloPoint &point);

    QPainterPath outline;   // every cut line, millimetres
    QPainterPath threads;   // grain lines, one segment each
    QVector<ControlLine> controlLines;
    bool showPointInfo = false;
    LekaloPoints points;
    QVector<QGraphicsTextItem *> labels;

private:
    QGraphicsTextItem *newLabel(const QPointF &pos, const QString &html, qreal width, qreal angle);
};
