// Finding the program's document windows and checking what the screen shows of them.

#include "e2ecase.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>

#include <cpdfcore.h>
#include <displaymodule.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

#include <cmath>

namespace E2E {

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

MainBox* DocumentWindow(const QString& fileName)
{
    const QList<MainBox*> boxes = DocumentWindows();
    for (MainBox* box : boxes) {
        if (box->isVisible() && QFileInfo(box->GetDocumentFilePath()).fileName() == fileName)
            return box;
    }
    return nullptr;
}

CPdfWidget* ViewOf(MainBox* box)
{
    return box ? box->findChild<CPdfWidget*>() : nullptr;
}

namespace {

QImage Grey(const QImage& image, const QSize& size)
{
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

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
    if (inViewport.width() < 100 || inViewport.height() < 100) {
        *why = QStringLiteral("page %1 is not on screen").arg(pageNo);
        return false;
    }
    // The whole page as the engine renders it at the view's size, then the visible part of it.
    const QSizeF pageSize = display->GetPageSize(pageNo);
    const float scale =
        float(layout.width()) / float(display->GetRotation() % 180 ? pageSize.height() : pageSize.width());
    const PdfBitmapPtr bitmap = core->GetDocument()->RenderPageBitmap(
        pageNo - 1, 4, scale, display->GetRotation(), nullptr, 0, nullptr);
    if (!bitmap) {
        *why = QStringLiteral("the engine did not render page %1").arg(pageNo);
        return false;
    }
    const QImage engine = QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                                 PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                                 QImage::Format_RGBX8888)
                              .copy(inViewport.translated(-layout.topLeft() + scroll));

    // What the X server really shows there.
    const QPoint global = view->viewport()->mapToGlobal(inViewport.topLeft());
    QScreen* screen = view->screen();
    const QImage shown =
        screen->grabWindow(0, global.x(), global.y(), inViewport.width(), inViewport.height()).toImage();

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
    if (inkEngine == 0) {
        *why = QStringLiteral("the engine's render of page %1 is blank").arg(pageNo);
        return false;
    }
    if (diff > 6.0) {
        *why = QStringLiteral("screen differs from the engine's page %1 by %2 grey levels on average")
                   .arg(pageNo)
                   .arg(diff, 0, 'f', 1);
        return false;
    }
    return true;
}

} // namespace E2E
