// Page content edited with the mouse on the element overlay, against the real engine: the overlay
// laid over the page, images and links drawn in, moved, resized, copied with Ctrl and turned, the
// add-text click, the tool and hover cursors, and undo after a turn.
#include "basicgraphicsitem.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "elementfixture.h"
#include "elementmodule.h"
#include "graphicsrectitem.h"
#include "graphicsrotatedrectitem.h"
#include "kvtest.h"
#include "linkmodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

namespace {

using ElementFixture::ImageRect;
using ElementFixture::LinkRect;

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

QRectF ImageRectOf(PdfDocument& doc, int32_t id)
{
    const PDFCORE_RECT r = doc.GetImageRect(0, &id);
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

PDFCORE_PAGE_ELEMENT ImageElement(int32_t id)
{
    PDFCORE_PAGE_ELEMENT element{};
    element.kind = PDFCORE_ELEMENT_IMAGE;
    element.index = id;
    return element;
}

// Where the overlay puts a scene point, in the view's viewport.
QPoint SceneToViewport(ElementView& view, const QPointF& scene)
{
    Graphics::ImageView* overlay = view.Elements().GetOverlay();
    return overlay->viewport()->mapTo(view.Viewport(), overlay->mapFromScene(scene));
}

bool SameColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

class TestElementOverlay : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString NewDocument()
    {
        const QString path = m_dir.filePath(QStringLiteral("doc%1.pdf").arg(++m_files));
        return ElementFixture::WriteDocument(path) ? path : QString();
    }

    QString WritePicture(const QSize& size, const QString& suffix, QColor colour = Qt::red)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = m_dir.filePath(QStringLiteral("picture%1.%2").arg(++m_files).arg(suffix));
        return picture.save(path) ? path : QString();
    }

private slots:
    // The overlay covers the selected element's page with a quarter of the page to spare on every
    // side, and its scene (0, 0) falls on the page's top-left corner, so the item's frame lies on
    // the element as the view draws it.
    void overlayLiesOverThePage()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        QVERIFY(!elements.GetOverlay()->isVisible());
        const int32_t id = ElementFixture::ImageAt(view.Document(), 0, ImageRect().center());
        QVERIFY(id != 0);
        elements.SelectElement(1, ImageElement(id));

        Graphics::ImageView* overlay = elements.GetOverlay();
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->parentWidget(), view.Viewport());
        auto* item = dynamic_cast<Graphics::GraphicsRectItem*>(elements.GetItem());
        QVERIFY(item);
        QCOMPARE(item->type(), int(Graphics::GraphicsRotatedRectItem::Type));
        DisplayModule* display = view.Core().GetDisplayModule();
        const QRectF page = display->PageRectToViewport(1, QRectF(QPointF(0, 0), display->GetPageSize(1)));
        QCOMPARE(SceneToViewport(view, QPointF(0, 0)), page.topLeft().toPoint());
        QVERIFY(NearRect(QRectF(SceneToViewport(view, item->rect().topLeft()),
                                SceneToViewport(view, item->rect().bottomRight())),
                         elements.GetSelectedElementRect(), 1.5));
        QVERIFY(NearRect(
            overlay->geometry(),
            page.adjusted(-page.width() / 4, -page.height() / 4, page.width() / 4, page.height() / 4), 2));

        // A zoom lays it again over the page and the frame follows the element.
        view.View().SetZoom(150);
        QTRY_VERIFY(NearRect(QRectF(SceneToViewport(view, item->rect().topLeft()),
                                    SceneToViewport(view, item->rect().bottomRight())),
                             elements.GetSelectedElementRect(), 1.5));

        // Deselecting takes the item away and hides the overlay.
        QSignalSpy toolbar(&elements, &ElementModule::SignalPopupImageToolbar);
        QSignalSpy hide(&elements, &ElementModule::SignalHideTypewriterProperty);
        QSignalSpy selected(&elements, &ElementModule::SignalElementSelected);
        QSignalSpy focusOut(&elements, &ElementModule::SignalElementFocusOut);
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QVERIFY(!elements.GetItem());
        QVERIFY(!overlay->isVisible());
        QCOMPARE(focusOut.count(), 1);
        QCOMPARE(toolbar.count(), 1);
        QCOMPARE(toolbar.first().first().toBool(), false);
        QCOMPARE(hide.count(), 1);
        QCOMPARE(selected.count(), 1);
    }

    // A press on the selected element keeps it without finishing it; a press on another link of the
    // page selects that link with a link frame.
    void pressSelectsByIdentity()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        view.Click(view.PageToViewport(LinkRect().center()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_LINK));
        QCOMPARE(elements.GetItem()->type(), int(Graphics::GraphicsRectItem::Type));
        QSignalSpy focusOut(&elements, &ElementModule::SignalElementFocusOut);
        Graphics::BasicGraphicsItem* item = elements.GetItem();
        view.Click(view.PageToViewport(LinkRect().center()));
        QCOMPARE(focusOut.count(), 0);
        QCOMPARE(elements.GetItem(), item);

        view.Click(view.PageToViewport(ImageRect().center()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        QCOMPARE(focusOut.count(), 1);
        QCOMPARE(elements.GetItem()->type(), int(Graphics::GraphicsRotatedRectItem::Type));
    }

    // Drawing a rectangle with the add-image tool asks for a picture and fits it into the rectangle,
    // centred, keeping its proportions; a rectangle too thin for a picture adds nothing and arms the
    // tool again.
    void drawnRectangleTakesAPicture_data()
    {
        QTest::addColumn<QRectF>("drawn");  // page points
        QTest::addColumn<QSize>("picture"); // pixels
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QRectF>("expected"); // page points; empty: no image
        QTest::newRow("wide picture, square rectangle")
            << QRectF(300, 500, 100, 100) << QSize(400, 100) << "png" << QRectF(300, 537.5, 100, 25);
        QTest::newRow("tall picture")
            << QRectF(300, 500, 100, 100) << QSize(50, 100) << "png" << QRectF(325, 500, 50, 100);
        QTest::newRow("TIFF through the pixels")
            << QRectF(300, 500, 200, 100) << QSize(100, 100) << "TIFF" << QRectF(350, 500, 100, 100);
        QTest::newRow("half a point wide") << QRectF(300, 500, 0.5, 20) << QSize(40, 40) << "png" << QRectF();
        QTest::newRow("no picture chosen") << QRectF(300, 500, 100, 100) << QSize() << "png" << QRectF();
    }

    void drawnRectangleTakesAPicture()
    {
        QFETCH(QRectF, drawn);
        QFETCH(QSize, picture);
        QFETCH(QString, suffix);
        QFETCH(QRectF, expected);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        const QString path = picture.isValid() ? WritePicture(picture, suffix) : QString();
        int asked = 0;
        connect(&elements, &ElementModule::SignalGetImagePath, this, [&](QString& answer) {
            ++asked;
            answer = path;
        });
        QSignalSpy added(&elements, &ElementModule::SignalElementAdded);
        view.View().SetElementTool(4);
        QVERIFY(elements.GetOverlay()->isVisible());
        QVERIFY(elements.GetItem() && elements.GetItem()->isCreating());
        // The pointer over the page gives the overlay its page and the mouse.
        view.MoveTo(view.PageToViewport(drawn.center()));
        emit elements.GetItem()->shapeCreated(view.PageToScene(drawn));
        QCOMPARE(asked, 1);
        if (expected.isEmpty()) {
            QCOMPARE(added.count(), 0);
            QCOMPARE(elements.GetElementTool(), 4);
            QVERIFY(elements.GetItem() && elements.GetItem()->isCreating());
            QVERIFY(!elements.HasSelectedElement());
            return;
        }
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toInt(), 1);
        QCOMPARE(elements.GetElementTool(), 0);
        QCOMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        QVERIFY(NearRect(ImageRectOf(view.Document(), elements.GetSelectedElement().index), expected, 0.5));
        QCOMPARE(elements.GetItem()->type(), int(Graphics::GraphicsRotatedRectItem::Type));
    }

    // The whole way with the mouse: the tool's rectangle dragged on the overlay, the picture red on the
    // rendered page.
    void imageDrawnWithTheMouse()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        const QString path = WritePicture(QSize(60, 60), QStringLiteral("png"));
        connect(&elements, &ElementModule::SignalGetImagePath, this, [&](QString& answer) { answer = path; });
        view.View().SetElementTool(4);
        const QRectF drawn(350, 600, 120, 120);
        view.Drag(view.PageToViewport(drawn.topLeft()), view.PageToViewport(drawn.bottomRight()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        const QRectF placed = ImageRectOf(view.Document(), elements.GetSelectedElement().index);
        QVERIFY(NearRect(placed, drawn, 2.5));
        const QImage render = ElementFixture::Render(view.Document(), 0);
        QVERIFY(SameColour(render.pixelColor(placed.center().toPoint()), Qt::red));
    }

    // A click with the tool, no box drawn, asks for a picture and places it at one point per pixel
    // with its top-left corner at the click, moved back to keep it whole on the page; a picture
    // larger than the page is scaled down to fit. A link still needs its box.
    void imageClickedPlacesItAtItsOwnSize_data()
    {
        QTest::addColumn<QPointF>("click");      // page points
        QTest::addColumn<QSize>("picture");      // pixels
        QTest::addColumn<QPointF>("fromCorner"); // where the picture ends: page size minus this
        QTest::addColumn<QRectF>("expected");    // page points; from the bottom-right when fromCorner set
        QTest::newRow("its own size at the click")
            << QPointF(350, 600) << QSize(60, 40) << QPointF() << QRectF(350, 600, 60, 40);
        QTest::newRow("kept whole on the page")
            << QPointF(560, 820) << QSize(100, 50) << QPointF(100, 50) << QRectF();
        QTest::newRow("larger than the page")
            << QPointF(100, 300) << QSize(2000, 4000) << QPointF() << QRectF();
    }

    void imageClickedPlacesItAtItsOwnSize()
    {
        QFETCH(QPointF, click);
        QFETCH(QSize, picture);
        QFETCH(QPointF, fromCorner);
        QFETCH(QRectF, expected);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        const QString path = WritePicture(picture, QStringLiteral("png"));
        int asked = 0;
        connect(&elements, &ElementModule::SignalGetImagePath, this, [&](QString& answer) {
            ++asked;
            answer = path;
        });
        const PDFCORE_PAGE_SIZE page = view.Document().GetPageSize(0);
        if (!fromCorner.isNull())
            expected =
                QRectF(QPointF(page.width, page.height) - fromCorner, QSizeF(fromCorner.x(), fromCorner.y()));
        else if (expected.isNull()) // fitted to the page's height, half as wide, moved up to its top
            expected = QRectF(click.x(), 0, page.height / 2, page.height);
        view.View().SetElementTool(4);
        view.Click(view.PageToViewport(click));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        QCOMPARE(asked, 1);
        QCOMPARE(elements.GetElementTool(), 0);
        const QRectF placed = ImageRectOf(view.Document(), elements.GetSelectedElement().index);
        // The click lands on a whole pixel of a half-size view: within two points.
        QVERIFY2(NearRect(placed, expected, 2.5), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(placed.x())
                                                                 .arg(placed.y())
                                                                 .arg(placed.width())
                                                                 .arg(placed.height())));
        QVERIFY(qAbs(placed.width() / placed.height() - qreal(picture.width()) / picture.height()) < 0.01);
        const QImage render = ElementFixture::Render(view.Document(), 0);
        QVERIFY(SameColour(render.pixelColor(placed.center().toPoint()), Qt::red));
    }

    void clickWithTheLinkToolAddsNothing()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        int asked = 0;
        connect(&elements, &ElementModule::SignalGetLinkProperty, this,
                [&](const QVariantMap&, QVariantMap&) { ++asked; });
        const int links = int(view.Document().GetLinkInfoList(0).size());
        view.View().SetElementTool(5);
        view.Click(view.PageToViewport(QPointF(350, 600)));
        QCOMPARE(asked, 0);
        QCOMPARE(int(view.Document().GetLinkInfoList(0).size()), links);
        QCOMPARE(elements.GetElementTool(), 5);
    }

    // The keep-proportions rule: the axis that changed most decides; with the flag off the outline is
    // taken as it is. The fixture's image is 200 x 100 at (100, 100).
    void resizeKeepsProportions_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QSizeF>("outline");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("both shrink, width more") << true << QSizeF(150, 90) << QSizeF(150, 75);
        QTest::newRow("both grow, width more") << true << QSizeF(300, 120) << QSizeF(300, 150);
        QTest::newRow("both grow, height more") << true << QSizeF(220, 300) << QSizeF(600, 300);
        QTest::newRow("one axis grows") << true << QSizeF(150, 120) << QSizeF(240, 120);
        QTest::newRow("tie: the width") << true << QSizeF(300, 150) << QSizeF(300, 150);
        QTest::newRow("proportions free") << false << QSizeF(150, 120) << QSizeF(150, 120);
    }

    void resizeKeepsProportions()
    {
        QFETCH(bool, keep);
        QFETCH(QSizeF, outline);
        QFETCH(QSizeF, expected);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        const int32_t id = ElementFixture::ImageAt(view.Document(), 0, ImageRect().center());
        elements.SelectElement(1, ImageElement(id));
        elements.SetKeepImageScale(keep);
        QSignalSpy changed(&elements, &ElementModule::SignalElementChanged);
        emit elements.GetItem()->shapeChanged(view.PageToScene(QRectF(ImageRect().topLeft(), outline)),
                                              false);
        QCOMPARE(changed.count(), 1);
        QVERIFY(NearRect(ImageRectOf(view.Document(), id), QRectF(ImageRect().topLeft(), expected), 0.5));
        // The frame follows the image's new rectangle.
        auto* item = dynamic_cast<Graphics::GraphicsRectItem*>(elements.GetItem());
        QVERIFY(NearRect(item->rect(),
                         view.PageToScene(QRectF(ImageRect().topLeft(), expected)).boundingRect(), 1));
    }

    // Moving the image with the mouse, and with Ctrl held at the drop a copy lands there and is
    // selected while the image stays where it was.
    void dragMovesOrCopiesTheImage_data()
    {
        QTest::addColumn<bool>("control");
        QTest::newRow("move") << false;
        QTest::newRow("Ctrl: copy") << true;
    }

    void dragMovesOrCopiesTheImage()
    {
        QFETCH(bool, control);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        const int32_t id = ElementFixture::ImageAt(view.Document(), 0, ImageRect().center());
        view.Click(view.PageToViewport(ImageRect().center()));
        QTRY_COMPARE(elements.GetSelectedElement().index, id);
        QSignalSpy added(&elements, &ElementModule::SignalElementAdded);
        QSignalSpy changed(&elements, &ElementModule::SignalElementChanged);
        const QPointF by(50, 300);
        view.Drag(view.PageToViewport(ImageRect().center()), view.PageToViewport(ImageRect().center() + by),
                  control ? Qt::ControlModifier : Qt::NoModifier);
        const QRectF moved = ImageRect().translated(by);
        if (control) {
            QTRY_COMPARE(added.count(), 1);
            QCOMPARE(changed.count(), 0);
            const int32_t copy = elements.GetSelectedElement().index;
            QVERIFY(copy != id);
            QVERIFY(NearRect(ImageRectOf(view.Document(), copy), moved, 2));
            QVERIFY(NearRect(ImageRectOf(view.Document(), id), ImageRect(), 0.01));
        } else {
            QTRY_COMPARE(changed.count(), 1);
            QCOMPARE(added.count(), 0);
            QCOMPARE(elements.GetSelectedElement().index, id);
            QVERIFY(NearRect(ImageRectOf(view.Document(), id), moved, 2));
        }
    }

    // The round handle above the image turns it; undo gives back the page exactly as it was.
    void rotateHandleTurnsAndUndoRestores()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        const QImage before = ElementFixture::Render(view.Document(), 0);
        view.Click(view.PageToViewport(ImageRect().center()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        auto* item = dynamic_cast<Graphics::GraphicsRotatedRectItem*>(elements.GetItem());
        QVERIFY(item);
        QSignalSpy changed(&elements, &ElementModule::SignalElementChanged);
        QSignalSpy rotated(item, &Graphics::GraphicsRotatedRectItem::shapeRotated);
        // Find the turning handle: the point above the top edge's middle where a press starts a turn.
        const QRectF frame = item->rect();
        bool turned = false;
        for (int above = 8; above <= 60 && !turned; above += 2) {
            const QPointF handle(frame.center().x(), frame.top() - above);
            const QPoint from = SceneToViewport(view, handle);
            // A quarter turn to the right: the handle dragged to the right of the centre.
            const QPoint to = SceneToViewport(view, frame.center() + QPointF(frame.height(), 0));
            view.Drag(from, to);
            turned = rotated.count() > 0;
        }
        QVERIFY(turned);
        QCOMPARE(changed.count(), 1);
        const QImage after = ElementFixture::Render(view.Document(), 0);
        QVERIFY(after != before);
        const int32_t id = elements.GetSelectedElement().index;
        const PDFCORE_MATRIX matrix = view.Document().GetImageMatrix(0, &id);
        QVERIFY(std::abs(matrix.b) > std::abs(matrix.a)); // about a quarter turn

        QVERIFY(view.View().CanUndo());
        view.View().SlotUndo();
        QTRY_COMPARE(ElementFixture::Render(view.Document(), 0), before);
    }

    // Drawing with the add-link tool asks the link dialog; its answer is the link the engine holds.
    // A cancelled dialog adds nothing and ends the tool.
    void drawnLinkTakesTheDialogsAnswer_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("reversed"); // drawn from the bottom right to the top left
        QTest::newRow("answered") << true << false;
        QTest::newRow("drawn backwards") << true << true;
        QTest::newRow("cancelled") << false << false;
    }

    void drawnLinkTakesTheDialogsAnswer()
    {
        QFETCH(bool, answered);
        QFETCH(bool, reversed);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        QVariantMap offered;
        connect(&elements, &ElementModule::SignalGetLinkProperty, this,
                [&](const QVariantMap& oldInfo, QVariantMap& newInfo) {
                    offered = oldInfo;
                    if (!answered)
                        return;
                    newInfo.insert(QStringLiteral("action_type"), 18);
                    newInfo.insert(QStringLiteral("link_url"), QStringLiteral("https://example.org/drawn"));
                    newInfo.insert(QStringLiteral("border_width"), 0);
                });
        QSignalSpy added(&elements, &ElementModule::SignalElementAdded);
        view.View().SetElementTool(5);
        const QRectF drawn(100, 600, 200, 40);
        if (reversed)
            view.Drag(view.PageToViewport(drawn.bottomRight()), view.PageToViewport(drawn.topLeft()));
        else
            view.Drag(view.PageToViewport(drawn.topLeft()), view.PageToViewport(drawn.bottomRight()));
        QVERIFY(offered.isEmpty());
        QCOMPARE(elements.GetElementTool(), 0);
        if (!answered) {
            QCOMPARE(added.count(), 0);
            QVERIFY(!elements.GetItem());
            return;
        }
        QCOMPARE(added.count(), 1);
        QCOMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_LINK));
        PDFCORE_LINK_INFO info{};
        QVERIFY(view.Document().GetLinkInfo(0, elements.GetSelectedElement().id, &info));
        QVERIFY(NearRect(
            QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom)), drawn,
            2));
        QCOMPARE(view.Core().GetLinkModule()->GetLinkUrl(1, elements.GetSelectedElement().id),
                 QStringLiteral("https://example.org/drawn"));
    }

    // A selected link moves and resizes with its frame; Ctrl at the drop copies it.
    void linkMovesWithItsFrame_data()
    {
        QTest::addColumn<bool>("control");
        QTest::newRow("move") << false;
        QTest::newRow("Ctrl: copy") << true;
    }

    void linkMovesWithItsFrame()
    {
        QFETCH(bool, control);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        view.Click(view.PageToViewport(LinkRect().center()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_LINK));
        const PDFCORE_OBJECT_ID original = elements.GetSelectedElement().id;
        const QPointF by(0, 200);
        view.Drag(view.PageToViewport(LinkRect().center()), view.PageToViewport(LinkRect().center() + by),
                  control ? Qt::ControlModifier : Qt::NoModifier);
        const PDFCORE_OBJECT_ID now = elements.GetSelectedElement().id;
        QCOMPARE(now.num != original.num, control);
        PDFCORE_LINK_INFO info{};
        QVERIFY(view.Document().GetLinkInfo(0, now, &info));
        QVERIFY(NearRect(
            QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom)),
            LinkRect().translated(by), 2));
        QCOMPARE(view.Core().GetLinkModule()->GetLinkUrl(1, now),
                 QStringLiteral("https://example.org/start"));
        QVERIFY(view.Document().GetLinkInfo(0, original, &info));
        if (control)
            QVERIFY(NearRect(
                QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom)),
                LinkRect(), 0.01));
    }

    // A click with the add-text tool makes an empty text block at the point, selected in its frame,
    // and ends the tool; the style comes from the text toolbar's answer.
    void addTextClickMakesABlock()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        int asked = 0;
        connect(&elements, &ElementModule::SignalGetTypewriterProperty, this, [&](QVariantMap& style) {
            ++asked;
            style.insert(QStringLiteral("font_name"), QStringLiteral("Helvetica"));
            style.insert(QStringLiteral("font_size"), 18);
        });
        QSignalSpy added(&elements, &ElementModule::SignalElementAdded);
        view.View().SetElementTool(8);
        QVERIFY(!elements.GetOverlay()->isVisible());
        const int blocksBefore = int(view.Document().GetTextBlockRectList(0).size());
        view.Click(view.PageToViewport(QPointF(300, 700)));
        QCOMPARE(asked, 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(elements.GetElementTool(), 0);
        QCOMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        QVERIFY(elements.GetOverlay()->isVisible());
        QCOMPARE(elements.GetItem()->type(), 14);
        // The frame of an empty block cannot be edited yet.
        QVERIFY(!elements.GetItem()->isItemEditable());
        QCOMPARE(int(view.Document().GetTextBlockRectList(0).size()), blocksBefore + 1);
        PDFCORE_RECT block{};
        QVERIFY(view.Document().GetTextBlockRectByIndex(0, elements.GetSelectedElement().index, &block));
        QVERIFY(std::abs(block.left - 300) < 20 && std::abs(block.top - 700) < 30);
    }

    // The tools' cursors are the cursor pictures at 32 x 32, the add cursors with their hot spot at
    // (6, 6), the hover cursors at (0, 0).
    void toolAndHoverCursors()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        view.View().SetElementTool(8);
        QCursor cursor = view.Viewport()->cursor();
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(6, 6));

        view.View().SetElementTool(5);
        QVERIFY(elements.GetItem()->hasCursor());
        cursor = elements.GetItem()->cursor();
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(6, 6));
        view.View().SetElementTool(0);
        QVERIFY(!elements.GetItem());

        // With an element selected the moves come here: the image and the text under the pointer are
        // hovered with their cursors and outlined.
        view.Click(view.PageToViewport(LinkRect().center()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_LINK));
        view.MoveTo(view.PageToViewport(ImageRect().center()));
        cursor = view.Viewport()->cursor();
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
        QVERIFY(NearRect(elements.GetHoveredElementRect(1), ImageRect(), 0.01));
        view.MoveTo(view.PageToViewport(ElementFixture::TextPoint()));
        QVERIFY(elements.GetHoveredElementRect(1).contains(ElementFixture::TextPoint()));
        // Over the selected link itself the overlay takes the mouse and nothing is hovered.
        view.MoveTo(view.PageToViewport(LinkRect().center()));
        QVERIFY(elements.GetHoveredElementRect(1).isNull());
        QVERIFY(!elements.GetOverlay()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // Escape on the selected element's frame drops the selection.
    void escapeOnTheFrameDeselects()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        view.Click(view.PageToViewport(ImageRect().center()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        QSignalSpy selected(&elements, &ElementModule::SignalElementSelected);
        QTest::keyClick(elements.GetOverlay()->viewport(), Qt::Key_Escape);
        QVERIFY(!elements.HasSelectedElement());
        QVERIFY(!elements.GetItem());
        QCOMPARE(selected.count(), 1);
    }
};

KVTEST_MAIN(TestElementOverlay)
#include "element_overlay.moc"
