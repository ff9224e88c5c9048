#pragma once
#include "oxcontrol_global.h"

#include <QFrame>

class QHBoxLayout;
class QPushButton;

// The title bar of the main windows: a left area for the window's own widgets, a right area for
// tool buttons and separators, then minimise, maximise and close. Pressing on its empty parts
// drags the window; a double click maximises or restores it.
class OXCONTROL_EXPORT CWindowTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit CWindowTitleBar(QWidget* parent = nullptr);
    ~CWindowTitleBar() override;

    void AddWidgetToLeft(QWidget* widget, int stretch = 0);
    void SetLeftLayoutMargin(int spacing);
    void SetLeftLayoutAlignment(Qt::Alignment alignment);
    void AddWidgetToRight(QWidget* widget, int stretch = 0);
    void AddToolButton(QPushButton* button);
    void InsertToolButton(int index, QPushButton* button);
    void AddSeparator();
    void SetChildVisible(const QString& name, bool visible);
    void EnterFullScreen(bool fullScreen);

protected:
    bool IsChildVisible(const QString& name);
    void InitSysButton();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

protected slots:
    void toggleMaxState();

private:
    QHBoxLayout* Area(const char* name) const;
};
