// The comment module's commands without the mouse: text markup from a selection over pages (and
// without a colour answer), deleting by id, a note's text in the tool tip, and a text that empties
// a note.
#include "basicgraphicsitem.h"
#include "commandview.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "selectionmodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>

class CommentCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("commands.pdf"));
        PdfFixtures::Spec spec;
        spec.pageCount = 4;
        spec.pageSize = QSizeF(400, 160);
        QVERIFY(PdfFixtures::WriteDocument(m_path, spec));
    }

    // A selection from page 2 into page 3 becomes one highlight on each page, each announced with
    // its page; the selection is gone afterwards.
    void markupOverTwoPages()
    {
        CommandView view;
        QVERIFY(view.Open(m_path));
        view.View().SetZoom(100);
        view.View().GotoPage(2);
        QVERIFY(view.Settle());
        SelectionModule* selection = view.Core().GetSelectionModule();
        const QPoint from = view.GlyphPoint(2, 0, 2);
        const QPoint to = view.GlyphPoint(3, 0, 5);
        QVERIFY(view.View().viewport()->rect().contains(from) && view.View().viewport()->rect().contains(to));
        selection->MousePress(from.x(), from.y());
        selection->MouseMove(to.x(), to.y());
        selection->MouseRelease(to.x(), to.y());
        QCOMPARE(selection->GetSelections().size(), 2);

        CommentModule& comments = view.Comments();
        QSignalSpy added(&comments, &CommentModule::SignalCommentAdded);
        comments.AddTextMarkupComment(PDFCORE_COMMENT_HIGHLIGHT);
        QCOMPARE(added.count(), 2);
        for (int i = 0; i < 2; ++i) {
            const int pageNo = added.at(i).at(0).toInt();
            QCOMPARE(pageNo, i + 2);
            const std::vector<PDFCORE_COMMENT_INFO> infos = view.CommentsOf(pageNo);
            QCOMPARE(int(infos.size()), 1);
            QCOMPARE(infos.front().type, int(PDFCORE_COMMENT_HIGHLIGHT));
            QCOMPARE(infos.front().id.num, added.at(i).at(1).value<PDFCORE_OBJECT_ID>().num);
        }
        QVERIFY(!selection->HasSelection());
        QCOMPARE(int(view.CommentsOf(1).size()) + int(view.CommentsOf(4).size()), 0);
    }

    // With no colour answered the markup is black (not some colour the reader never chose), and
    // the selection's text cursor does not stay over the new markup.
    void markupWithoutAColourAnswer()
    {
        CommandView view;
        QVERIFY(view.Open(m_path));
        view.View().SetZoom(100);
        QVERIFY(view.Settle());
        SelectionModule* selection = view.Core().GetSelectionModule();
        const QPoint from = view.GlyphPoint(1, 0, 1);
        const QPoint to = view.GlyphPoint(1, 0, 4);
        selection->MousePress(from.x(), from.y());
        selection->MouseMove(to.x(), to.y());
        selection->MouseRelease(to.x(), to.y());
        QVERIFY(selection->HasSelection());
        QWidget* viewport = view.View().viewport();
        viewport->setCursor(Qt::IBeamCursor);

        view.Comments().AddTextMarkupComment(PDFCORE_COMMENT_UNDERLINE);
        const std::vector<PDFCORE_COMMENT_INFO> infos = view.CommentsOf(1);
        QCOMPARE(int(infos.size()), 1);
        QCOMPARE(infos.front().color.red, 0.f);
        QCOMPARE(infos.front().color.green, 0.f);
        QCOMPARE(infos.front().color.blue, 0.f);
        QVERIFY(!viewport->testAttribute(Qt::WA_SetCursor));
    }

    // The selected comment's tool tip shows the text just set, not the one it was selected with.
    void newTextReachesTheToolTip()
    {
        CommandView view;
        QVERIFY(view.Open(m_path));
        CommentModule& comments = view.Comments();
        const PDFCORE_OBJECT_ID id =
            view.Add(1, PDFCORE_COMMENT_RECTANGLE, {QPolygonF(QVector<QPointF>{{20, 20}, {120, 80}})});
        QVERIFY(id.num > 0);
        QCOMPARE(comments.SelectComment(1, id, false), int(PDFCORE_COMMENT_RECTANGLE));
        comments.SetSelectedCommentContents(QStringLiteral("first words"));
        QVERIFY(comments.GetItem());
        const QString author = QString::fromStdString(view.Document().GetCommentUserName(0, id));
        QCOMPARE(comments.GetItem()->toolTip(), author + QStringLiteral("\nfirst words"));
        comments.SetSelectedCommentContents(QStringLiteral("second thoughts"));
        QCOMPARE(comments.GetItem()->toolTip(), author + QStringLiteral("\nsecond thoughts"));
    }

    // Deleting by id removes that comment, announces it once and keeps the selection as it was.
    void deleteById()
    {
        CommandView view;
        QVERIFY(view.Open(m_path));
        CommentModule& comments = view.Comments();
        const PDFCORE_OBJECT_ID kept =
            view.Add(1, PDFCORE_COMMENT_LINE, {QPolygonF(QVector<QPointF>{{20, 20}, {120, 80}})});
        const PDFCORE_OBJECT_ID gone =
            view.Add(2, PDFCORE_COMMENT_LINE, {QPolygonF(QVector<QPointF>{{20, 20}, {120, 80}})});
        QVERIFY(kept.num > 0 && gone.num > 0);
        QVERIFY(comments.SelectComment(1, kept, false) != 0);
        QSignalSpy deleted(&comments, &CommentModule::SignalCommentDeleted);
        comments.DeleteComment(2, gone);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().at(0).toInt(), 2);
        QCOMPARE(deleted.first().at(1).value<PDFCORE_OBJECT_ID>().num, gone.num);
        QVERIFY(view.CommentsOf(2).empty());
        int pageNo = 0;
        PDFCORE_OBJECT_ID selected{};
        comments.GetSelectedComment(pageNo, selected);
        QCOMPARE(pageNo, 1);
        QCOMPARE(selected.num, kept.num);
        // Gone already, or on another page: nothing happens and nothing is announced.
        comments.DeleteComment(2, gone);
        comments.DeleteComment(2, kept);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(int(view.CommentsOf(1).size()), 1);
    }

    // An empty text deletes a sticky note and clears the selection; any other comment keeps the
    // empty text.
    void emptyTextOnAComment_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPolygonF>("points");
        QTest::newRow("sticky note") << int(PDFCORE_COMMENT_STICKY_NOTE)
                                     << QPolygonF(QVector<QPointF>{{40, 40}});
        QTest::newRow("rectangle") << int(PDFCORE_COMMENT_RECTANGLE)
                                   << QPolygonF(QVector<QPointF>{{20, 20}, {120, 20}, {120, 80}, {20, 80}});
    }

    void emptyTextOnAComment()
    {
        QFETCH(int, type);
        QFETCH(QPolygonF, points);
        CommandView view;
        QVERIFY(view.Open(m_path));
        CommentModule& comments = view.Comments();
        const PDFCORE_OBJECT_ID id = view.Add(1, type, {points});
        QCOMPARE(comments.SelectComment(1, id, false), type);
        comments.SetSelectedCommentContents(QStringLiteral("first words"));
        QCOMPARE(view.Document().GetCommentContents(0, id), std::string("first words"));
        QSignalSpy deleted(&comments, &CommentModule::SignalCommentDeleted);
        QSignalSpy changed(&comments, &CommentModule::SignalCommentChanged);
        comments.SetSelectedCommentContents(QString());
        if (type == PDFCORE_COMMENT_STICKY_NOTE) {
            QCOMPARE(deleted.count(), 1);
            QCOMPARE(changed.count(), 0);
            QVERIFY(view.CommentsOf(1).empty());
            QVERIFY(!comments.HasSelectedComment());
        } else {
            QCOMPARE(deleted.count(), 0);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(view.Document().GetCommentContents(0, id), std::string());
            QVERIFY(comments.HasSelectedComment());
        }
    }
};

KVTEST_MAIN(CommentCommands)
#include "comment_commands.moc"
