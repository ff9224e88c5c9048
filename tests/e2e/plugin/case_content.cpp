// Page content edited as a user does it in the program: the Add Image button, a rectangle drawn on
// the page (the file chosen in the open dialog), the link tool, a rectangle drawn and the link dialog
// filled in, the image dragged to another place, saved; the saved file shows the image there.

#include "e2ecase.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>

#include <cfilechooser.h>
#include <cimagebutton.h>
#include <cpdfcore.h>
#include <elementmodule.h>
#include <linkmodule.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>
#include <window/mainboxui.h>

namespace {

QImage RenderSaved(const QString& path)
{
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0)
        return QImage();
    PdfBitmapPtr bitmap = doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.0f, 0, nullptr, 0, nullptr);
    if (!bitmap)
        return QImage();
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBA8888)
        .copy();
}

bool IsRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool IsWhite(const QColor& c)
{
    return c.red() > 230 && c.green() > 230 && c.blue() > 230;
}

class ContentCase : public QObject
{
    Q_OBJECT
private slots:
    void addImageAndLinkMoveTheImageAndSave()
    {
        const QString path = E2E::Argument("FILE");
        const QString picture = E2E::Argument("PICTURE");
        MainBox* box = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (box = E2E::DocumentWindow(QFileInfo(path).fileName())) != nullptr; }, 30000));
        CPdfWidget* view = E2E::ViewOf(box);
        QVERIFY(view);
        ElementModule* elements = view->GetPdfCore()->GetElementModule();
        PdfDocument* doc = view->GetPdfCore()->GetDocument();
        E2E::WindowMouse mouse(view);
        // The whole first page on the screen.
        view->SetZoom(50);
        QTRY_VERIFY(view->viewport()->rect().contains(E2E::PagePointInViewport(view, 1, QPointF(500, 700))));

        // Add Image: the button arms the tool; the rectangle drawn asks for the picture.
        CFileChooser::SetPresetAnswer([picture](const QString&, const QString&) { return picture; });
        // Reached through the window, which makes its tool strips on first reach.
        QPushButton* addImage = box->UiForTest().buttonEditImage;
        QVERIFY(addImage);
        QTest::mouseClick(addImage, Qt::LeftButton);
        QTRY_COMPARE(elements->GetElementTool(), 4);
        const QRectF drawn(300, 500, 100, 100);
        mouse.Drag(E2E::PagePointInViewport(view, 1, drawn.topLeft()),
                   E2E::PagePointInViewport(view, 1, drawn.bottomRight()));
        CFileChooser::SetPresetAnswer(nullptr);
        QTRY_COMPARE(elements->GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        int32_t image = elements->GetSelectedElement().index;
        const PDFCORE_RECT placed = doc->GetImageRect(0, &image);
        QVERIFY2(std::abs(placed.left - 300) < 3 && std::abs(placed.top - 500) < 3 &&
                     std::abs(placed.right - 400) < 3 && std::abs(placed.bottom - 600) < 3,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(placed.left)
                                .arg(placed.top)
                                .arg(placed.right)
                                .arg(placed.bottom)));

        // Add Link: a rectangle drawn, the link dialog filled in for a web address.
        E2E::BoxAnswerer answerer([](QWidget* w) {
            if (!w->inherits("LinkBox"))
                return false;
            const QList<QRadioButton*> radios =
                w->findChildren<QRadioButton*>(QStringLiteral("radio_button"));
            const QList<QLineEdit*> fields = w->findChildren<QLineEdit*>(QStringLiteral("line_edit"));
            auto* apply = w->findChild<QPushButton*>(QStringLiteral("button_ok"));
            if (radios.size() < 2 || fields.isEmpty() || !apply)
                return false;
            radios.at(1)->click();
            fields.at(0)->setText(QStringLiteral("https://example.org/drawn"));
            apply->click();
            return true;
        });
        box->UiForTest().actionAddLink->trigger();
        QTRY_COMPARE(elements->GetElementTool(), 5);
        const QRectF link(100, 650, 200, 30);
        mouse.Drag(E2E::PagePointInViewport(view, 1, link.topLeft()),
                   E2E::PagePointInViewport(view, 1, link.bottomRight()));
        QTRY_COMPARE(elements->GetSelectedElementKind(), int(PDFCORE_ELEMENT_LINK));
        QCOMPARE(view->GetPdfCore()->GetLinkModule()->GetLinkUrl(1, elements->GetSelectedElement().id),
                 QStringLiteral("https://example.org/drawn"));

        // The image pressed and dragged 250 points up.
        mouse.Click(E2E::PagePointInViewport(view, 1, drawn.center()));
        QTRY_COMPARE(elements->GetSelectedElementKind(), int(PDFCORE_ELEMENT_IMAGE));
        const QPointF by(0, -250);
        mouse.Drag(E2E::PagePointInViewport(view, 1, drawn.center()),
                   E2E::PagePointInViewport(view, 1, drawn.center() + by));
        QTRY_VERIFY(std::abs(doc->GetImageRect(0, &image).top - 250) < 3);

        auto* save = box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!view->GetPdfCore()->IsDirty());

        const QImage saved = RenderSaved(path);
        QVERIFY(!saved.isNull());
        QVERIFY(IsRed(saved.pixelColor(drawn.translated(by).center().toPoint())));
        QVERIFY(IsWhite(saved.pixelColor(drawn.center().toPoint())));
    }
};

E2E_CASE("content", ContentCase);

} // namespace

#include "case_content.moc"
