// Selection: drags over known lines select the glyphs the band covers on one page or across three,
// double clicks select words, presses beside the text start no selection, and the selected text
// reaches the clipboard with a line break between lines.

#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "ctextselection.h"
#include "displaymodule.h"
#include "kvtest.h"
#include "linkmodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "selectionmodule.h"
#include "viewedcore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QStringList kLines{QStringLiteral("alpha beta gamma"), QStringLiteral("one  two")};

// Three short pages, so that all of them fit the viewport at 70%.
PdfFixtures::Spec SelectionSpec()
{
    PdfFixtures::Spec spec;
    spec.pageCount = 3;
    spec.pageSize = QSizeF(400, 175);
    spec.pageLines = {kLines, kLines, kLines};
    return spec;
}

} // namespace

class ModuleSelection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<ViewedCore> m_viewed;

    CPdfCore& Core() { return m_viewed->Core(); }
    SelectionModule* Selection() { return Core().GetSelectionModule(); }
    QWidget* Viewport() { return Core().GetDisplayModule()->GetViewport(); }

    // Viewport pixel of the centre of a glyph.
    QPoint GlyphPoint(int pageNo, int line, int glyph)
    {
        DisplayModule* display = Core().GetDisplayModule();
        const QRectF box = Core().GetTextRender()->GetGlyph(pageNo, line, glyph, nullptr);
        const QPointF inPage =
            display->PagePointToView(pageNo, display->GetScale(), display->GetRotation(), box.center());
        const QPointF doc =
            inPage + display->GetPageLayoutRect(pageNo).topLeft() - display->GetVisibleRect().topLeft();
        const QPoint view = (doc / display->GetDevicePixelRatio()).toPoint();
        int page = 0;
        float px = 0, py = 0;
        display->MapViewPosToPage(view.x(), view.y(), &page, &px, &py);
        return page == pageNo && box.contains(QPointF(px, py)) ? view : QPoint(-1, -1);
    }

    // The selection fixture with a web link over the word "gamma" of page 1.
    QString WriteLinkedDocument()
    {
        const QString source = m_dir.filePath(QStringLiteral("link-src.pdf"));
        const QString target = m_dir.filePath(QStringLiteral("link.pdf"));
        if (!PdfFixtures::WriteDocument(source, SelectionSpec()))
            return QString();
        PdfDocument doc(true);
        if (doc.LoadFile(source.toUtf8().constData(), "") != 0)
            return QString();
        PDFCORE_LINK_INFO info{};
        info.rect = PDFCORE_RECT{200, 70, 300, 115};
        PdfActionPtr action(CreateAction(PDFCORE_ACTION_URI));
        SetActionUrl(action.get(), "https://example.org/");
        if (doc.AddLink(0, info, action.get()).num <= 0)
            return QString();
        return doc.Save(target.toUtf8().constData()) == 0 ? target : QString();
    }

    // The selection document with an area highlight over the same part of the first line as the
    // link of WriteLinkedDocument.
    QString WriteHighlightedDocument()
    {
        const QString source = m_dir.filePath(QStringLiteral("marked-src.pdf"));
        const QString target = m_dir.filePath(QStringLiteral("marked.pdf"));
        if (!PdfFixtures::WriteDocument(source, SelectionSpec()))
            return QString();
        PdfDocument doc(true);
        if (doc.LoadFile(source.toUtf8().constData(), "") != 0)
            return QString();
        PDFCORE_POINT corners[4] = {{200, 70}, {300, 70}, {300, 115}, {200, 115}};
        PDFCORE_POINT_LIST list{corners, 4, 0};
        PDFCORE_COMMENT_INFO info{};
        info.type = PDFCORE_COMMENT_AREA_HIGHLIGHT;
        info.rect = PDFCORE_RECT{200, 70, 300, 115};
        info.color = PDFCORE_COLOR{1, 1, 0};
        info.hasFill = 1;
        info.fillColor = info.color;
        info.opacity = 1;
        info.pointLists = &list;
        info.pointListCount = 1;
        if (!doc.AddComment(0, &info) || doc.Save(target.toUtf8().constData()) != 0)
            return QString();
        return target;
    }

    bool OpenCached(const QString& path)
    {
        m_viewed = std::make_unique<ViewedCore>();
        if (m_viewed->Open(path) != 0)
            return false;
        Core().GetDisplayModule()->SetZoomPercent(70, QPoint());
        CTextRender* text = Core().GetTextRender();
        text->RequestAllPages();
        if (!QTest::qWaitFor([text] { return text->IsAllPagesCached(); }, 5000))
            return false;
        // Hit tests under the pointer only try the document lock, so wait until the page renderer
        // has let go of the document; a busy renderer would make them answer "nothing here".
        CPageRender* pages = Core().GetPageRender();
        return QTest::qWaitFor([pages] { return !pages->IsBusy() && pages->GetQueuedRequests().empty(); },
                               5000);
    }

    void Drag(const QPoint& from, const QPoint& to)
    {
        Selection()->MousePress(from.x(), from.y());
        Selection()->MouseMove(to.x(), to.y());
        Selection()->MouseRelease(to.x(), to.y());
    }

private slots:
    void initTestCase()
    {
        m_path = m_dir.filePath(QStringLiteral("selection.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_path, SelectionSpec()));
    }

    void init()
    {
        QVERIFY(OpenCached(m_path));
        CTextRender* text = Core().GetTextRender();
        QCOMPARE(text->GetLineText(1, 0), kLines[0]);
        QCOMPARE(text->GetLineText(1, 1), kLines[1]);
        for (int page = 1; page <= 3; ++page)
            QVERIFY2(GlyphPoint(page, 1, 7).x() >= 0, "every page lies in the viewport");
    }

    void cleanup() { m_viewed.reset(); }

    void dragOnOnePage()
    {
        QSignalSpy finished(Selection(), &SelectionModule::SignalFinishSelectionDrag);
        // From "b" of beta down to "w" of two.
        Drag(GlyphPoint(1, 0, 6), GlyphPoint(1, 1, 6));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!Selection()->IsSelecting());
        QCOMPARE(Selection()->GetSelections().size(), 1);
        const CTextSelection* page = Selection()->GetPageSelection(1);
        QVERIFY(page);
        QCOMPARE(page->GetTexts(), (QStringList{"beta gamma", "one  tw"}));
        QCOMPARE(page->GetRectCount(), 2);
        // The first rectangle starts one point before "b" and ends one point after the last "a".
        CTextRender* text = Core().GetTextRender();
        const QRectF b = text->GetGlyph(1, 0, 6, nullptr);
        const QRectF a = text->GetGlyph(1, 0, 15, nullptr);
        QVERIFY(qAbs(page->GetRect(0).left() - (b.left() - 1)) < 0.01);
        QVERIFY(qAbs(page->GetRect(0).right() - (a.right() + 1)) < 0.01);
        QCOMPARE(Selection()->GetSelectedText(), QStringLiteral("beta gammaone  tw"));
    }

    void dragBackwardsSelectsTheSame()
    {
        Drag(GlyphPoint(1, 1, 6), GlyphPoint(1, 0, 6));
        QCOMPARE(Selection()->GetSelectedText(), QStringLiteral("beta gammaone  tw"));
    }

    void dragOverThreePages()
    {
        Drag(GlyphPoint(1, 1, 5), GlyphPoint(3, 0, 2));
        const QList<CTextSelection*>& pages = Selection()->GetSelections();
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0]->GetTexts(), QStringList{"two"});
        QCOMPARE(pages[1]->GetTexts(), kLines); // the middle page whole
        QCOMPARE(pages[2]->GetTexts(), QStringList{"alp"});
        QCOMPARE(pages[1]->GetPageNo(), 2);
    }

    void tinyDragSelectsNothing()
    {
        const QPoint p = GlyphPoint(1, 0, 1);
        Selection()->MousePress(p.x(), p.y());
        QVERIFY(Selection()->IsSelecting());
        Selection()->MouseMove(p.x(), p.y());
        QVERIFY(!Selection()->HasSelection());
        Selection()->MouseRelease(p.x(), p.y());
    }

    void pageWithoutTextStartsNoSelection()
    {
        const QPoint from = GlyphPoint(1, 0, 0);
        Core().ClearTextCache();
        Selection()->MousePress(from.x(), from.y());
        QVERIFY(!Selection()->IsSelecting());
        Selection()->MouseRelease(from.x(), from.y());
        QVERIFY(!Selection()->HasSelection());
    }

    void pressBesideTextStartsNoSelection()
    {
        // Left margin of page 1, beside every glyph.
        const QPoint margin = GlyphPoint(1, 0, 0) - QPoint(40, 0);
        Selection()->MousePress(margin.x(), margin.y());
        QVERIFY(!Selection()->IsSelecting());
        QVERIFY(!Selection()->IsHandDragging());
        QCOMPARE(Viewport()->cursor().shape(), Qt::ArrowCursor);
        Selection()->MouseRelease(margin.x(), margin.y());

        Selection()->SetCursorMode(1);
        QCOMPARE(Viewport()->cursor().shape(), Qt::OpenHandCursor);
        Selection()->MousePress(margin.x(), margin.y());
        QVERIFY(Selection()->IsHandDragging());
        QCOMPARE(Viewport()->cursor().shape(), Qt::ClosedHandCursor);
        // Dragging down past the top keeps the scroll target at 0.
        Selection()->MouseMove(margin.x(), margin.y() + 50);
        QCOMPARE(m_viewed->Vertical().value(), 0);
        Selection()->MouseRelease(margin.x(), margin.y() + 50);
        QVERIFY(!Selection()->IsHandDragging());
        QCOMPARE(Viewport()->cursor().shape(), Qt::OpenHandCursor);
        // A press on a glyph still selects in hand mode.
        Drag(GlyphPoint(1, 0, 0), GlyphPoint(1, 0, 4));
        QCOMPARE(Selection()->GetSelectedText(), QStringLiteral("alpha"));
    }

    void hoverCursors()
    {
        const QPoint glyph = GlyphPoint(1, 0, 2);
        Selection()->MouseMove(glyph.x(), glyph.y());
        QCOMPARE(Viewport()->cursor().shape(), Qt::IBeamCursor);
        Selection()->MouseMove(glyph.x() - 60, glyph.y());
        QCOMPARE(Viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void linkIsFollowedOnPress()
    {
        const QString path = WriteLinkedDocument();
        QVERIFY(!path.isEmpty());
        QVERIFY(OpenCached(path));
        LinkModule* links = Core().GetLinkModule();
        QSignalSpy opened(links, &LinkModule::SignalOpenLinkUrl);
        QSignalSpy shown(links, &LinkModule::SignalShowLinkText);
        const QPoint onLink = GlyphPoint(1, 0, 12); // the "m" of gamma
        Selection()->MouseMove(onLink.x(), onLink.y());
        QCOMPARE(Viewport()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(shown.count(), 1);
        Selection()->MousePress(onLink.x(), onLink.y());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).toString(), QStringLiteral("https://example.org/"));
        QVERIFY(!Selection()->IsSelecting());
        Selection()->MouseMove(onLink.x() + 5, onLink.y());
        Selection()->MouseRelease(onLink.x() + 5, onLink.y());
        QVERIFY(!Selection()->HasSelection());
        // Beside the link the same line still selects.
        Drag(GlyphPoint(1, 0, 0), GlyphPoint(1, 0, 4));
        QCOMPARE(Selection()->GetSelectedText(), QStringLiteral("alpha"));
    }

    // With a text-markup tool armed a drag that starts on a link marks text; a click on the link
    // still follows it, once, and marks nothing.
    void markupToolDragsOverLinks_data()
    {
        QTest::addColumn<int>("toGlyph"); // where the mouse is released on the first line
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("followed");
        QTest::newRow("drag from the link") << 15 << "amma" << 0;
        QTest::newRow("drag from the link backwards") << 6 << "beta ga" << 0;
        QTest::newRow("click on the link") << -1 << "" << 1;
    }

    void markupToolDragsOverLinks()
    {
        QFETCH(int, toGlyph);
        QFETCH(QString, selected);
        QFETCH(int, followed);
        const QString path = WriteLinkedDocument();
        QVERIFY(!path.isEmpty());
        QVERIFY(OpenCached(path));
        Core().GetCommentModule()->SetCommentTool(PDFCORE_COMMENT_HIGHLIGHT);
        QSignalSpy opened(Core().GetLinkModule(), &LinkModule::SignalOpenLinkUrl);
        QSignalSpy finished(Selection(), &SelectionModule::SignalFinishSelectionDrag);
        const QPoint onLink = GlyphPoint(1, 0, 12); // the first "a" of gamma, inside the link
        const QPoint to = toGlyph < 0 ? onLink : GlyphPoint(1, 0, toGlyph);
        Drag(onLink, to);
        QCOMPARE(opened.count(), followed);
        QCOMPARE(Selection()->GetSelectedText(), selected);
        QCOMPARE(finished.count(), 1 - followed);
    }

    // The same over a comment: text under a highlight can be marked again, and a click selects the
    // comment as it does without the tool.
    void markupToolDragsOverComments_data()
    {
        QTest::addColumn<int>("toGlyph");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("commentSelected");
        QTest::newRow("drag from the comment") << 15 << "amma" << false;
        QTest::newRow("drag from the comment backwards") << 6 << "beta ga" << false;
        QTest::newRow("click on the comment") << -1 << "" << true;
    }

    void markupToolDragsOverComments()
    {
        QFETCH(int, toGlyph);
        QFETCH(QString, selected);
        QFETCH(bool, commentSelected);
        const QString path = WriteHighlightedDocument();
        QVERIFY(!path.isEmpty());
        QVERIFY(OpenCached(path));
        CommentModule* comments = Core().GetCommentModule();
        comments->SetCommentTool(PDFCORE_COMMENT_UNDERLINE);
        QSignalSpy finished(Selection(), &SelectionModule::SignalFinishSelectionDrag);
        QSignalSpy toolbar(Selection(), &SelectionModule::SignalPopupCommentToolbar);
        const QPoint onComment = GlyphPoint(1, 0, 12);
        const QPoint to = toGlyph < 0 ? onComment : GlyphPoint(1, 0, toGlyph);
        Drag(onComment, to);
        QCOMPARE(Selection()->GetSelectedText(), selected);
        QCOMPARE(finished.count(), commentSelected ? 0 : 1);
        QCOMPARE(comments->HasSelectedComment(), commentSelected);
        QCOMPARE(comments->GetSelectedCommentType(),
                 commentSelected ? int(PDFCORE_COMMENT_AREA_HIGHLIGHT) : 0);
        QCOMPARE(!toolbar.isEmpty() && toolbar.last().first().toBool(), commentSelected);
    }

    void doubleClickSelectsWord_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QString>("word");
        QTest::newRow("middle of a word") << 0 << 8 << "beta";
        QTest::newRow("first glyph of the line") << 0 << 0 << "alpha";
        QTest::newRow("last glyph of the line") << 0 << 15 << "gamma";
        QTest::newRow("space takes the word on its right") << 0 << 5 << "beta";
        QTest::newRow("space before a space") << 1 << 3 << "";
        QTest::newRow("second of two spaces") << 1 << 4 << "two";
    }

    void doubleClickSelectsWord()
    {
        QFETCH(int, line);
        QFETCH(int, glyph);
        QFETCH(QString, word);
        const QPoint p = GlyphPoint(1, line, glyph);
        Selection()->MousePress(p.x(), p.y());
        Selection()->MouseRelease(p.x(), p.y());
        Selection()->MouseDoubleClick(p.x(), p.y());
        QCOMPARE(Selection()->HasSelection(), !word.isEmpty());
        QCOMPARE(Selection()->GetSelectedText(), word);
        if (!word.isEmpty())
            QCOMPARE(Selection()->GetPageSelection(1)->GetRectCount(), 1);
    }

    void clipboardTakesLinesWithLineBreaks()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("kept"));
        // Nothing selected: the clipboard stays as it was.
        Selection()->CopySelectedText();
        QCOMPARE(clipboard->text(), QStringLiteral("kept"));

        Drag(GlyphPoint(1, 0, 6), GlyphPoint(2, 0, 4));
        Selection()->CopySelectedText();
        // Lines and pages alike end in a line break, so the copy pastes as the lines it came from.
        QCOMPARE(clipboard->text(), QStringLiteral("beta gamma\none  two\nalpha"));
        QCOMPARE(Selection()->GetSelectedText(), QStringLiteral("beta gammaone  twoalpha"));

        // A page change drops the selection.
        Core().ResetAfterPageChange();
        QVERIFY(!Selection()->HasSelection());
        QCOMPARE(Selection()->GetPageSelection(1), nullptr);
    }
};

KVTEST_MAIN(ModuleSelection)
#include "module_selection.moc"
