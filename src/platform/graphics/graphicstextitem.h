#pragma once
#include <QGraphicsTextItem>

namespace Graphics {

// Free text typed on a drawing (item type UserType + 3). Tells when it loses the focus, so its
// owner can drop it when it was left empty.
class GraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    enum
    {
        Type = UserType + 3
    };
    explicit GraphicsTextItem(QGraphicsItem* parent = nullptr);
    ~GraphicsTextItem() override;
    int type() const override { return Type; }

signals:
    void lostFocus(GraphicsTextItem* item);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace Graphics
