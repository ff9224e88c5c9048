#pragma once
#include "oxcontrol_global.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>

class CWindowGrip;

// A main window without the system title bar and border that still behaves like a native
// top-level window: it resizes from its edges and corners and is dragged by a title-bar widget of
// its own. The hit test decides, per point, between resize bands, caption and client area; the
// window manager then carries out the gesture.
class OXCONTROL_EXPORT CFramelessWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CFramelessWindow(QWidget* parent = nullptr);
    ~CFramelessWindow() override;

    void setResizeable(bool resizeable);
    bool isResizeable() const { return m_resizeable; }
    void setResizeableAreaWidth(int width);

    // The window-part code (CWindowGrip::HitCode) of a point in native screen pixels.
    int hitTest(const QPoint& nativePos) const;

    void setContentsMargins(const QMargins& margins);
    void setContentsMargins(int left, int top, int right, int bottom);
    QMargins contentsMargins() const;
    QRect contentsRect() const;
    void getContentsMargins(int* left, int* top, int* right, int* bottom) const;

public slots:
    void showFullScreen();

protected:
    void setTitleBar(QWidget* titleBar);
    void addIgnoreWidget(QWidget* widget);
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Margin bookkeeping of the maximised state: the frame the window manager keeps outside the
    // screen is added to the margins while maximised and removed once afterwards.
    void applyMaximizedFrame(const QMargins& frame);
    void restoreNormalFrame();

private slots:
    void onTitleBarDestroyed();

private:
    void FollowWindowState();

    QWidget* m_titleBar = nullptr;
    QList<QWidget*> m_ignoreWidgets;
    int m_borderWidth = 5;
    QMargins m_margins;
    QMargins m_frames;
    bool m_justMaximized = false;
    bool m_resizeable = true;
    CWindowGrip* m_grip = nullptr;
};
