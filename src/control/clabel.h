#pragma once
#include "oxcontrol_global.h"

#include <QLabel>

// A label that emits clicked() when pressed.
class OXCONTROL_EXPORT CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);

signals:
    void clicked();

public slots:
    void slotClicked() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
