// The element overlay of the document view in the light and the dark skin: a picture is added to the
// first page of FILE.pdf (in memory only) and selected (its frame with the resize and turn handles),
// then put in crop mode and its crop frame narrowed with the mouse.
// Saves OUT_PREFIX_<skin>_selected.png and OUT_PREFIX_<skin>_crop.png.
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "elementmodule.h"
#include "graphicscroprectitem.h"
#include "oxapplication.h"
#include "pdfdocument.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>
#include <QThread>

namespace {

// Runs one round per skin: open the PDF, add a picture, show the document, select the picture and
// save, then crop it and save again. There is no app.exec(), so timers, layout and painting
// advance only while Settle pumps events, and each grab needs a Settle before it. Drag feeds the
// overlay with synthetic mouse events. The picture is added while main still owns the core,
// because SetupPdf then takes it over.
void Settle(CPdfWidget& view, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The time is a minimum: a round that starts just before the limit still runs to its end. The
    // short sleep keeps the wait from using a whole processor core.
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // repaint() draws at once, whereas update() would merely queue a paint event for a later
    // round.
    view.viewport()->repaint();
}

QImage Picture()
{
    // The format has to match PDFCORE_BITMAP_RGBA in main, which reads these bytes directly. A new
    // QImage holds undefined pixels, so the gradient covers the full rectangle.
    QImage image(300, 180, QImage::Format_RGBA8888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 180);
    gradient.setColorAt(0, QColor(30, 120, 220));
    gradient.setColorAt(1, QColor(240, 160, 40));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(150, 90), 50, 50);
    return image;
}

// A drag of the left button over a widget, with the global positions the graphics scene looks at.
void Drag(QWidget* target, const QPoint& from, const QPoint& to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    for (int step = 1; step <= 4; ++step) {
        // Four equal steps, the last landing exactly on the target: from (0, 0) to (40, 20) the
        // moves go to (10, 5), (20, 10), (30, 15) and (40, 20).
        const QPoint at = from + (to - from) * step / 4;
        // A move names no changed button but reports the left one as held; the release below does
        // the reverse.
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: crop_preview FILE.pdf OUT_PREFIX\n";
        return 2;
    }
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    for (const QString& skin : {QStringLiteral("Light"), QStringLiteral("Dark")}) {
        app.SetCurrentSkin(skin);
        // A fresh core per skin reads the file again, so the picture added in the Light round is
        // not there in the Dark one.
        auto core = std::make_unique<CPdfCore>();
        if (core->Open(QString::fromLocal8Bit(argv[1]), QString()) != 0)
            return 1;
        const QImage picture = Picture();
        PdfBitmapPtr bitmap(PDFCORE_CreateBitmapFromData(picture.width(), picture.height(),
                                                         PDFCORE_BITMAP_RGBA, picture.constBits(),
                                                         picture.bytesPerLine()));
        PDFCORE_PAGE_ELEMENT image{};
        image.kind = PDFCORE_ELEMENT_IMAGE;
        // The rectangle is 300 x 180, the picture's own size, so it keeps its proportions.
        // AddImage counts pages from 0 while SelectElement below is given 1 for the same page; an
        // index of 0 means failure.
        image.index = core->GetDocument()->AddImage(0, bitmap.get(), PDFCORE_RECT{120, 120, 420, 300});
        if (image.index == 0)
            return 1;
        CPdfWidget view;
        view.resize(900, 700);
        view.show();
        view.SetupPdf(std::move(core), QVariantMap{{QStringLiteral("displayMode"), 1}});
        Settle(view, 1200);
        ElementModule* elements = view.GetPdfCore()->GetElementModule();
        elements->SetEditMode(-1);
        elements->SelectElement(1, image);
        Settle(view, 500);
        const QString selected = QStringLiteral("%1_%2_selected.png").arg(prefix, skin);
        QTextStream(stdout) << selected << (view.grab().save(selected) ? " written\n" : " FAILED\n");
        // The slot is looked up by name at run time. On the same thread it runs before
        // invokeMethod returns, so the crop item can be fetched right after.
        QMetaObject::invokeMethod(&view, "SlotImageCrop");
        auto* crop = dynamic_cast<Graphics::GraphicsCropRectItem*>(elements->GetItem());
        if (!crop)
            return 1;
        Graphics::ImageView* overlay = elements->GetOverlay();
        // Both drags use this copy of the starting frame. The first pulls the middle of the right
        // edge inwards by a third, so a width of 300 becomes 200; the second takes the top left
        // corner, which that edge does not touch.
        const QRectF frame = crop->cropRect();
        Drag(overlay->viewport(), overlay->mapFromScene(QPointF(frame.right(), frame.center().y())),
             overlay->mapFromScene(QPointF(frame.right() - frame.width() / 3, frame.center().y())));
        Drag(overlay->viewport(), overlay->mapFromScene(frame.topLeft()),
             overlay->mapFromScene(frame.topLeft() + QPointF(30, 20)));
        Settle(view, 500);
        const QString out = QStringLiteral("%1_%2_crop.png").arg(prefix, skin);
        QTextStream(stdout) << out << (view.grab().save(out) ? " written\n" : " FAILED\n");
    }
    return 0;
}
