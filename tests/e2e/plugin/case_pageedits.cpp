// Placing and changing things on a page as a user does it in the program: a stamp chosen in the
// stamp chooser and clicked onto the page; comments a file keeps inline beside a comment drawn
// anew; an image turned and then cropped with the crop frame; pictures and text pasted with Ctrl+V
// and then dragged or typed into. Each is saved and the saved file read back.

#include "e2ecase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <choverbutton.h>
#include <commentmodule.h>
#include <cpdfcore.h>
#include <displaymodule.h>
#include <elementmodule.h>
#include <graphicscroprectitem.h>
#include <graphicstexteditem.h>
#include <imagetoolbar.h>
#include <imageview.h>
#include <notepanel.h>
#include <oxapplication.h>
#include <pdfdocument.h>
#include <pdfhandles.h>
#include <picturecompare.h>
#include <sidebar/ccommentlistmodel.h>
#include <sidebar/ccommentlistview.h>
#include <sidebar/commentpage.h>
#include <stamppanel.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>
#include <window/mainboxui.h>

namespace {

QImage ToImage(const PdfBitmapPtr& bitmap)
{
    if (!bitmap)
        return QImage();
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBA8888)
        .copy();
}

// The first page of a saved file as the engine renders it at a scale.
QImage RenderSaved(const QString& path, float scale)
{
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0)
        return QImage();
    return ToImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, scale, 0, nullptr, 0, nullptr));
}

// The share of yellow pixels the screen shows over a page rectangle.
double YellowOnScreen(CPdfWidget* view, const QRectF& pageRect)
{
    const QRect area(E2E::PagePointInViewport(view, 1, pageRect.topLeft()),
                     E2E::PagePointInViewport(view, 1, pageRect.bottomRight()));
    const QPoint global = view->viewport()->mapToGlobal(area.topLeft());
    const QImage shown =
        view->screen()->grabWindow(0, global.x(), global.y(), area.width(), area.height()).toImage();
    int yellow = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 120;
        }
    return shown.isNull() ? 0 : double(yellow) / (shown.width() * shown.height());
}

MainBox* WaitForWindow(const QString& path)
{
    MainBox* box = nullptr;
    QTest::qWaitFor([&] { return (box = E2E::DocumentWindow(QFileInfo(path).fileName())) != nullptr; },
                    30000);
    return box;
}

bool Save(MainBox* box, CPdfWidget* view)
{
    auto* save = box->findChild<QAbstractButton*>(QStringLiteral("button_save"));
    if (!save || !QTest::qWaitFor([save] { return save->isEnabled(); }, 10000))
        return false;
    QTest::mouseClick(save, Qt::LeftButton);
    return QTest::qWaitFor([view] { return !view->GetPdfCore()->IsDirty(); }, 20000);
}

// A stamp chosen from the chooser's tile (in the interface language the runner names) and clicked
// onto the page: it is saved under its standard name in the tile's colour, and the saved page shows
// the tile's picture.
class StampCase : public QObject
{
    Q_OBJECT
private slots:
    void chosenTileIsPlaced()
    {
        const QString path = E2E::Argument("FILE");
        const int number = E2E::Argument("STAMP").toInt();
        const QColor tone(E2E::Argument("TONE"));
        OxApplication::getInstance()->SetCurrentLanguage(E2E::Argument("LANGUAGE"));
        MainBox* box = WaitForWindow(path);
        QVERIFY(box);
        CPdfWidget* view = E2E::ViewOf(box);
        CommentModule* comments = view->GetPdfCore()->GetCommentModule();
        PdfDocument* doc = view->GetPdfCore()->GetDocument();
        view->SetZoom(100);
        const QPointF at(300, 300);
        QTRY_VERIFY(
            view->viewport()->rect().contains(E2E::PagePointInViewport(view, 1, at + QPointF(100, 60))));

        // The Stamp button opens the chooser; a tile arms the tool; a click places the stamp.
        box->UiForTest().buttonStamp->click();
        StampPanel* chooser = nullptr;
        QTRY_VERIFY((chooser = qobject_cast<StampPanel*>(E2E::TopLevel("StampPanel"))) != nullptr);
        auto* tile = chooser->findChild<QPushButton*>(QStringLiteral("stamp_%1").arg(number));
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_COMPARE(comments->GetCommentTool(), int(PDFCORE_COMMENT_STAMP));
        int index = 0;
        QString picturePath, language;
        QSize size;
        chooser->GetCurrentStamp(index, picturePath, language, size);
        QCOMPARE(language, E2E::Argument("LANGUAGE"));
        E2E::WindowMouse mouse(view);
        mouse.Click(E2E::PagePointInViewport(view, 1, at));
        QTRY_COMPARE(doc->GetCommentCount(0), 1);
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(view, 1, &why), qPrintable(why), 20000);
        QVERIFY(Save(box, view));

        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(path.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_COMMENT_INFO> read = saved.GetCommentInfoList(0);
        QCOMPARE(int(read.size()), 1);
        const PDFCORE_COMMENT_INFO& stamp = read.front();
        QCOMPARE(stamp.type, int(PDFCORE_COMMENT_STAMP));
        QCOMPARE(stamp.icon, E2E::Argument("CODE").toInt());
        QVERIFY2(qAbs(stamp.color.red * 255 - tone.red()) < 3 &&
                     qAbs(stamp.color.green * 255 - tone.green()) < 3 &&
                     qAbs(stamp.color.blue * 255 - tone.blue()) < 3,
                 qPrintable(QStringLiteral("%1 %2 %3")
                                .arg(stamp.color.red)
                                .arg(stamp.color.green)
                                .arg(stamp.color.blue)));
        // At twice the size the stamp's points are the picture's pixels.
        const QImage picture(picturePath);
        QVERIFY(!picture.isNull());
        const QImage page = RenderSaved(path, 2.f);
        const QRect area(QPoint(qRound(stamp.rect.left * 2), qRound(stamp.rect.top * 2)), picture.size());
        const double difference = KvTest::DifferenceFromPicture(page, area, picture);
        QVERIFY2(difference < 12,
                 qPrintable(QStringLiteral("the saved stamp differs from its tile by %1").arg(difference)));
    }
};

E2E_CASE("stamp", StampCase);

// A file whose comments lie inline in /Annots: a rectangle drawn beside them leaves the highlight
// a highlight on the screen, the note opens on a double click with its text, the Annotations side
// page lists both with author and text, and the saved file holds all three.
class InlineCommentsCase : public QObject
{
    Q_OBJECT
private slots:
    void oldCommentsStayThemselves()
    {
        const QString path = E2E::Argument("FILE");
        MainBox* box = WaitForWindow(path);
        QVERIFY(box);
        CPdfWidget* view = E2E::ViewOf(box);
        PdfDocument* doc = view->GetPdfCore()->GetDocument();
        view->SetZoom(100);
        const QRectF highlight(70, 80, 180, 26);
        QTRY_VERIFY(view->viewport()->rect().contains(E2E::PagePointInViewport(view, 1, QPointF(420, 400))));
        QTRY_VERIFY2_WITH_TIMEOUT(YellowOnScreen(view, highlight) > 0.3, "the highlight is not shown", 20000);

        // A rectangle drawn with the tool.
        view->SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
        E2E::WindowMouse mouse(view);
        mouse.Drag(E2E::PagePointInViewport(view, 1, QPointF(150, 250)),
                   E2E::PagePointInViewport(view, 1, QPointF(350, 350)));
        QTRY_COMPARE(doc->GetCommentCount(0), 3);
        view->SetCommentTool(0);
        QTest::qWait(300);
        QTRY_VERIFY2_WITH_TIMEOUT(YellowOnScreen(view, highlight) > 0.3,
                                  "the highlight is gone from the screen", 20000);
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(view, 1, &why), qPrintable(why), 20000);

        // The note opens on a double click, with its text.
        mouse.DoubleClick(E2E::PagePointInViewport(view, 1, QPointF(410, 90)));
        NotePanel* note = nullptr;
        QTRY_VERIFY((note = qobject_cast<NotePanel*>(E2E::TopLevel("NotePanel"))) != nullptr);
        QTRY_COMPARE(note->GetText(), QStringLiteral("Read me"));
        note->hide();

        // The Annotations side page lists both old comments with author and text.
        box->UiForTest().buttonComment->click();
        CCommentListView* list = box->UiForTest().GetCommentPage()->GetListView();
        QTRY_VERIFY(list->model() && list->model()->rowCount() == 4);
        QStringList rows;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QVariantMap item =
                list->model()->index(row, 0).data(CCommentListModel::kItemUserData).toMap();
            if (!item.value(QStringLiteral("user_name")).toString().isEmpty())
                rows << item.value(QStringLiteral("user_name")).toString() + QLatin1Char(':') +
                            item.value(QStringLiteral("content")).toString();
        }
        QVERIFY2(rows.contains(QStringLiteral("Alice:Old highlight")) &&
                     rows.contains(QStringLiteral("Bob:Read me")),
                 qPrintable(rows.join(QLatin1Char('|'))));

        QVERIFY(Save(box, view));
        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(path.toUtf8().constData(), ""), 0);
        int highlights = 0, rectangles = 0;
        for (const PDFCORE_COMMENT_INFO& info : saved.GetCommentInfoList(0)) {
            highlights += info.type == PDFCORE_COMMENT_HIGHLIGHT;
            rectangles += info.type == PDFCORE_COMMENT_RECTANGLE;
        }
        QCOMPARE(highlights, 1);
        QCOMPARE(rectangles, 1);
        const QImage page = RenderSaved(path, 1.f);
        const QColor marked = page.pixelColor(highlight.center().toPoint());
        QVERIFY2(marked.red() > 200 && marked.green() > 200 && marked.blue() < 120,
                 qPrintable(marked.name()));
    }
};

E2E_CASE("inlinecomments", InlineCommentsCase);

// An image turned a quarter with the image toolbar, then cropped: the crop frame lies on the image in
// the image's own axes; its right edge dragged to the middle keeps the picture's left half, which the
// saved file shows.
class TurnedCropCase : public QObject
{
    Q_OBJECT
private slots:
    void cropKeepsTheFramedHalf()
    {
        const QString path = E2E::Argument("FILE");
        MainBox* box = WaitForWindow(path);
        QVERIFY(box);
        CPdfWidget* view = E2E::ViewOf(box);
        ElementModule* elements = view->GetPdfCore()->GetElementModule();
        PdfDocument* doc = view->GetPdfCore()->GetDocument();
        view->SetZoom(100);
        const QRectF image(100, 100, 200, 100);
        QTRY_VERIFY(view->viewport()->rect().contains(E2E::PagePointInViewport(view, 1, QPointF(320, 320))));
        box->UiForTest().actionEditImage->trigger();
        QTRY_VERIFY(elements->IsEditMode(PDFCORE_ELEMENT_IMAGE));
        E2E::WindowMouse mouse(view);
        mouse.Click(E2E::PagePointInViewport(view, 1, image.center()));
        QTRY_COMPARE(elements->GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));

        // Rotate Right on the image toolbar, then Crop.
        QWidget* toolbar = nullptr;
        QTRY_VERIFY((toolbar = view->findChild<ImageToolbar*>()) != nullptr);
        QTRY_VERIFY(toolbar->isVisible());
        auto* rotate = toolbar->findChild<QAbstractButton*>(QStringLiteral("button_rotate_right"));
        auto* crop = toolbar->findChild<QAbstractButton*>(QStringLiteral("button_crop"));
        QVERIFY(rotate && crop);
        QTest::mouseClick(rotate, Qt::LeftButton);
        int32_t id = elements->GetSelectedElement().index;
        QTRY_VERIFY(std::abs(doc->GetImageRect(0, &id).right - doc->GetImageRect(0, &id).left - 100) < 1);
        QTRY_VERIFY(toolbar->isVisible());
        QTest::mouseClick(crop, Qt::LeftButton);
        QTRY_VERIFY(elements->IsCropping());
        auto* frame = dynamic_cast<Graphics::GraphicsCropRectItem*>(elements->GetItem());
        QVERIFY(frame);
        Graphics::ImageView* overlay = elements->GetOverlay();
        const auto onViewport = [&](const QPointF& own) {
            return overlay->viewport()->mapTo(view->viewport(),
                                              overlay->mapFromScene(frame->mapToScene(own)));
        };
        const QRectF whole = frame->cropRect();
        mouse.Drag(onViewport(QPointF(whole.right(), whole.center().y())), onViewport(whole.center()));
        QTRY_VERIFY(frame->cropRect().width() < whole.width() * 0.6);
        // A click on the empty page leaves the image and applies the crop.
        const QPoint away = E2E::PagePointInViewport(view, 1, QPointF(450, 280));
        QVERIFY(view->viewport()->rect().contains(away));
        mouse.Click(away);
        QTRY_VERIFY(!elements->IsCropping());
        QTRY_VERIFY(view->GetPdfCore()->IsDirty());
        QVERIFY(Save(box, view));

        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(path.toUtf8().constData(), ""), 0);
        // Around the image only the picture's left column is left: red and blue, no green or yellow.
        const QImage page = RenderSaved(path, 1.f);
        QVERIFY(!page.isNull());
        int red = 0, blue = 0, green = 0, yellow = 0;
        for (int y = 80; y < 320; ++y)
            for (int x = 80; x < 320; ++x) {
                const QColor c = page.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
                green += c.green() > 200 && c.red() < 80 && c.blue() < 80;
                yellow += c.red() > 200 && c.green() > 200 && c.blue() < 80;
            }
        QVERIFY2(red > 1000 && blue > 1000 && green == 0 && yellow == 0,
                 qPrintable(QStringLiteral("red %1 blue %2 green %3 yellow %4")
                                .arg(red)
                                .arg(blue)
                                .arg(green)
                                .arg(yellow)));
    }
};

E2E_CASE("turnedcrop", TurnedCropCase);

// Ctrl+V as the keyboard sends it: a picture pasted is selected in its frame and dragged away with
// the mouse; a second Ctrl+V at once pastes it again; text with CR LF breaks pasted becomes a block
// of its lines, which takes typing after a click into it.
class PasteCase : public QObject
{
    Q_OBJECT
private slots:
    void pastedElementsCanBeWorkedOn()
    {
        const QString path = E2E::Argument("FILE");
        MainBox* box = WaitForWindow(path);
        QVERIFY(box);
        CPdfWidget* view = E2E::ViewOf(box);
        ElementModule* elements = view->GetPdfCore()->GetElementModule();
        PdfDocument* doc = view->GetPdfCore()->GetDocument();
        view->SetZoom(50);
        QTRY_VERIFY(view->viewport()->rect().contains(E2E::PagePointInViewport(view, 1, QPointF(500, 700))));
        E2E::WindowMouse mouse(view);
        // The keyboard in the page.
        mouse.Click(E2E::PagePointInViewport(view, 1, QPointF(500, 700)));
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QGuiApplication::clipboard()->setImage(picture);
        QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        QTest::keyClick(mouse.Window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(elements->GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        QVERIFY(elements->GetItem());
        const PDFCORE_PAGE_ELEMENT first = elements->GetSelectedElement();
        const PDFCORE_RECT placed = doc->GetImageRect(0, &first.index);
        const QPointF centre((placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2);

        // The second Ctrl+V right after the first.
        QTest::keyClick(mouse.Window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(elements->GetSelectedElement().index != first.index);
        const PDFCORE_PAGE_ELEMENT second = elements->GetSelectedElement();
        QVERIFY(elements->GetItem());
        // Dragged away with the mouse.
        const PDFCORE_RECT at = doc->GetImageRect(0, &second.index);
        const QPointF secondCentre((at.left + at.right) / 2, (at.top + at.bottom) / 2);
        mouse.Drag(E2E::PagePointInViewport(view, 1, secondCentre),
                   E2E::PagePointInViewport(view, 1, secondCentre + QPointF(0, 200)));
        QTRY_VERIFY(std::abs(doc->GetImageRect(0, &second.index).top - at.top - 200) < 4);
        QVERIFY(std::abs(doc->GetImageRect(0, &first.index).top - placed.top) < 1);

        // Text with CR LF breaks: a block of its two lines, typed into after a click.
        QGuiApplication::clipboard()->setText(QStringLiteral("Pasted one\r\nPasted two"));
        QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
        mouse.Click(E2E::PagePointInViewport(view, 1, QPointF(500, 750)));
        QTRY_VERIFY(!elements->HasSelectedElement());
        QTest::keyClick(mouse.Window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(elements->GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        QVERIFY(dynamic_cast<Graphics::GraphicsTextEditItem*>(elements->GetItem()));
        PDFCORE_RECT block{};
        QVERIFY(doc->GetTextBlockRectByIndex(0, elements->GetSelectedElement().index, &block));
        // Two lines of the 12 point default, no blank line between them.
        QVERIFY2(block.bottom - block.top < 36, qPrintable(QString::number(block.bottom - block.top)));
        mouse.Click(E2E::PagePointInViewport(view, 1, QPointF((block.left + block.right) / 2, block.top + 6)));
        QTest::qWait(200);
        QTest::keyClicks(elements->GetOverlay()->viewport(), QStringLiteral("Z"));
        QTRY_VERIFY(view->GetPdfCore()->IsDirty());
        QTest::keyClick(elements->GetOverlay()->viewport(), Qt::Key_Escape);
        QTRY_VERIFY(!elements->HasSelectedElement());
        QVERIFY(Save(box, view));

        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(path.toUtf8().constData(), ""), 0);
        PdfPageTextPtr text = saved.CreatePageText(0);
        QString all;
        for (int line = 0; text && line < PDFCORE_GetPageTextLineCount(text.get()); ++line) {
            for (int i = 0; i < PDFCORE_GetPageTextLineGlyphCount(text.get(), line); ++i) {
                PDFCORE_TEXT_GLYPH g{};
                if (PDFCORE_GetPageTextGlyph(text.get(), line, i, &g))
                    for (int c : g.codes)
                        if (c > 32)
                            all += QChar(c);
            }
            all += QLatin1Char('|');
        }
        QVERIFY2(all.count(QStringLiteral("Paste")) == 2 && all.contains(QLatin1Char('Z')), qPrintable(all));
        const QImage page = RenderSaved(path, 1.f);
        QCOMPARE(page.pixelColor(centre.toPoint()), QColor(Qt::green));
        QCOMPARE(page.pixelColor((secondCentre + QPointF(0, 200)).toPoint()), QColor(Qt::green));
    }
};

E2E_CASE("paste", PasteCase);

} // namespace

#include "case_pageedits.moc"
