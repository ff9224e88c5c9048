#pragma once
#include "oxpdf_global.h"

#include <QGraphicsScene>

// The scene of the drawing canvas: tells of every left-button press, in scene coordinates.
class OXPDF_EXPORT CDrawScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CDrawScene(QObject* parent = nullptr);
    ~CDrawScene() override;

signals:
    void SignalLeftButtonClicked(const QPointF& point);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};
