#pragma once
#include "oxcontrol_global.h"

#include <QString>
#include <QWidget>

// A top-level window without system title bar that keeps native moving and resizing: a 4-pixel
// resize band runs along its edges, and every point no child widget covers acts as the caption.
// The window system does the actual move or resize (CWindowGrip); the hit codes are CWindowGrip's.
class OXCONTROL_EXPORT MuWinWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MuWinWindow(QWidget* parent = nullptr);
    ~MuWinWindow() override;

    QString iconFileName() const;
    void setWindowIcon(const QString& fileName);
    void setWindowTitle(const QString& title);
    bool isMaximized() const;

    // What a point (window coordinates) is: a resize band, the caption or client area.
    long long HitTest(const QPoint& pos) const;
    // The same for a point in native screen pixels, as the window grip asks.
    int NativeHitTest(const QPoint& nativePos) const;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    long long calculateBorder(const QPoint& pos) const;

    QString m_iconFileName;
    QString m_windowTitle;
    bool m_maximized = false;
};
