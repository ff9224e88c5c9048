#pragma once
#include "oxcontrol_global.h"

#include <QCheckBox>

// A check box whose text re-flows at word boundaries to the width the layout gives it.
class OXCONTROL_EXPORT LineWrappedCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit LineWrappedCheckBox(QWidget* parent = nullptr);
    explicit LineWrappedCheckBox(const QString& text, QWidget* parent = nullptr);
    ~LineWrappedCheckBox() override;

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void wrapLines(int width);
};
