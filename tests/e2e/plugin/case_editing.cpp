// Marking text in the program as a user does: find a word with the find bar, drag over it with the
// highlight tool, then either undo (the file on disk stays byte for byte as it was) or save, close
// and open the file again (the highlight is there and on screen).

#include "e2ecase.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <cpdfcore.h>
#include <displaymodule.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

constexpr int kHighlightTool = 8;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EditingCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_path = E2E::Argument("FILE");
        m_file = QFileInfo(m_path).fileName();
        m_original = FileBytes(m_path);
        QVERIFY(!m_original.isEmpty());
        QVERIFY(WaitForDocument());
    }

    void undoBeforeSavingLeavesTheFileByteIdentical()
    {
        int page = 0;
        QRectF hit;
        QVERIFY(E2E::FindHit(m_box, QStringLiteral("page"), 2, &page, &hit));
        QVERIFY(DragHighlight(page, hit));
        QTRY_COMPARE(CommentCount(page), 1);
        QVERIFY(Core()->IsDirty());

        m_view->SlotUndo();
        QTRY_COMPARE(CommentCount(page), 0);
        QTRY_VERIFY(!Core()->IsDirty());
        auto* save = m_box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(!save->isEnabled());

        // Nothing is left to save, so closing asks nothing and writes nothing.
        bool asked = false;
        E2E::BoxAnswerer answerer([&](QWidget* w) {
            if (w->inherits("QDialog") || w->inherits("OxMessageBox"))
                asked = true;
            return false;
        });
        QVERIFY(CloseDocument());
        QVERIFY(!asked);
        QCOMPARE(FileBytes(m_path), m_original);
    }

    void highlightSurvivesSaveCloseAndReopen()
    {
        QCOMPARE(E2E::StartSecondInstance({m_path}), 0);
        QVERIFY(WaitForDocument());
        int page = 0;
        QRectF hit;
        QVERIFY(E2E::FindHit(m_box, QStringLiteral("page"), 2, &page, &hit));
        QVERIFY(DragHighlight(page, hit));
        QTRY_COMPARE(CommentCount(page), 1);

        auto* save = m_box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled()); // the window learns of the change on its next turn
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!Core()->IsDirty());
        QVERIFY(FileBytes(m_path) != m_original);
        QVERIFY(CloseDocument());

        QCOMPARE(E2E::StartSecondInstance({m_path}), 0);
        QVERIFY(WaitForDocument());
        const std::vector<PDFCORE_COMMENT_INFO> comments =
            Core()->GetDocument()->GetCommentInfoList(page - 1);
        QCOMPARE(int(comments.size()), 1);
        QCOMPARE(comments.front().type, int(PDFCORE_COMMENT_HIGHLIGHT));
        m_view->GotoPage(page);
        QTRY_COMPARE(m_view->GetCurrentPage(), page);
        // The engine's render of the page holds the highlight; the screen must show the same.
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(m_view, page, &why), qPrintable(why), 20000);
    }

private:
    CPdfCore* Core() const { return m_view->GetPdfCore(); }

    int CommentCount(int page) const { return Core()->GetDocument()->GetCommentCount(page - 1); }

    bool WaitForDocument()
    {
        if (!QTest::qWaitFor([this] { return (m_box = E2E::DocumentWindow(m_file)) != nullptr; }, 30000))
            return false;
        m_view = E2E::ViewOf(m_box);
        return m_view != nullptr;
    }

    bool CloseDocument()
    {
        QWidget* main = E2E::TopLevel("MainView");
        if (!main || !QMetaObject::invokeMethod(main, "SlotCloseTab", Q_ARG(int, 0)))
            return false;
        return QTest::qWaitFor([this] { return E2E::DocumentWindow(m_file) == nullptr; }, 20000);
    }

    // Arms the highlight tool and drags the mouse over the hit from its left to its right end.
    bool DragHighlight(int page, const QRectF& hit)
    {
        m_view->SetCommentTool(kHighlightTool);
        const bool dragged = E2E::DragOnPage(m_view, page, QPointF(hit.left() + 0.5, hit.center().y()),
                                             QPointF(hit.right() - 0.5, hit.center().y()));
        m_view->SetCommentTool(0);
        return dragged;
    }

    QString m_path;
    QString m_file;
    QByteArray m_original;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("editing", EditingCase);

} // namespace

#include "case_editing.moc"
