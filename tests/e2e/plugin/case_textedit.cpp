// A word of a real book page edited in place as a user does it: Edit All on, a double click on the
// word, the new word typed over it with the keyboard, saved. The runner then reads the saved page.

#include "e2ecase.h"

#include <QAbstractButton>
#include <QAction>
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
        const QPoint at = viewport->mapTo(viewport->window(), E2E::PagePointInViewport(view, page, word));
        // The pointer over the line marks its block, as the user sees it before clicking; then one
        // click edits the block.
        QTest::mouseMove(window, at + QPoint(2, 2));
        QTest::mouseMove(window, at);
        int hoveredPage = 0;
        QTRY_VERIFY2(elements->GetHoveredElement(&hoveredPage).kind == PDFCORE_ELEMENT_TEXT_BLOCK &&
                         hoveredPage == page,
                     "the pointer over the line does not mark its text block");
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
