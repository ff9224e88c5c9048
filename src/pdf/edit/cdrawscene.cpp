#include "cdrawscene.h"

#include <QGraphicsSceneMouseEvent>

CDrawScene::CDrawScene(QObject* parent) : QGraphicsScene(parent)
{
    // A handful of items, some of them covering the whole view while armed.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

CDrawScene::~CDrawScene() = default;

void CDrawScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    // Told before the items get the press, so that an item the canvas arms for this press
    // takes it and is drawn by the same drag.
    if (button == Qt::LeftButton)
        emit SignalLeftButtonClicked(event->scenePos());
    QGraphicsScene::mousePressEvent(event);
}
