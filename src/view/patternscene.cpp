// Orvanta: the scene of one pattern view.
#include "view/patternscene.h"

#include <QGraphicsSceneMouseEvent>

// Emits the signal for the pressed button with the position in scene units, then hands the event
// to QGraphicsScene so items still get the press; other buttons emit nothing.
PatternScene::PatternScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void PatternScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        emit leftClicked(event->scenePos());
        break;
    case Qt::RightButton:
        emit rightClicked(event->scenePos());
        break;
    case Qt::MiddleButton:
        emit middleClicked(event->scenePos());
        break;
    default:
        break;
    }
    QGraphicsScene::mousePressEvent(event);
}
