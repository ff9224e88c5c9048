#pragma once
#include "oxcontrol_global.h"

#include <QMainWindow>
#include <QVariant>

class CStyleTitleBar;
class QGraphicsDropShadowEffect;

// A frameless main window whose central widget is a container with a 12-pixel transparent margin,
// a drop shadow, a title bar and a main widget. Maximising drops the margin and the shadow.
class OXCONTROL_EXPORT CFixedWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CFixedWindow(QWidget* parent = nullptr);
    ~CFixedWindow() override;

    void SetUseEffect(bool use);

protected:
    void InitCentralWidget();
    virtual CStyleTitleBar* NewTitleBar(QWidget* parent);
    virtual QWidget* NewMainWidget(QWidget* parent);
    void RefreshStyle(QWidget* widget, const char* name, QVariant value);
    void AddShadow(QWidget* widget, bool add);
    void changeEvent(QEvent* event) override;
    CStyleTitleBar* GetTitleBar();

private:
    void FollowWindowState();

    CStyleTitleBar* m_titleBar = nullptr;
    QGraphicsDropShadowEffect* m_shadowEffect = nullptr;
    bool m_useEffect = true;
};
