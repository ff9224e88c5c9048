// Image commands of the element module against the real engine: pictures of every pixel layout keep
// their colours, a pasted picture is centred and fitted on the page, the crop frame on the overlay
// keeps the framed part when the image is left and nothing on Escape, the frame follows a turn and a
// resize, and undo of element content refreshes what it must.
#include "basicgraphicsitem.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "elementfixture.h"
#include "elementmodule.h"
#include "graphicscroprectitem.h"
#include "graphicsrectitem.h"
#include "graphicsrotatedrectitem.h"
#include "imageview.h"
#include "kvtest.h"
#include "pdfhandles.h"
#include "undomodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

namespace {

using ElementFixture::ImageRect;

PDFCORE_PAGE_ELEMENT ImageElement(int32_t id)
{
    PDFCORE_PAGE_ELEMENT element{};
    element.kind = PDFCORE_ELEMENT_IMAGE;
    element.index = id;
    return element;
}

QRectF ImageRectOf(PdfDocument& doc, int32_t id)
{
    const PDFCORE_RECT r = doc.GetImageRect(0, &id);
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

bool NearRect(const QRectF& actual, const QRectF& expected, qreal tolerance)
{
    const bool near = std::abs(actual.left() - expected.left()) <= tolerance &&
                      std::abs(actual.top() - expected.top()) <= tolerance &&
                      std::abs(actual.right() - expected.right()) <= tolerance &&
                      std::abs(actual.bottom() - expected.bottom()) <= tolerance;
    if (!near)
        qInfo("rect (%g, %g) - (%g, %g), expected (%g, %g) - (%g, %g)", actual.left(), actual.top(),
              actual.right(), actual.bottom(), expected.left(), expected.top(), expected.right(),
              expected.bottom());
    return near;
}

QString ColourName(const QColor& c)
{
    const struct
    {
        const char* name;
        QColor colour;
    } known[] = {{"red", Qt::red}, {"green", Qt::green}, {"blue", Qt::blue}, {"yellow", Qt::yellow}};
    for (const auto& k : known) {
        if (std::abs(c.red() - k.colour.red()) < 60 && std::abs(c.green() - k.colour.green()) < 60 &&
            std::abs(c.blue() - k.colour.blue()) < 60)
            return QLatin1String(k.name);
    }
    return c.name();
}

// The colours the page shows in the middle of each quarter of a rectangle: top left, top right,
// bottom left, bottom right.
QStringList Quarters(PdfDocument& doc, const QRectF& rect)
{
    const QImage render = ElementFixture::Render(doc, 0);
    QStringList quarters;
    for (const QPointF& at :
         {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)})
        quarters << ColourName(render.pixelColor(
            QPointF(rect.left() + rect.width() * at.x(), rect.top() + rect.height() * at.y()).toPoint()));
    return quarters;
}

// A picture of the four quarter colours in the given pixel layout.
QImage FourColours(QImage::Format format)
{
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y,
                                  y < 20 ? (x < 20 ? Qt::red : Qt::green) : (x < 20 ? Qt::blue : Qt::yellow));
    return picture.convertToFormat(format);
}

} // namespace

class TestElementEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString NewDocument()
    {
        const QString path = m_dir.filePath(QStringLiteral("doc%1.pdf").arg(++m_files));
        return ElementFixture::WriteDocument(path) ? path : QString();
    }

private slots:
    // Whatever the layout of a picture's pixels in memory, the engine gets red, green, blue and a
    // fourth byte, so red stays red.
    void picturesKeepTheirColours_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("RGBA8888") << int(QImage::Format_RGBA8888);
        QTest::newRow("RGBX8888") << int(QImage::Format_RGBX8888);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
        QTest::newRow("RGB16") << int(QImage::Format_RGB16);
    }

    void picturesKeepTheirColours()
    {
        QFETCH(int, format);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        const PDFCORE_PAGE_ELEMENT image =
            view.Elements().AddImageFromQImage(2, FourColours(QImage::Format(format)));
        QVERIFY(ElementModule::IsValidElement(image));
        // Page 2 of the fixture: 40 x 40 points in the middle of the A4 page.
        PdfDocument& doc = view.Document();
        int32_t id = image.index;
        const PDFCORE_RECT r = doc.GetImageRect(1, &id);
        QCOMPARE(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)), QRectF(277.5, 401, 40, 40));
        PdfBitmapPtr page = doc.RenderPageBitmap(1, PDFCORE_BITMAP_RGBA, 1.0f, 0, nullptr, 0, nullptr);
        const QImage render(PDFCORE_GetBitmapData(page.get()), PDFCORE_GetBitmapWidth(page.get()),
                            PDFCORE_GetBitmapHeight(page.get()), PDFCORE_GetBitmapStride(page.get()),
                            QImage::Format_RGBA8888);
        const QStringList shown{
            ColourName(render.pixelColor(287, 411)), ColourName(render.pixelColor(307, 411)),
            ColourName(render.pixelColor(287, 431)), ColourName(render.pixelColor(307, 431))};
        QCOMPARE(shown, (QStringList{"red", "green", "blue", "yellow"}));
    }

    // A pasted picture sits on the page at one point per pixel, centred; one larger than the page is
    // fitted into it keeping its proportions.
    void pastedPictureIsCentredAndFitted_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("fits") << QSize(100, 50) << QRectF(247.5, 396, 100, 50);
        QTest::newRow("wider than the page") << QSize(2000, 500) << QRectF(0, 346.625, 595, 148.75);
        QTest::newRow("taller than the page") << QSize(100, 1684) << QRectF(272.5, 0, 50, 842);
    }

    void pastedPictureIsCentredAndFitted()
    {
        QFETCH(QSize, pixels);
        QFETCH(QRectF, expected);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const PDFCORE_PAGE_ELEMENT image = view.Elements().AddImageFromQImage(1, picture);
        QVERIFY(ElementModule::IsValidElement(image));
        QVERIFY(NearRect(ImageRectOf(view.Document(), image.index), expected, 0.01));
    }

    // The crop frame is a drawing item over the image, in the image's own axes however the image was
    // turned or mirrored: dragging the frame's right edge to its middle and leaving the image keeps
    // the image's left half (its red and blue pixels, as the picture itself runs); Escape keeps the
    // whole image.
    void cropFrameKeepsTheFramedPart_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<float>("turn");
        QTest::addColumn<bool>("mirror");
        QTest::newRow("leaving the image") << false << 0.f << false;
        QTest::newRow("Escape") << true << 0.f << false;
        QTest::newRow("turned a quarter") << false << 90.f << false;
        QTest::newRow("turned 30 degrees") << false << 30.f << false;
        QTest::newRow("mirrored") << false << 0.f << true;
    }

    void cropFrameKeepsTheFramedPart()
    {
        QFETCH(bool, escape);
        QFETCH(float, turn);
        QFETCH(bool, mirror);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PdfDocument& doc = view.Document();
        const int32_t id = ElementFixture::ImageAt(doc, 0, ImageRect().center());
        elements.SelectElement(1, ImageElement(id));
        if (turn != 0)
            elements.RotateSelectedImage(turn);
        if (mirror)
            elements.FlipSelectedImage(true, false);
        const bool plain = turn == 0 && !mirror;
        QSignalSpy changed(&elements, &ElementModule::SignalElementChanged);
        elements.CropSelectedImage();
        QVERIFY(elements.IsCropping());
        auto* crop = dynamic_cast<Graphics::GraphicsCropRectItem*>(elements.GetItem());
        QVERIFY(crop);
        QVERIFY(NearRect(crop->mapRectToScene(crop->rect()),
                         view.PageToScene(ImageRectOf(doc, id)).boundingRect(), 0.5));

        // The right edge's handle (in the frame's own axes) dragged to the frame's middle.
        const QRectF frame = crop->cropRect();
        Graphics::ImageView* overlay = elements.GetOverlay();
        auto toViewport = [&](const QPointF& own) {
            return overlay->viewport()->mapTo(view.Viewport(), overlay->mapFromScene(crop->mapToScene(own)));
        };
        view.Drag(toViewport(QPointF(frame.right(), frame.center().y())), toViewport(frame.center()));
        QVERIFY(NearRect(crop->cropRect(), QRectF(frame.topLeft(), QSizeF(frame.width() / 2, frame.height())),
                         1.5));
        QCOMPARE(changed.count(), 0); // nothing changes while the frame moves
        const QPointF keptCentre =
            view.Core().GetDisplayModule()->ScenePointToPage(1, crop->mapToScene(crop->cropRect().center()));

        if (escape)
            QTest::keyClick(overlay->viewport(), Qt::Key_Escape);
        else
            elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QVERIFY(!elements.IsCropping());
        QVERIFY(!elements.HasSelectedElement());
        QCOMPARE(changed.count(), escape ? 0 : 1);
        QCOMPARE(view.View().CanUndo(), !plain || !escape);
        const int32_t now = ElementFixture::ImageAt(doc, 0, escape ? ImageRect().center() : keptCentre);
        QVERIFY(now != 0);
        // The pixels kept: the picture's left column (red over blue), or all four on Escape.
        const PdfBitmapPtr bitmap = doc.GetImageBitmap(0, &now);
        QVERIFY(bitmap);
        const QImage kept(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                          PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                          QImage::Format_RGBA8888);
        QCOMPARE(kept.size(), escape ? QSize(2, 2) : QSize(1, 2));
        QCOMPARE(ColourName(kept.pixelColor(0, 0)), QStringLiteral("red"));
        QCOMPARE(ColourName(kept.pixelColor(0, 1)), QStringLiteral("blue"));
        if (plain) {
            const QRectF shown = escape ? ImageRect() : QRectF(ImageRect().topLeft(), QSizeF(100, 100));
            QVERIFY(NearRect(ImageRectOf(doc, now), shown, 1.5));
            QCOMPARE(Quarters(doc, shown), escape ? (QStringList{"red", "green", "blue", "yellow"})
                                                  : (QStringList{"red", "red", "blue", "blue"}));
        }
    }

    // The crop is applied only when the crop frame is still up as the image is left: selecting the
    // same image again or another element applies it once.
    void cropAppliedOnceWhenAnotherElementIsSelected()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PdfDocument& doc = view.Document();
        const int32_t id = ElementFixture::ImageAt(doc, 0, ImageRect().center());
        elements.SelectElement(1, ImageElement(id));
        elements.CropSelectedImage();
        auto* crop = dynamic_cast<Graphics::GraphicsCropRectItem*>(elements.GetItem());
        QVERIFY(crop);
        QSignalSpy changed(&elements, &ElementModule::SignalElementChanged);
        // Pressing the image again keeps the frame.
        elements.SelectElement(1, ImageElement(id));
        QVERIFY(elements.IsCropping());
        QCOMPARE(changed.count(), 0);
        // An untouched frame crops nothing.
        view.Click(view.PageToViewport(ElementFixture::LinkRect().center()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_LINK));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!view.View().CanUndo());
    }

    // After a turn or a resize the frame lies on the image's new rectangle.
    void frameFollowsTurnAndResize()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PdfDocument& doc = view.Document();
        const int32_t id = ElementFixture::ImageAt(doc, 0, ImageRect().center());
        elements.SelectElement(1, ImageElement(id));
        auto* item = dynamic_cast<Graphics::GraphicsRectItem*>(elements.GetItem());
        QVERIFY(item);
        elements.RotateSelectedImage(90);
        QVERIFY(NearRect(item->rect(), view.PageToScene(ImageRectOf(doc, id)).boundingRect(), 0.5));
        QVERIFY(std::abs(ImageRectOf(doc, id).width() - 100) < 0.5); // turned: 100 wide, 200 high
        elements.SetSelectedImageSize(QSizeF(50, 60));
        QVERIFY(NearRect(ImageRectOf(doc, id), QRectF(ImageRectOf(doc, id).topLeft(), QSizeF(50, 60)), 0.01));
        QVERIFY(NearRect(item->rect(), view.PageToScene(ImageRectOf(doc, id)).boundingRect(), 0.5));
    }

    // Undo of element content redraws the page and tells the thumbnails; the selection of an image is
    // dropped first.
    void undoOfContentRefreshesThePage()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PdfDocument& doc = view.Document();
        const int32_t id = ElementFixture::ImageAt(doc, 0, ImageRect().center());
        elements.SelectElement(1, ImageElement(id));
        elements.FlipSelectedImage(1, 0);
        QSignalSpy undone(&elements, &ElementModule::SignalUndoElementChanged);
        view.View().SlotUndo();
        QTRY_COMPARE(undone.count(), 1);
        QCOMPARE(undone.first().first().toInt(), 1);
        QVERIFY(!elements.HasSelectedElement());
        QVERIFY(!elements.GetItem());
        QCOMPARE(Quarters(doc, ImageRect()), (QStringList{"red", "green", "blue", "yellow"}));
    }

    // Undo and redo that reach the element module by any way never leave its selection on an image
    // that is gone: the selection holds an image the page shows, with the frame on it, or it is
    // dropped with its frame and the image toolbar.
    void selectionNeverOutlivesItsImage()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PdfDocument& doc = view.Document();
        UndoModule* undo = view.Core().GetUndoModule();
        QSignalSpy toolbar(&elements, &ElementModule::SignalPopupImageToolbar);
        const auto sound = [&]() -> QString {
            if (!elements.HasSelectedElement())
                return elements.GetItem() ? QStringLiteral("a frame without a selection")
                       : !toolbar.isEmpty() && toolbar.last().first().toBool()
                           ? QStringLiteral("the toolbar stays")
                           : QString();
            const QRectF rect = ImageRectOf(doc, elements.GetSelectedElement().index);
            if (rect.isEmpty())
                return QStringLiteral("the selected image is gone");
            auto* item = dynamic_cast<Graphics::GraphicsRectItem*>(elements.GetItem());
            if (!item || !NearRect(item->rect(), view.PageToScene(rect).boundingRect(), 0.5))
                return QStringLiteral("the frame is not on the image");
            return QString();
        };
        const int32_t id = ElementFixture::ImageAt(doc, 0, ImageRect().center());
        elements.SelectElement(1, ImageElement(id));
        elements.RotateSelectedImage(90);
        emit elements.SignalPopupImageToolbar(true); // as the view shows it for a selected image
        for (int step = 0; step < 2; ++step) {
            undo->Undo();
            QVERIFY(NearRect(ImageRectOf(doc, ElementFixture::ImageAt(doc, 0, ImageRect().center())),
                             ImageRect(), 0.01));
            QVERIFY2(sound().isEmpty(), qPrintable(QStringLiteral("undo: ") + sound()));
            undo->Redo();
            QVERIFY2(sound().isEmpty(), qPrintable(QStringLiteral("redo: ") + sound()));
            const int32_t turned = ElementFixture::ImageAt(doc, 0, ImageRect().center());
            elements.SelectElement(1, ImageElement(turned));
        }

        // An added image, selected, goes with the undo of its adding: so does the selection.
        const PDFCORE_PAGE_ELEMENT added = elements.AddImageFromQImage(1, FourColours(QImage::Format_RGB32));
        QVERIFY(added.index > 0);
        elements.SelectElement(1, added);
        emit elements.SignalPopupImageToolbar(true);
        undo->Undo();
        QVERIFY(ImageRectOf(doc, added.index).isEmpty());
        QVERIFY(!elements.HasSelectedElement());
        QVERIFY2(sound().isEmpty(), qPrintable(sound()));
        undo->Redo();
        QVERIFY2(sound().isEmpty(), qPrintable(sound()));
    }

    // The context menu's hit test: the engine's image or link first; a comment over a text block hides
    // the block; a text block alone is found.
    void hitTestForTheContextMenu()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PdfDocument& doc = view.Document();
        auto kindAt = [&](const QPointF& at) {
            int page = 0;
            const QPoint p = view.PageToViewport(at);
            // The engine's hit test answers nothing while a renderer holds the document: asked again
            // by QTRY_COMPARE.
            return elements.GetElementAtPos(p.x(), p.y(), &page).kind;
        };
        QTRY_COMPARE(kindAt(ImageRect().center()), int(PDFCORE_ELEMENT_IMAGE));
        QTRY_COMPARE(kindAt(ElementFixture::LinkRect().center()), int(PDFCORE_ELEMENT_LINK));
        QTRY_COMPARE(kindAt(ElementFixture::TextPoint()), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        PDFCORE_COMMENT_INFO info{};
        info.type = 20;
        const QPointF t = ElementFixture::TextPoint();
        info.rect = {float(t.x() - 20), float(t.y() - 20), float(t.x() + 20), float(t.y() + 20)};
        info.opacity = 1.f;
        info.borderWidth = 2.f;
        info.color = {0.f, 0.f, 1.f};
        std::vector<PDFCORE_POINT> corners{{info.rect.left, info.rect.top},
                                           {info.rect.right, info.rect.top},
                                           {info.rect.right, info.rect.bottom},
                                           {info.rect.left, info.rect.bottom}};
        PDFCORE_POINT_LIST list{corners.data(), int32_t(corners.size()), 0};
        info.pointLists = &list;
        info.pointListCount = 1;
        QVERIFY(doc.AddComment(0, &info));
        QTRY_COMPARE(kindAt(t), 0);
    }

    // An undone change of element content (type 2) brings the text frame in line with the engine
    // before the page is redrawn; added and deleted content (0, 1) only redraws; any other type
    // changes nothing.
    void undoStepKindsOfContent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("frameFollows");
        QTest::newRow("added") << int(PDFCORE_UNDO_OP_ADDED) << true << false;
        QTest::newRow("deleted") << int(PDFCORE_UNDO_OP_DELETED) << true << false;
        QTest::newRow("changed") << int(PDFCORE_UNDO_OP_CHANGED) << true << true;
        QTest::newRow("unknown") << 3 << false << false;
    }

    void undoStepKindsOfContent()
    {
        QFETCH(int, type);
        QFETCH(bool, announced);
        QFETCH(bool, frameFollows);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PdfDocument& doc = view.Document();
        view.Click(view.PageToViewport(ElementFixture::TextPoint()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        auto* frame = dynamic_cast<Graphics::GraphicsRectItem*>(elements.GetItem());
        QVERIFY(frame);
        const QRectF before = frame->rect();
        // The block moves in the engine behind the frame's back, as an undo step moves it.
        PDFCORE_RECT block{};
        QVERIFY(doc.GetTextBlockRectByIndex(0, elements.GetSelectedElement().index, &block));
        QVERIFY(doc.UpdateTextBlockRect(
            0, PDFCORE_RECT{block.left, block.top + 200, block.right, block.bottom + 200}));
        QSignalSpy undone(&elements, &ElementModule::SignalUndoElementChanged);
        PDFCORE_OBJECT_ID pageId{};
        QVERIFY(doc.GetPageId(0, &pageId));
        emit view.Core().GetUndoModule()->SignalUndoOpElement(true, PDFCORE_UNDO_OP_TYPE(type), pageId);
        QCOMPARE(undone.count(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(undone.first().first().toInt(), 1);
        QCOMPARE(frame->rect().top() > before.top() + 50, frameFollows);
    }
};

KVTEST_MAIN(TestElementEdit)
#include "element_edit.moc"
