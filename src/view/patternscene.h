// Orvanta: the scene of one pattern view.
#pragma once

#include <QGraphicsScene>

// One scene unit is one millimetre of the finished pattern.
class PatternScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit PatternScene(QObject *parent = nullptr);

signals:
    void leftClicked(QPointF scenePos);
    void rightClicked(QPointF scenePos);
    void middleClicked(QPointF scenePos);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
};
