#pragma once
// A document view to edit page content in: a real A4 document (a line of text, a picture and a web
// link on its first page) opened in a view shown offscreen, edit mode on, with the helpers to reach
// the element overlay's drawing item with the mouse as a user does.

#include "pdfdocument.h"

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>

class CPdfCore;
class CPdfWidget;
class ElementModule;
class QWidget;

namespace ElementFixture {

// Page points of what the first page holds.
QRectF ImageRect();  // (100, 100) - (300, 200): a 2 x 2 picture red, green / blue, yellow
QRectF LinkRect();   // (100, 400) - (300, 430): opens https://example.org/start
QPointF TextPoint(); // inside the line of text "Korvan page 1" (24 pt, 72 pt from the left)

bool WriteDocument(const QString& path);
// The engine's render of a page at scale 1 (page points are pixels).
QImage Render(PdfDocument& doc, int page);
// The id of the image under a page point; 0 when none.
int32_t ImageAt(PdfDocument& doc, int page, const QPointF& at);

} // namespace ElementFixture

class ElementView
{
public:
    // Opens the file in a view of 800 x 600 at half size (the whole first page in sight) with content
    // editing on for every kind.
    bool Open(const QString& path);

    CPdfWidget& View() { return *m_view; }
    CPdfCore& Core();
    ElementModule& Elements();
    PdfDocument& Document();
    QWidget* Viewport();

    // A page point of page 1 in the view's viewport (logical pixels).
    QPoint PageToViewport(const QPointF& point);
    // A page rectangle of page 1 in the overlay's scene.
    QPolygonF PageToScene(const QRectF& rect);
    // The mouse as a user moves it over the viewport: the move that hands the overlay the mouse,
    // then a press, moves and a release, each sent to the widget under the pointer.
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers releaseModifiers = Qt::NoModifier);
    void Click(const QPoint& at);
    void MoveTo(const QPoint& at);

private:
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers);

    std::unique_ptr<CPdfWidget> m_view;
    QWidget* m_pressed = nullptr;
};
