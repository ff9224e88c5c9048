#pragma once
#include "oxcontrol_global.h"

#include <QWidget>

// A click popup with a transparent margin around a shadowed content frame; closing is Qt's own
// (a click outside hides it).
class OXCONTROL_EXPORT CPopupBox : public QWidget
{
    Q_OBJECT

public:
    explicit CPopupBox(QWidget* parent = nullptr);
    ~CPopupBox() override;

    QWidget* contentWidget() const;

private:
    QWidget* m_contentWidget = nullptr;
};
