#pragma once
#include "oxcontrol_global.h"

#include <QWidget>

class QPushButton;

// A light title row: a left area, a right area for tool buttons and separators, and small
// minimise, maximise and close buttons. It does not drag or zoom its window itself.
class OXCONTROL_EXPORT QWKWindowBar : public QWidget
{
    Q_OBJECT

public:
    explicit QWKWindowBar(QWidget* parent = nullptr);
    ~QWKWindowBar() override;

    void AddWidgetToLeft(QWidget* widget);
    void AddToolButton(QPushButton* button);
    void AddSeparator();
    void SetChildVisible(const QString& name, bool visible);

public slots:
    void toggleMaxState();

protected:
    void InitSysButton();
    bool IsChildVisible(const QString& name);
};
