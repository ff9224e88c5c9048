#pragma once
#include "oxcontrol_global.h"

#include <QString>
#include <QWidget>

// A top-level window without system title bar that keeps native moving and resizing: a 4-pixel
// resize band runs along its edges, and every point no child widget covers acts as the caption.
// The window system does the actual move or resize (QWindow::startSystemMove/startSystemResize).
class OXCONTROL_EXPORT MuWinWindow : public QWidget
{
    Q_OBJECT

public:
    // Answers of the hit test, numbered as the window system's non-client hit codes.
    enum HitCode : long long
    {
        HitClient = 1,
        HitCaption = 2,
        HitLeft = 10,
        HitRight = 11,
        HitTop = 12,
        HitTopLeft = 13,
        HitTopRight = 14,
        HitBottom = 15,
        HitBottomLeft = 16,
        HitBottomRight = 17,
    };

    explicit MuWinWindow(QWidget* parent = nullptr);
    ~MuWinWindow() override;

    QString iconFileName() const;
    void setWindowIcon(const QString& fileName);
    void setWindowTitle(const QString& title);
    bool isMaximized() const;

    // What a point (window coordinates) is: a resize band, the caption or client area.
    long long HitTest(const QPoint& pos) const;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    long long calculateBorder(const QPoint& pos) const;

    QString m_iconFileName;
    QString m_windowTitle;
    bool m_maximized = false;
};
