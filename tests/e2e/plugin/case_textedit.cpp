// A word of a real book page edited in place as a user does it: Edit All on, a double click on the
// word, the new word typed over it with the keyboard, saved. The runner then reads the saved page.

#include "e2ecase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QWindow>
#include <QtTest>

#include <cpdfcore.h>
#include <elementmodule.h>
#include <imageview.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>
#include <window/mainboxui.h>

namespace {

class TextEditCase : public QObject
{
    Q_OBJECT
private slots:
    void typeAWordIntoALineAndSave()
    {
        const QString path = E2E::Argument("FILE");
        const int page = E2E::Argument("PAGE").toInt();
        const QPointF word(E2E::Argument("X").toDouble(), E2E::Argument("Y").toDouble());
        const QString typed = E2E::Argument("WORD");
        MainBox* box = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (box = E2E::DocumentWindow(QFileInfo(path).fileName())) != nullptr; }, 30000));
        CPdfWidget* view = E2E::ViewOf(box);
        QVERIFY(view);
        ElementModule* elements = view->GetPdfCore()->GetElementModule();
        view->GotoPage(page);
        QTRY_VERIFY(view->viewport()->rect().contains(E2E::PagePointInViewport(view, page, word)));

        box->UiForTest().actionEditAll->trigger();
        QTRY_VERIFY(elements->IsEditMode(PDFCORE_ELEMENT_TEXT_BLOCK));

        // A click into the line starts editing the block; a double click selects the word.
        QWidget* viewport = view->viewport();
        QWindow* window = viewport->window()->windowHandle();
        // The pointer over the line marks its block, as the user sees it before clicking; then one
        // click edits the block. The real pointer goes there too: the X server reports crossing
        // events at its own pointer whenever a window maps or moves under it, and on a busy machine
        // such a late event would take the hover away from the synthetic one. The point is taken
        // again until the page has stopped moving (the window may still be laying out).
        QPoint at;
        QPoint previous(-1, -1);
        QElapsedTimer waited;
        waited.start();
        bool hovered = false;
        while (!hovered && waited.elapsed() < 15000) {
            at = viewport->mapTo(viewport->window(), E2E::PagePointInViewport(view, page, word));
            if (at == previous) {
                QCursor::setPos(window->screen(), window->mapToGlobal(at));
                QTest::mouseMove(window, at + QPoint(2, 2));
                QTest::mouseMove(window, at);
                hovered = QTest::qWaitFor(
                    [&] { return elements->GetHoveredElement(nullptr).kind == PDFCORE_ELEMENT_TEXT_BLOCK; },
                    500);
            } else {
                QTest::qWait(100);
            }
            previous = at;
        }
        if (!hovered) {
            // What stood in the way, for the log of a failed run.
            const QPoint inViewport = viewport->mapFrom(viewport->window(), at);
            int atPage = 0;
            const PDFCORE_PAGE_ELEMENT under =
                elements->GetElementAtPos(inViewport.x(), inViewport.y(), &atPage);
            QWidget* top = viewport->window()->childAt(at);
            QWidget* popup = QApplication::activePopupWidget();
            QWidget* grabber = QWidget::mouseGrabber();
            qWarning(
                "hover missing: window point %d,%d, pointer %d,%d, element there kind %d on page %d, widget "
                "there %s, popup %s, mouse grabber %s, viewport %dx%d",
                at.x(), at.y(), QCursor::pos().x(), QCursor::pos().y(), int(under.kind), atPage,
                top ? top->metaObject()->className() : "none",
                popup ? popup->metaObject()->className() : "none",
                grabber ? grabber->metaObject()->className() : "none", viewport->width(), viewport->height());
        }
        QVERIFY2(hovered, "the pointer over the line does not mark its text block");
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(elements->GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        // The pointer over the frame hands the mouse to the overlay.
        QTest::mouseMove(window, at + QPoint(1, 0));
        QTest::mouseMove(window, at);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        PdfDocument* doc = view->GetPdfCore()->GetDocument();
        QTRY_VERIFY(doc->GetTextBlockSelectionLineCount(page - 1) == 1);
        // The keys go where the keyboard focus is: the overlay, which hands them to the frame.
        QWidget* keys = elements->GetOverlay()->viewport();
        QTest::keyClicks(keys, typed);
        QTRY_VERIFY(view->GetPdfCore()->IsDirty());

        // Escape ends the editing; the save button writes the file.
        QTest::keyClick(keys, Qt::Key_Escape);
        QTRY_VERIFY(!elements->HasSelectedElement());
        auto* save = box->findChild<QAbstractButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!view->GetPdfCore()->IsDirty());
    }
};

E2E_CASE("textedit", TextEditCase);

} // namespace

#include "case_textedit.moc"
