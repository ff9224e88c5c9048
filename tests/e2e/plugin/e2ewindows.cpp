// Finding the program's document windows and checking what the screen shows of them.

#include "e2ecase.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <common/cpageeditor.h>
#include <cpdfcore.h>
#include <displaymodule.h>
#include <pdfdocument.h>
#include <searchmodule.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>
#include <window/searchpanel.h>

#include <cmath>

namespace E2E {

// Every widget of the application is looked at, hidden windows included, so a caller that wants a
// window on screen must test for it, as DocumentWindow does. The list comes in no promised order,
// and the boxes stay owned by the program.
QList<MainBox*> DocumentWindows()
{
    QList<MainBox*> boxes;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        if (auto* box = qobject_cast<MainBox*>(w))
            boxes << box;
    }
    return boxes;
}

// Only the last part of the path is compared, so of two open files with the same name in different
// folders the one listed first is returned. Null means no such window is ready yet, which lets a
// caller ask again until it is.
MainBox* DocumentWindow(const QString& fileName)
{
    const QList<MainBox*> boxes = DocumentWindows();
    // A window counts once a paint has shown its first page.
    for (MainBox* box : boxes) {
        CPdfWidget* view = ViewOf(box);
        if (box->isVisible() && view && view->ArePagesShown() &&
            QFileInfo(box->GetDocumentFilePath()).fileName() == fileName)
            return box;
    }
    return nullptr;
}

// A null box gives a null view, so callers that hold an unchecked box need to test only the
// result. The search goes down through all nested children.
CPdfWidget* ViewOf(MainBox* box)
{
    return box ? box->findChild<CPdfWidget*>() : nullptr;
}

namespace {

// Both pictures go through these same steps, so their pixel formats don't count as a difference.
// The aspect ratio is ignored to force exactly the requested size: the comparison walks both
// images by the same row and column.
QImage Grey(const QImage& image, const QSize& size)
{
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

// Renders the page afresh with the engine, cuts out the part now in view, grabs the same area of
// the screen and compares the two in grey. The page number counts from 1. Each false return fills
// in why.
bool ScreenShowsPage(CPdfWidget* view, int pageNo, QString* why)
{
    CPdfCore* core = view ? view->GetPdfCore() : nullptr;
    if (!core || !core->GetDisplayModule() || !core->GetDocument()) {
        *why = QStringLiteral("no document in the view");
        return false;
    }
    DisplayModule* display = core->GetDisplayModule();
    // The page's place in the viewport: its layout rectangle less the scroll position.
    const QRect layout = display->GetPageLayoutRect(pageNo);
    const QPoint scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    const QRect inViewport = layout.translated(-scroll).intersected(view->viewport()->rect());
    // A strip under 100 pixels either way is too little to judge. The limit also keeps the
    // quarter-size images at 25 by 25 or more, so the average below never divides by zero.
    if (inViewport.width() < 100 || inViewport.height() < 100) {
        *why = QStringLiteral("page %1 is not on screen").arg(pageNo);
        return false;
    }
    // The whole page as the engine renders it at the view's size, then the visible part of it.
    const QSizeF pageSize = display->GetPageSize(pageNo);
    // At a rotation of 90 or 270 the page's height lies across the screen, so that is the side to
    // measure against. A page of 600 by 800 turned by 90 and laid out 1600 wide gives a scale of
    // 1600 / 800 = 2.
    const float scale =
        float(layout.width()) / float(display->GetRotation() % 180 ? pageSize.height() : pageSize.width());
    // The engine counts pages from 0, the view from 1.
    const PdfBitmapPtr bitmap = core->GetDocument()->RenderPageBitmap(
        pageNo - 1, 4, scale, display->GetRotation(), nullptr, 0, nullptr);
    if (!bitmap) {
        *why = QStringLiteral("the engine did not render page %1").arg(pageNo);
        return false;
    }
    // This QImage only wraps the bitmap's memory; copy() gives the cut its own pixels. The
    // rectangle is moved from viewport to page coordinates: with the page laid out at y 1000 and
    // the view scrolled to 1200, viewport y 0 becomes 0 - 1000 + 1200 = 200 down the page.
    const QImage engine = QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                                 PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                                 QImage::Format_RGBX8888)
                              .copy(inViewport.translated(-layout.topLeft() + scroll));

    // What the X server really shows there.
    const QPoint global = view->viewport()->mapToGlobal(inViewport.topLeft());
    QScreen* screen = view->screen();
    // Window id 0 grabs the screen itself, not the widget, so another window lying over the view
    // is in the picture and counts as a difference.
    const QImage shown =
        screen->grabWindow(0, global.x(), global.y(), inViewport.width(), inViewport.height()).toImage();

    // At a quarter of the size each pixel averages its neighbours, which evens out small
    // differences in the smoothing of glyph edges.
    const QSize small(inViewport.width() / 4, inViewport.height() / 4);
    const QImage a = Grey(engine, small);
    const QImage b = Grey(shown, small);
    double diff = 0;
    int inkEngine = 0;
    for (int y = 0; y < small.height(); ++y) {
        const uchar* ra = a.constScanLine(y);
        const uchar* rb = b.constScanLine(y);
        for (int x = 0; x < small.width(); ++x) {
            diff += std::abs(int(ra[x]) - int(rb[x]));
            inkEngine += ra[x] < 200;
        }
    }
    diff /= double(small.width() * small.height());
    // A blank render would match an empty window, so a page without a single pixel darker than 200
    // proves nothing and fails.
    if (inkEngine == 0) {
        *why = QStringLiteral("the engine's render of page %1 is blank").arg(pageNo);
        return false;
    }
    // The limit is on the average over all pixels: if a tenth of them are off by 50 levels, the
    // result is 5.0 and passes; with 15 percent it is 7.5 and fails.
    if (diff > 6.0) {
        *why = QStringLiteral("screen differs from the engine's page %1 by %2 grey levels on average")
                   .arg(pageNo)
                   .arg(diff, 0, 'f', 1);
        return false;
    }
    return true;
}

// Drives the search panel by keyboard until the hit numbered hitIndex, counted from 0, is current,
// then fills page and hit. It returns true only once the page editor has moved to that page too.
bool FindHit(MainBox* box, const QString& word, int hitIndex, int* page, QRectF* hit)
{
    CPdfWidget* view = ViewOf(box);
    auto* panel = box->findChild<SearchPanel*>();
    if (!view || !panel)
        return false;
    // A search starts at the page in view; a reopened file comes back at the page it was left on.
    view->GotoPage(1);
    if (!QTest::qWaitFor([view] { return view->GetCurrentPage() == 1; }, 10000))
        return false;
    panel->ShowPanel(QString());
    auto* edit = panel->findChild<QLineEdit*>();
    if (!edit)
        return false;
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, word);
    QTest::keyClick(edit, Qt::Key_Return);
    SearchModule* search = view->GetPdfCore()->GetSearchModule();
    // Typing may already have started the search; Return then steps. Either way, step with Return
    // until the wanted hit is the current one.
    if (!QTest::qWaitFor(
            [search, hitIndex] {
                // Results alone are not enough: the stepping below starts from the current index,
                // so one must have been chosen.
                return !search->IsRunning() && search->GetResultCount() > hitIndex &&
                       search->GetCurrentIndex() >= 0;
            },
            60000)) {
        qWarning("search: running %d, results %d, current %d, text '%s'", int(search->IsRunning()),
                 search->GetResultCount(), search->GetCurrentIndex(), qPrintable(edit->text()));
        return false;
    }
    while (search->GetCurrentIndex() < hitIndex) {
        const int before = search->GetCurrentIndex();
        QTest::keyClick(edit, Qt::Key_Return);
        // Each Return must move on by exactly one before the next is sent; otherwise the loop
        // could read an old index and press once too often.
        if (!QTest::qWaitFor([search, before] { return search->GetCurrentIndex() == before + 1; }, 10000))
            return false;
    }
    // If the search already stands past the wanted hit, the loop above never ran: current 1 with
    // hitIndex 0 ends here.
    if (search->GetCurrentIndex() != hitIndex || !search->GetCurrentResult(page, hit))
        return false;
    auto* pages = box->findChild<CPageEditor*>();
    return pages && QTest::qWaitFor([pages, page] { return pages->GetCurrentPage() == *page; }, 10000);
}

// Goes from page to document to viewport, then from device pixels to Qt's logical ones. A point at
// (100, 50) in a page laid out at (20, 1000), with the visible area starting at (0, 900), gives
// (120, 150), and (60, 75) at a pixel ratio of 2. The result may lie outside the viewport.
QPoint PagePointInViewport(CPdfWidget* view, int page, const QPointF& point)
{
    DisplayModule* display = view->GetPdfCore()->GetDisplayModule();
    const QPointF inPage = display->PagePointToView(page, display->GetScale(), display->GetRotation(), point);
    const QPointF doc =
        inPage + display->GetPageLayoutRect(page).topLeft() - display->GetVisibleRect().topLeft();
    return (doc / display->GetDevicePixelRatio()).toPoint();
}

// Sends the events straight to the viewport widget, past the window; WindowMouse goes through the
// window instead.
void DragInViewport(CPdfWidget* view, const QPoint& from, const QPoint& to)
{
    QWidget* viewport = view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = from + (to - from) * i / 4;
        // No button causes a move, but the left one is stated as held: a widget that asks
        // buttons() during a drag needs that.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

// Both ends are checked before any event is sent, so after false the page has seen no part of the
// drag.
bool DragOnPage(CPdfWidget* view, int page, const QPointF& fromPoint, const QPointF& toPoint)
{
    const QPoint from = PagePointInViewport(view, page, fromPoint);
    const QPoint to = PagePointInViewport(view, page, toPoint);
    const QRect area = view->viewport()->rect();
    if (!area.contains(from) || !area.contains(to))
        return false;
    DragInViewport(view, from, to);
    return true;
}

// Only the view's viewport is kept, so the view must outlive this object.
WindowMouse::WindowMouse(CPdfWidget* view) : m_viewport(view->viewport()) {}

// Qt has a window handle only once the top-level window has been created natively, so the view's
// window must have been shown.
QWindow* WindowMouse::Window() const
{
    return m_viewport->window()->windowHandle();
}

// Callers give viewport coordinates, while events sent to a QWindow are placed from the window's
// own corner.
QPoint WindowMouse::ToWindow(const QPoint& at) const
{
    return m_viewport->mapTo(m_viewport->window(), at);
}

void WindowMouse::Move(const QPoint& at)
{
    QTest::mouseMove(Window(), ToWindow(at));
}

void WindowMouse::Drag(const QPoint& from, const QPoint& to)
{
    // The window system drops a move that does not move; the pointer arrives from beside.
    Move(from + QPoint(3, 3));
    Move(from);
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, ToWindow(from));
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(Window(), ToWindow(from + (to - from) * i / 6));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, ToWindow(to));
}

// The approach from three pixels beside makes sure a real move comes before the press, even when
// the last click was on this same point.
void WindowMouse::Click(const QPoint& at)
{
    Move(at + QPoint(3, 3));
    Move(at);
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, ToWindow(at));
}

void WindowMouse::DoubleClick(const QPoint& at)
{
    Move(at + QPoint(3, 3));
    Move(at);
    QTest::mouseDClick(Window(), Qt::LeftButton, Qt::NoModifier, ToWindow(at));
}

} // namespace E2E
