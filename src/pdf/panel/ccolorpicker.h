#pragma once

#include "oxpdf_global.h"

#include <transparentwidget.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <functional>

namespace OxBase {
class PortalColorPicker;
}

// Takes a colour from the screen: the picker covers every screen with a frozen picture of them, follows the
// mouse with a round magnifier that shows the pixels around the pointer at twice their size, and reports the
// pixel under the pointer on a left click. A right click, Escape, Return or Enter end the pick without a
// colour. Where the screen cannot be read (Wayland) the desktop portal's own colour pick takes over. It
// deletes itself when it closes.
class OXPDF_EXPORT CColorPicker : public TransparentWidget
{
    Q_OBJECT

public:
    // Reads the desktop: fills area with its place (all screens) and answers its pixels (device
    // pixels); a null pixmap when the desktop cannot be read.
    using GrabFunction = std::function<QPixmap(QRect* area)>;

    explicit CColorPicker(QWidget* parent = nullptr);
    ~CColorPicker() override;

    // Grabs every screen and shows the picker over all of them (true). When the screen
    // cannot be read, asks the desktop portal for a pick instead and shows nothing (false): its
    // answer comes as colorSelected, as a close without a colour, or as pickUnavailable.
    bool startPick();
    void placeOnFirstScreen();
    QColor pickedColor() const { return m_picked; }

    // The magnifier's square around a pointer position, and the piece of the picture (device
    // pixels) it shows.
    static QRect MagnifierRect(const QPoint& cursor);
    static QRect SourceRect(const QPoint& cursor, qreal dpr);

    // For tests only: reads the screen in place of the windowing system.
    static void SetGrabFunction(GrabFunction grab);

signals:
    void colorSelected(const QColor& color);
    // Neither the screen nor the desktop portal could give a colour; the picker closes next.
    void pickUnavailable();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetCursorPos(const QPoint& pos);
    QPixmap Magnifier() const;
    void PickThroughPortal();

    QPixmap m_screenshot;
    QImage m_pixels;
    qreal m_dpr = 1.0;
    QColor m_picked;
    QPoint m_cursor;
    OxBase::PortalColorPicker* m_portal = nullptr;
};
