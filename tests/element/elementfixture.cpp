/*
 * Writes a small PDF and drives a real view of it with synthetic mouse events. The free functions
 * work straight on a document and the engine, while the ElementView methods go through the
 * CPdfWidget that Open creates, so Open must have returned true before they are called. Page
 * points pass through the display module to become viewport pixels, and the mouse helpers deliver
 * those through Send, which remembers the pressed widget from a press to its release.
 */
#include "elementfixture.h"

#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "pdffixtures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMouseEvent>
#include <QThread>

namespace ElementFixture {

QRectF ImageRect()
{
    return QRectF(QPointF(100, 100), QPointF(300, 200));
}

QRectF LinkRect()
{
    return QRectF(QPointF(100, 400), QPointF(300, 430));
}

QPointF TextPoint()
{
    return QPointF(110, 92);
}

// Success is reported in different ways here: LoadFile and Save return 0 for it, AddImage returns
// 0 for failure, and AddLink gives an id whose num must be above 0.
bool WriteDocument(const QString& path)
{
    // The engine may not have been started yet by a document core.
    if (PDFCORE_Init(nullptr) != 1)
        return false;
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    spec.pageSize = QSizeF(595, 842);
    const QString base = path + QStringLiteral(".base.pdf");
    if (!PdfFixtures::WriteDocument(base, spec))
        return false;
    PdfDocument doc(true);
    const int loaded = doc.LoadFile(base.toUtf8().constData(), "");
    // Removed before the result is checked, so the base file goes away whether loading worked or
    // not.
    QFile::remove(base);
    if (loaded != 0)
        return false;
    QImage picture(2, 2, QImage::Format_RGBA8888);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, Qt::yellow);
    // picture is declared first and so destroyed last, which keeps its pixels alive as long as the
    // bitmap made from them.
    PdfBitmapPtr bitmap(
        PDFCORE_CreateBitmapFromData(2, 2, PDFCORE_BITMAP_RGBA, picture.constBits(), picture.bytesPerLine()));
    const QRectF image = ImageRect();
    if (!bitmap || doc.AddImage(0, bitmap.get(),
                                {float(image.left()), float(image.top()), float(image.right()),
                                 float(image.bottom())}) == 0)
        return false;
    PDFCORE_LINK_INFO link{};
    doc.GetPageId(0, &link.pageId);
    const QRectF area = LinkRect();
    link.rect = {float(area.left()), float(area.top()), float(area.right()), float(area.bottom())};
    PdfActionPtr action(CreateAction(PDFCORE_ACTION_URI));
    SetActionUrl(action.get(), "https://example.org/start");
    if (doc.AddLink(0, link, action.get()).num <= 0)
        return false;
    return doc.Save(path.toUtf8().constData()) == 0;
}

QImage Render(PdfDocument& doc, int page)
{
    PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, 1.0f, 0, nullptr, 0, nullptr);
    if (!bitmap)
        return QImage();
    // This QImage only wraps the bitmap's memory, which is released on return; copy() gives the
    // caller pixels of its own.
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBA8888)
        .copy();
}

int32_t ImageAt(PdfDocument& doc, int page, const QPointF& at)
{
    PDFCORE_PAGE_ELEMENT element{};
    // The hit test only tries the document's lock, which a renderer of an open view may hold for a
    // moment; ask again until it answers.
    QDeadlineTimer deadline(10000);
    while (!doc.GetPageElementAtPos(page, PDFCORE_POINT{float(at.x()), float(at.y())}, &element)) {
        if (deadline.hasExpired())
            return 0;
        QThread::msleep(2);
    }
    // 0 stands for a timeout above as well as for an element of another kind here.
    return element.kind == PDFCORE_ELEMENT_IMAGE ? element.index : 0;
}

} // namespace ElementFixture

bool ElementView::Open(const QString& path)
{
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(path, QString()) != 0)
        return false;
    m_view = std::make_unique<CPdfWidget>();
    m_view->resize(800, 600);
    m_view->show();
    // The view takes ownership of the core, so from here on it is reached through Core() and the
    // local pointer is empty.
    m_view->SetupPdf(std::move(core), QVariantMap());
    // The whole first page in the viewport.
    m_view->SetZoom(50);
    m_view->SetEditMode(-1);
    return true;
}

CPdfCore& ElementView::Core()
{
    return *m_view->GetPdfCore();
}

ElementModule& ElementView::Elements()
{
    return *Core().GetElementModule();
}

PdfDocument& ElementView::Document()
{
    return *Core().GetDocument();
}

QWidget* ElementView::Viewport()
{
    return m_view->viewport();
}

QPoint ElementView::PageToViewport(const QPointF& point)
{
    // The display module counts pages from 1, whereas the document calls above use 0 for the same
    // page. toPoint() then rounds to the nearest pixel.
    const QRectF at = Core().GetDisplayModule()->PageRectToViewport(1, QRectF(point, QSizeF(0, 0)));
    return at.topLeft().toPoint();
}

QPolygonF ElementView::PageToScene(const QRectF& rect)
{
    DisplayModule* display = Core().GetDisplayModule();
    const QRectF viewport = display->PageRectToViewport(1, rect);
    const QRectF page = display->PageRectToViewport(1, QRectF(QPointF(0, 0), display->GetPageSize(1)));
    // Subtracting the page's own corner cancels scrolling and centring: with the page at (250,
    // 10), a viewport corner of (300, 60) becomes (50, 50). The result holds two opposite corners,
    // not four.
    const QRectF scene = viewport.translated(-page.topLeft());
    return QPolygonF(QVector<QPointF>{scene.topLeft(), scene.bottomRight()});
}

void ElementView::Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers modifiers)
{
    // sendEvent does not apply Qt's implicit mouse grab, so it is imitated: after a press, moves
    // and the release go to the same widget even when the pointer has left it.
    QWidget* target = m_pressed;
    if (!target) {
        target = Viewport()->childAt(at);
        if (!target)
            target = Viewport();
    }
    const QPoint local = target->mapFrom(Viewport(), at);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
    if (type == QEvent::MouseButtonPress)
        m_pressed = target;
    else if (type == QEvent::MouseButtonRelease)
        m_pressed = nullptr;
}

void ElementView::MoveTo(const QPoint& at)
{
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

void ElementView::Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers releaseModifiers)
{
    MoveTo(from);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Multiplying before dividing makes the last step land exactly on the end point: a distance of
    // 10 gives offsets 3, 5, 8 and 10 after rounding.
    for (int step = 1; step <= 4; ++step)
        Send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton,
             releaseModifiers);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, releaseModifiers);
}

void ElementView::Click(const QPoint& at)
{
    MoveTo(at);
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}
