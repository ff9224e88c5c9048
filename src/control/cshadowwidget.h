#pragma once
#include "oxcontrol_global.h"

#include <QColor>
#include <QWidget>

class QGraphicsEffect;

// A plain widget that paints its style-sheet background and casts a soft drop shadow whose colour the
// skins set through qproperty-shadowColor. Until a colour is given there is no shadow at all.
class OXCONTROL_EXPORT CShadowWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor shadowColor READ getShadowColor WRITE setShadowColor DESIGNABLE true SCRIPTABLE true)

public:
    explicit CShadowWidget(QWidget* parent = nullptr);
    ~CShadowWidget() override;

    QColor getShadowColor() const;
    void setShadowColor(QColor color);

protected:
    void changeEvent(QEvent* event) override;

private:
    QColor m_shadowColor;
    QGraphicsEffect* m_shadowEffect = nullptr;
};
