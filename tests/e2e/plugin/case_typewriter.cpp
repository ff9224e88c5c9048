// Typing a comment as a user does: arm the typewriter tool, click on the page, type two lines on the
// keyboard, save with the window's button; the saved file's comment holds both lines.

#include "e2ecase.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <commentmodule.h>
#include <cpdfcore.h>
#include <imageview.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

constexpr int kTypewriterTool = 7;

class TypewriterCase : public QObject
{
    Q_OBJECT
private slots:
    void twoTypedLinesAreSaved()
    {
        const QString path = E2E::Argument("FILE");
        MainBox* box = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (box = E2E::DocumentWindow(QFileInfo(path).fileName())) != nullptr; }, 30000));
        CPdfWidget* view = E2E::ViewOf(box);
        QVERIFY(view);
        // The keys go to the active window only: the case waits until the main window is active.
        QWidget* top = box->window();
        top->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(top->isActiveWindow(), 10000);
        view->SetCommentTool(kTypewriterTool);
        const QPoint at = E2E::PagePointInViewport(view, 1, QPointF(100, 150));
        QVERIFY(view->viewport()->rect().contains(at));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        PdfDocument* document = view->GetPdfCore()->GetDocument();
        QTRY_COMPARE(document->GetCommentCount(0), 1);
        // The new comment takes the keyboard at once: the keys go to the window as the X server sends them.
        QTRY_VERIFY(top->focusWidget() == view->GetPdfCore()->GetCommentModule()->GetOverlay());
        QWindow* window = top->windowHandle();
        for (const QChar c : QStringLiteral("First line"))
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        for (const QChar c : QStringLiteral("second line"))
            QTest::keyClick(window, c.toLatin1());
        const PDFCORE_OBJECT_ID id = document->GetCommentInfoList(0).front().id;
        QTRY_COMPARE(QString::fromStdString(document->GetCommentContents(0, id)),
                     QStringLiteral("First line\nsecond line"));

        auto* save = box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!view->GetPdfCore()->IsDirty());

        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(path.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_COMMENT_INFO> comments = saved.GetCommentInfoList(0);
        QCOMPARE(int(comments.size()), 1);
        QCOMPARE(comments.front().type, int(PDFCORE_COMMENT_TYPEWRITER));
        QCOMPARE(QString::fromStdString(saved.GetCommentContents(0, comments.front().id)),
                 QStringLiteral("First line\nsecond line"));
    }
};

E2E_CASE("typewriter", TypewriterCase);

} // namespace

#include "case_typewriter.moc"
