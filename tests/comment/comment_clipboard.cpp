// The comment clipboard: a copy marks the clipboard with the comment's page and id and keeps the
// comment in the module; pastes land 10 units further each time until the next copy; text markup
// copies the text it marks, line by line.
#include "commandview.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

Q_DECLARE_METATYPE(std::vector<QPolygonF>)

namespace {

const QStringList kLines{QStringLiteral("alpha beta gamma"), QStringLiteral("one two")};

QByteArray BigEndian(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The points that place a comment: every ink stroke of a pencil comment, else its vertices.
std::vector<QPolygonF> Geometry(PdfDocument& document, int pageNo, const PDFCORE_COMMENT_INFO& info)
{
    std::vector<QPolygonF> lists;
    if (info.type == PDFCORE_COMMENT_PENCIL) {
        for (const std::vector<PDFCORE_POINT>& stroke : document.GetCommentInkList(pageNo - 1, info.id))
            lists.push_back(CommandView::Polygon(stroke));
    } else {
        lists.push_back(CommandView::Polygon(document.GetCommentVerticesPoints(pageNo - 1, info.id)));
    }
    return lists;
}

// Whether b is a moved by (d, d), point by point.
bool IsMovedBy(const std::vector<QPolygonF>& a, const std::vector<QPolygonF>& b, double d)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size() || a[i].isEmpty())
            return false;
        for (int k = 0; k < a[i].size(); ++k) {
            const QPointF delta = b[i][k] - a[i][k];
            if (qAbs(delta.x() - d) > 0.05 || qAbs(delta.y() - d) > 0.05)
                return false;
        }
    }
    return true;
}

} // namespace

class CommentClipboard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("clipboard.pdf"));
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.pageSize = QSizeF(500, 500);
        spec.pageLines = {kLines, kLines, kLines};
        QVERIFY(PdfFixtures::WriteDocument(m_path, spec));
    }

    void init() { QGuiApplication::clipboard()->clear(); }

    // The clipboard holds only the mark: page, then the two numbers of the id, big-endian.
    void copyMarksTheClipboard_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("page 1") << 1;
        QTest::newRow("page 3") << 3;
    }

    void copyMarksTheClipboard()
    {
        QFETCH(int, page);
        CommandView view;
        QVERIFY(view.Open(m_path));
        const PDFCORE_OBJECT_ID id =
            view.Add(page, PDFCORE_COMMENT_RECTANGLE,
                     {QPolygonF(QVector<QPointF>{{100, 300}, {200, 300}, {200, 400}, {100, 400}})});
        QVERIFY(id.num > 0);
        QCOMPARE(view.Comments().SelectComment(page, id, false), int(PDFCORE_COMMENT_RECTANGLE));
        view.Comments().CopySelectedComment();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->data(QLatin1String(CommentModule::CommentMimeType())),
                 BigEndian(page) + BigEndian(id.num) + BigEndian(id.gen));
    }

    // Successive pastes of one copy land 10, 20, 30 units further right and down; a new copy starts
    // again at 10. A pencil comment takes all its strokes along.
    void pastesStepAway_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<std::vector<QPolygonF>>("lists");
        QTest::newRow("rectangle") << int(PDFCORE_COMMENT_RECTANGLE)
                                   << std::vector<QPolygonF>{QPolygonF(
                                          QVector<QPointF>{{100, 300}, {200, 300}, {200, 400}, {100, 400}})};
        QTest::newRow("line") << int(PDFCORE_COMMENT_LINE)
                              << std::vector<QPolygonF>{QPolygonF(QVector<QPointF>{{100, 300}, {250, 380}})};
        QTest::newRow("polygon") << int(PDFCORE_COMMENT_POLYGON)
                                 << std::vector<QPolygonF>{
                                        QPolygonF(QVector<QPointF>{{100, 300}, {250, 320}, {180, 420}})};
        QTest::newRow("pencil, two strokes")
            << int(PDFCORE_COMMENT_PENCIL)
            << std::vector<QPolygonF>{QPolygonF(QVector<QPointF>{{100, 300}, {120, 310}, {140, 330}}),
                                      QPolygonF(QVector<QPointF>{{200, 300}, {210, 350}})};
        QTest::newRow("sticky note") << int(PDFCORE_COMMENT_STICKY_NOTE)
                                     << std::vector<QPolygonF>{QPolygonF(QVector<QPointF>{{150, 320}})};
    }

    void pastesStepAway()
    {
        QFETCH(int, type);
        QFETCH(std::vector<QPolygonF>, lists);
        CommandView view;
        QVERIFY(view.Open(m_path));
        CommentModule& comments = view.Comments();
        const PDFCORE_OBJECT_ID id = view.Add(1, type, lists);
        QVERIFY(id.num > 0);
        const std::vector<QPolygonF> original = Geometry(view.Document(), 1, view.CommentsOf(1).front());
        QSignalSpy added(&comments, &CommentModule::SignalCommentAdded);

        auto copy = [&] {
            QCOMPARE(comments.SelectComment(1, id, false), type);
            comments.CopySelectedComment();
        };
        auto pasteMovesBy = [&](double d) {
            const int before = int(view.CommentsOf(2).size());
            comments.PasteComment(2);
            const std::vector<PDFCORE_COMMENT_INFO> now = view.CommentsOf(2);
            if (int(now.size()) != before + 1 || now.back().type != type)
                return false;
            // The paste clears the selection.
            return !comments.HasSelectedComment() &&
                   IsMovedBy(original, Geometry(view.Document(), 2, now.back()), d);
        };
        copy();
        QVERIFY(pasteMovesBy(10));
        QVERIFY(pasteMovesBy(20));
        QVERIFY(pasteMovesBy(30));
        copy();
        QVERIFY(pasteMovesBy(10));
        QCOMPARE(added.count(), 4);
        QCOMPARE(added.last().at(0).toInt(), 2);
        QCOMPARE(added.last().at(1).value<PDFCORE_OBJECT_ID>().num, view.CommentsOf(2).back().id.num);
    }

    // A paste needs the mark on the clipboard and a copy made in this window.
    void pasteNeedsMarkAndCopy()
    {
        CommandView view;
        QVERIFY(view.Open(m_path));
        CommentModule& comments = view.Comments();
        const PDFCORE_OBJECT_ID id =
            view.Add(1, PDFCORE_COMMENT_LINE, {QPolygonF(QVector<QPointF>{{100, 300}, {250, 380}})});
        QVERIFY(comments.SelectComment(1, id, false) != 0);
        comments.CopySelectedComment();
        QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
        comments.PasteComment(1);
        QCOMPARE(int(view.CommentsOf(1).size()), 1);

        // Another window's mark: this window copied nothing.
        CommandView other;
        QVERIFY(other.Open(m_path));
        QVERIFY(comments.SelectComment(1, id, false) != 0);
        comments.CopySelectedComment();
        other.Comments().PasteComment(1);
        QCOMPARE(int(other.CommentsOf(1).size()), 0);
        comments.PasteComment(1);
        QCOMPARE(int(view.CommentsOf(1).size()), 2);
    }

    // After a later copy in another window the clipboard no longer names this window's copy: a paste
    // here must not bring back the older comment in place of the one the user copied last.
    void staleCopyIsNotPasted()
    {
        CommandView view;
        QVERIFY(view.Open(m_path));
        const PDFCORE_OBJECT_ID line =
            view.Add(1, PDFCORE_COMMENT_LINE, {QPolygonF(QVector<QPointF>{{100, 300}, {250, 380}})});
        QVERIFY(view.Comments().SelectComment(1, line, false) != 0);
        view.Comments().CopySelectedComment();

        CommandView other;
        QVERIFY(other.Open(m_path));
        const PDFCORE_OBJECT_ID rectangle =
            other.Add(1, PDFCORE_COMMENT_RECTANGLE,
                      {QPolygonF(QVector<QPointF>{{100, 300}, {200, 300}, {200, 400}, {100, 400}})});
        QVERIFY(other.Comments().SelectComment(1, rectangle, false) != 0);
        other.Comments().CopySelectedComment();

        view.Comments().PasteComment(2);
        QCOMPARE(int(view.CommentsOf(2).size()), 0);
        other.Comments().PasteComment(2);
        QCOMPARE(int(other.CommentsOf(2).size()), 1);

        // Copying here again makes this window's copy the one the clipboard names.
        QVERIFY(view.Comments().SelectComment(1, line, false) != 0);
        view.Comments().CopySelectedComment();
        view.Comments().PasteComment(2);
        QCOMPARE(int(view.CommentsOf(2).size()), 1);
        QCOMPARE(view.CommentsOf(2).front().type, int(PDFCORE_COMMENT_LINE));
        other.Comments().PasteComment(2);
        QCOMPARE(int(other.CommentsOf(2).size()), 1);
    }

    // A copied file attachment pastes with its file: the copy embeds the same file under its name.
    void attachmentPastesWithItsFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("attached bytes");
        out.close();
        CommandView view;
        QVERIFY(view.Open(m_path));
        PDFCORE_POINT anchor{120, 320};
        PDFCORE_POINT_LIST list{&anchor, 1, 0};
        PDFCORE_COMMENT_INFO info{};
        info.type = PDFCORE_COMMENT_FILE_ATTACHMENT;
        info.icon = 1;
        info.opacity = 1;
        info.pointLists = &list;
        info.pointListCount = 1;
        const QByteArray path = file.toUtf8();
        info.filePath = const_cast<char*>(path.constData());
        QVERIFY(view.Document().AddComment(0, &info));
        CommentModule& comments = view.Comments();
        QVERIFY(comments.SelectComment(1, info.id, false) != 0);
        comments.CopySelectedComment();
        comments.PasteComment(3);
        const std::vector<PDFCORE_COMMENT_INFO> pasted = view.CommentsOf(3);
        QCOMPARE(int(pasted.size()), 1);
        QCOMPARE(pasted.front().type, int(PDFCORE_COMMENT_FILE_ATTACHMENT));
        QCOMPARE(view.Document().GetCommentFilePath(2, pasted.front().id), std::string("notes.txt"));
        const QString saved = m_dir.filePath(QStringLiteral("saved.txt"));
        QVERIFY(view.Document().SaveAttachmentToFile(pasted.front().attachment, saved.toUtf8().constData()));
        QFile in(saved);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), QByteArray("attached bytes"));
    }

    // A text markup copies the glyphs inside its marked rectangles, grown by 2.5 units, a line feed
    // between lines.
    void markupCopiesItsText_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole lines") << 0 << "alpha beta gamma\none two";
        QTest::newRow("last glyphs 2 units out") << 2 << "alpha beta gamma\none two";
        QTest::newRow("last glyphs 3 units out") << 3 << "alpha beta gamm\none tw";
    }

    void markupCopiesItsText()
    {
        QFETCH(int, cut);
        QFETCH(QString, expected);
        CommandView view;
        QVERIFY(view.Open(m_path));
        QVERIFY(view.Settle());
        CTextRender* text = view.Core().GetTextRender();
        // One marked rectangle per line, its right edge "cut" units inside the last glyph's.
        QPolygonF corners;
        for (int line = 0; line < 2; ++line) {
            QRectF box;
            for (int glyph = 0; glyph < text->GetLineGlyphCount(1, line); ++glyph)
                box |= text->GetGlyph(1, line, glyph, nullptr);
            corners << box.topLeft() << box.bottomRight() - QPointF(cut, 0);
        }
        const PDFCORE_OBJECT_ID id = view.Add(1, PDFCORE_COMMENT_HIGHLIGHT, {corners});
        QVERIFY(id.num > 0);
        QCOMPARE(view.Comments().SelectComment(1, id, false), int(PDFCORE_COMMENT_HIGHLIGHT));
        view.Comments().CopySelectedComment();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(CommentModule::CommentMimeType()));
    }

    // Without the page's text the markup copies nothing.
    void markupWithoutPageTextCopiesNothing()
    {
        CommandView view;
        QVERIFY(view.Open(m_path));
        QVERIFY(view.Settle());
        CTextRender* text = view.Core().GetTextRender();
        QRectF box;
        for (int glyph = 0; glyph < text->GetLineGlyphCount(1, 0); ++glyph)
            box |= text->GetGlyph(1, 0, glyph, nullptr);
        const PDFCORE_OBJECT_ID id = view.Add(
            1, PDFCORE_COMMENT_UNDERLINE, {QPolygonF(QVector<QPointF>{box.topLeft(), box.bottomRight()})});
        QVERIFY(view.Comments().SelectComment(1, id, false) != 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        text->Clear();
        QVERIFY(!text->IsPageCached(1));
        view.Comments().CopySelectedComment();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

KVTEST_MAIN(CommentClipboard)
#include "comment_clipboard.moc"
