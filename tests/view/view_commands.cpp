// The view's commands: the menu keys reach what they name and nothing else; copy prefers selected
// text; comments are copied, pasted, deleted and brought back by undo; text markup comes from a
// selection; and a document without the annotate permission refuses every change to its comments,
// whichever path the command took.
#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "pdfhandles.h"
#include "selectionmodule.h"
#include "viewfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QStringList kLines{QStringLiteral("alpha beta gamma"), QStringLiteral("one two")};

PdfFixtures::Spec CommandSpec(bool comment)
{
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    spec.pageSize = QSizeF(500, 500);
    spec.pageLines = {kLines, kLines};
    spec.redSquareComment = comment;
    return spec;
}

bool ClipboardHoldsComment()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(QLatin1String(CommentModule::CommentMimeType()));
}

bool RunKey(CPdfWidget& view, const QString& key)
{
    return QMetaObject::invokeMethod(&view, "SlotMenuTriggered", Q_ARG(QVariant, key));
}

bool RunSlot(CPdfWidget& view, const char* slot)
{
    return QMetaObject::invokeMethod(&view, slot);
}

} // namespace

class ViewCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_plain;
    QString m_commented;
    QString m_protected;

    // Waits until the text of every page is known and the renderer has let go of the document (hit
    // tests only try its lock).
    static bool Settle(ViewFixture& fixture)
    {
        CTextRender* text = fixture.Core().GetTextRender();
        text->RequestAllPages();
        CPageRender* pages = fixture.Core().GetPageRender();
        return QTest::qWaitFor([text] { return text->IsAllPagesCached(); }, 5000) &&
               QTest::qWaitFor([pages] { return !pages->IsBusy() && pages->GetQueuedRequests().empty(); },
                               5000);
    }

    // The viewport pixel at the centre of a glyph.
    static QPoint GlyphPoint(ViewFixture& fixture, int pageNo, int line, int glyph)
    {
        DisplayModule* display = fixture.Core().GetDisplayModule();
        const QRectF box = fixture.Core().GetTextRender()->GetGlyph(pageNo, line, glyph, nullptr);
        const QPointF inPage =
            display->PagePointToView(pageNo, display->GetScale(), display->GetRotation(), box.center());
        const QPointF doc =
            inPage + display->GetPageLayoutRect(pageNo).topLeft() - display->GetVisibleRect().topLeft();
        return (doc / display->GetDevicePixelRatio()).toPoint();
    }

    // Double-clicks the word holding the glyph, which selects it.
    static bool SelectWord(ViewFixture& fixture, int pageNo, int line, int glyph)
    {
        const QPoint view = GlyphPoint(fixture, pageNo, line, glyph);
        fixture.Core().GetSelectionModule()->MouseDoubleClick(view.x(), view.y());
        return fixture.Core().GetSelectionModule()->HasSelection();
    }

    // Drags the selection from one glyph of page 1 to another.
    static void DragText(ViewFixture& fixture, int fromLine, int fromGlyph, int toLine, int toGlyph)
    {
        SelectionModule* selection = fixture.Core().GetSelectionModule();
        const QPoint from = GlyphPoint(fixture, 1, fromLine, fromGlyph);
        const QPoint to = GlyphPoint(fixture, 1, toLine, toGlyph);
        selection->MousePress(from.x(), from.y());
        selection->MouseMove(to.x(), to.y());
        selection->MouseRelease(to.x(), to.y());
    }

    // The marked rectangles of a text markup: the engine answers a pair of corners per quad.
    static QList<QRectF> MarkedRects(PdfDocument& document, int pageNo, PDFCORE_OBJECT_ID id)
    {
        const std::vector<PDFCORE_POINT> points = document.GetCommentQuadPoints(pageNo - 1, id);
        QList<QRectF> rects;
        for (size_t i = 0; i + 1 < points.size(); i += 2)
            rects << QRectF(QPointF(points[i].x, points[i].y), QPointF(points[i + 1].x, points[i + 1].y))
                         .normalized();
        return rects;
    }

    static int CommentCount(ViewFixture& fixture, int pageNo)
    {
        return fixture.Core().GetDocument()->GetCommentCount(pageNo - 1);
    }

    // Selects the first comment of page 1 and answers its type.
    static int SelectFirstComment(ViewFixture& fixture)
    {
        const std::vector<PDFCORE_COMMENT_INFO> infos = fixture.Core().GetDocument()->GetCommentInfoList(0);
        if (infos.empty())
            return 0;
        fixture.Core().GetCommentModule()->SelectComment(1, infos.front().id, false);
        return infos.front().type;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_plain = m_dir.filePath(QStringLiteral("plain.pdf"));
        m_commented = m_dir.filePath(QStringLiteral("commented.pdf"));
        m_protected = m_dir.filePath(QStringLiteral("protected.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_plain, CommandSpec(false)));
        QVERIFY(PdfFixtures::WriteDocument(m_commented, CommandSpec(true)));
        // Printing and copying allowed; changing, annotating and assembling are not.
        QVERIFY(PdfFixtures::WriteProtectedDocument(m_protected, CommandSpec(true), QString(),
                                                    QStringLiteral("owner"),
                                                    CPdfCore::kPermitPrint | CPdfCore::kPermitCopy));
    }

    void init() { QGuiApplication::clipboard()->clear(); }

    // Each key against the signals of the view: the one it names fires, with its argument, and no
    // other; keys are compared exactly.
    void menuKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariant>("argument");
        const QByteArray outline = SIGNAL(SignalAddOutlineItem(QString));
        QTest::newRow("add_bookmark without text") << "add_bookmark" << outline << QVariant("Bookmark");
        QTest::newRow("image_ex_add_bookmark") << "image_ex_add_bookmark" << outline << QVariant("Bookmark");
        QTest::newRow("edit_pdf") << "edit_pdf" << QByteArray(SIGNAL(SignalElementEditAll(bool)))
                                  << QVariant(true);
        QTest::newRow("exit_edit") << "exit_edit" << QByteArray(SIGNAL(SignalElementEditAll(bool)))
                                   << QVariant(false);
        QTest::newRow("print") << "print" << QByteArray(SIGNAL(SignalClickedPrint())) << QVariant();
        QTest::newRow("lookup") << "lookup" << QByteArray(SIGNAL(SignalClickedLookup(QString)))
                                << QVariant(QString());
        QTest::newRow("manage") << "manage" << QByteArray(SIGNAL(SignalManageComment())) << QVariant();
        for (const char* key : {"image_resize", "image_opacity", "image_property"})
            QTest::newRow(key) << key << QByteArray(SIGNAL(SignalUpdateProperty(bool))) << QVariant(true);
        QTest::newRow("doc_property")
            << "doc_property" << QByteArray(SIGNAL(SignalDocProperty(QVariantMap))) << QVariant();
        QTest::newRow("zoom_in") << "zoom_in" << QByteArray(SIGNAL(SignalZoomPercentChanged())) << QVariant();
        QTest::newRow("next_page") << "next_page" << QByteArray(SIGNAL(SignalCurrentPageChanged()))
                                   << QVariant();
        QTest::newRow("unknown key") << "zoom" << QByteArray() << QVariant();
        QTest::newRow("other case") << "Print" << QByteArray() << QVariant();
        QTest::newRow("nothing selected to copy") << "copy_comment" << QByteArray() << QVariant();
    }

    void menuKeys()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, signal);
        QFETCH(QVariant, argument);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_plain), 0);
        CPdfWidget& view = fixture.View();
        view.SetZoom(100);
        QTest::qWait(0);
        const QList<QByteArray> watched = {
            SIGNAL(SignalAddOutlineItem(QString)),  SIGNAL(SignalElementEditAll(bool)),
            SIGNAL(SignalClickedPrint()),           SIGNAL(SignalClickedLookup(QString)),
            SIGNAL(SignalManageComment()),          SIGNAL(SignalUpdateProperty(bool)),
            SIGNAL(SignalDocProperty(QVariantMap)), SIGNAL(SignalZoomPercentChanged()),
            SIGNAL(SignalCurrentPageChanged()),     SIGNAL(SignalPopupPswBox())};
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QByteArray& name : watched)
            spies.push_back(std::make_unique<QSignalSpy>(&view, name.constData()));
        QVERIFY(RunKey(view, key));
        for (int i = 0; i < watched.size(); ++i) {
            const bool expected = watched[i] == signal;
            QVERIFY2((spies[i]->count() > 0) == expected, watched[i].constData());
            if (expected && argument.isValid())
                QCOMPARE(spies[i]->first().first(), argument);
        }
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void menuKeysChangeTheView()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_plain), 0);
        CPdfWidget& view = fixture.View();
        view.SetZoom(100);
        QVERIFY(RunKey(view, "zoom_in"));
        QCOMPARE(view.GetZoomPercent(), 125.0f);
        QVERIFY(RunKey(view, "zoom_out"));
        QCOMPARE(view.GetZoomPercent(), 100.0f);
        for (const auto& [key, tool] :
             {std::pair<const char*, int>{"add_text", 8}, {"add_image", 4}, {"add_link", 5}}) {
            QVERIFY(RunKey(view, key));
            QCOMPARE(view.GetElementTool(), tool);
        }
        // No layout entry of the menu is checked: single page, with the cover as the menu shows it.
        view.SetDisplayMode(3, false);
        QVERIFY(RunKey(view, "view_mode"));
        QCOMPARE(view.GetDisplayMode(), 0);
    }

    // With text and a comment selected, copy takes the text; the comment alone copies as a record
    // that pastes onto the current page, and undo takes the pasted comment away again.
    void copyPrefersTextThenCommentsPaste()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_commented), 0);
        QVERIFY(Settle(fixture));
        CPdfWidget& view = fixture.View();
        QVERIFY(SelectWord(fixture, 1, 0, 7));
        QCOMPARE(SelectFirstComment(fixture), int(PDFCORE_COMMENT_RECTANGLE));
        QVERIFY(fixture.Core().GetSelectionModule()->HasSelection());
        QVERIFY(RunSlot(view, "SlotShortcutActivatedCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));
        QVERIFY(!ClipboardHoldsComment());

        fixture.Core().GetSelectionModule()->ClearSelection();
        QVERIFY(RunSlot(view, "SlotShortcutActivatedCopy"));
        QVERIFY(ClipboardHoldsComment());
        QSignalSpy changed(&view, &CPdfWidget::SignalCommentAdded);
        view.GotoPage(2);
        QCOMPARE(view.GetCurrentPage(), 2);
        QVERIFY(RunSlot(view, "SlotShortcutActivatedPaste"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(CommentCount(fixture, 2), 1);
        const std::vector<PDFCORE_COMMENT_INFO> pasted = fixture.Core().GetDocument()->GetCommentInfoList(1);
        QCOMPARE(pasted.front().type, int(PDFCORE_COMMENT_RECTANGLE));
        // The first paste after a copy lands 10 units right and down of the copied square.
        QCOMPARE(pasted.front().rect.left, 310.0f);
        QCOMPARE(CommentCount(fixture, 1), 1);

        QVERIFY(view.CanUndo());
        QVERIFY(RunSlot(view, "SlotUndo"));
        QCOMPARE(CommentCount(fixture, 2), 0);
        QVERIFY(RunSlot(view, "SlotRedo"));
        QCOMPARE(CommentCount(fixture, 2), 1);
    }

    // A comment copied in one document does not paste into another.
    void commentPastesOnlyIntoItsDocument()
    {
        ViewFixture source;
        QCOMPARE(source.Open(m_commented), 0);
        QVERIFY(SelectFirstComment(source) != 0);
        QVERIFY(RunSlot(source.View(), "SlotCopySelectedComment"));
        QVERIFY(ClipboardHoldsComment());
        ViewFixture other;
        QCOMPARE(other.Open(m_plain), 0);
        QVERIFY(RunSlot(other.View(), "SlotShortcutActivatedPaste"));
        QCOMPARE(CommentCount(other, 1), 0);
    }

    // Delete through every path removes the selected comment and deselects it; undo brings it back
    // and drops a selection of another comment first.
    void deleteAndUndo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("shortcut") << "shortcut";
        QTest::newRow("menu key") << "menu";
        QTest::newRow("toolbar") << "toolbar";
        QTest::newRow("cut") << "cut";
    }

    void deleteAndUndo()
    {
        QFETCH(QString, path);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_commented), 0);
        CPdfWidget& view = fixture.View();
        QSignalSpy changed(&view, &CPdfWidget::SignalCommentChanged);
        QVERIFY(SelectFirstComment(fixture) != 0);
        if (path == QLatin1String("shortcut"))
            QVERIFY(RunSlot(view, "SlotShortcutActivatedDelete"));
        else if (path == QLatin1String("menu"))
            QVERIFY(RunKey(view, "delete"));
        else if (path == QLatin1String("toolbar"))
            QVERIFY(RunSlot(view, "SlotDeleteSelectedComment"));
        else
            QVERIFY(RunSlot(view, "SlotShortcutActivatedCut"));
        QCOMPARE(CommentCount(fixture, 1), 0);
        QVERIFY(!fixture.Core().GetCommentModule()->HasSelectedComment());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ClipboardHoldsComment(), path == QLatin1String("cut"));
        QVERIFY(RunSlot(view, "SlotUndo"));
        QCOMPARE(CommentCount(fixture, 1), 1);
    }

    void undoDropsTheSelectedComment()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_commented), 0);
        QVERIFY(SelectFirstComment(fixture) != 0);
        QVERIFY(RunSlot(fixture.View(), "SlotUndo"));
        QVERIFY(!fixture.Core().GetCommentModule()->HasSelectedComment());
    }

    // Without the annotate permission no path changes a comment: each asks for the permission
    // password and leaves the document as it was.
    void protectedDocumentRefuses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("delete shortcut") << "SlotShortcutActivatedDelete";
        QTest::newRow("toolbar delete") << "SlotDeleteSelectedComment";
        QTest::newRow("menu delete") << "menu:delete";
        QTest::newRow("cut shortcut") << "SlotShortcutActivatedCut";
        QTest::newRow("paste shortcut") << "paste";
        QTest::newRow("markup from a selection") << "menu:highlight";
    }

    void protectedDocumentRefuses()
    {
        QFETCH(QString, path);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_protected), 0);
        QVERIFY(Settle(fixture));
        CPdfCore& core = fixture.Core();
        QVERIFY(!core.CanAnnotate());
        CPdfWidget& view = fixture.View();
        QSignalSpy prompts(&view, &CPdfWidget::SignalPopupPswBox);
        QSignalSpy changed(&view, &CPdfWidget::SignalCommentChanged);
        QSignalSpy added(&view, &CPdfWidget::SignalCommentAdded);
        if (path == QLatin1String("paste")) {
            // Copying a square needs no permission; pasting it does.
            QVERIFY(SelectFirstComment(fixture) != 0);
            QVERIFY(RunSlot(view, "SlotCopySelectedComment"));
            QVERIFY(ClipboardHoldsComment());
            QVERIFY(RunSlot(view, "SlotShortcutActivatedPaste"));
        } else if (path == QLatin1String("menu:highlight")) {
            QVERIFY(SelectWord(fixture, 1, 0, 1));
            QVERIFY(RunKey(view, "highlight"));
        } else {
            QVERIFY(SelectFirstComment(fixture) != 0);
            if (path.startsWith(QLatin1String("menu:")))
                QVERIFY(RunKey(view, path.mid(5)));
            else
                QVERIFY(RunSlot(view, path.toLatin1().constData()));
        }
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(CommentCount(fixture, 1), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(added.count(), 0);
        QVERIFY(!core.IsDirty());
        QVERIFY(!view.CanUndo());
    }

    // A selection turns into a markup of the menu's or the armed tool's type; the markup copies as the
    // text it marks. The area highlight tool makes nothing from a finished drag.
    void markupFromSelection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("type");
        QTest::newRow("highlight key") << "highlight" << int(PDFCORE_COMMENT_HIGHLIGHT);
        QTest::newRow("underline key") << "underline" << int(PDFCORE_COMMENT_UNDERLINE);
        QTest::newRow("strick key") << "strick" << int(PDFCORE_COMMENT_STRIKEOUT);
        QTest::newRow("squiggly tool") << "tool:21" << int(PDFCORE_COMMENT_SQUIGGLY);
        QTest::newRow("area highlight tool") << "tool:1" << 0;
    }

    void markupFromSelection()
    {
        QFETCH(QString, how);
        QFETCH(int, type);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_plain), 0);
        QVERIFY(Settle(fixture));
        CPdfWidget& view = fixture.View();
        QVERIFY(SelectWord(fixture, 1, 0, 12));
        if (how.startsWith(QLatin1String("tool:"))) {
            fixture.Core().GetCommentModule()->SetCommentTool(how.mid(5).toInt());
            QVERIFY(RunSlot(view, "SlotFinishSelectionDrag"));
            fixture.Core().GetCommentModule()->SetCommentTool(0);
        } else {
            QVERIFY(RunKey(view, how));
        }
        if (type == 0) {
            QCOMPARE(CommentCount(fixture, 1), 0);
            return;
        }
        QCOMPARE(CommentCount(fixture, 1), 1);
        QVERIFY(!fixture.Core().GetSelectionModule()->HasSelection());
        QCOMPARE(SelectFirstComment(fixture), type);
        QVERIFY(RunSlot(view, "SlotShortcutActivatedCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("gamma"));
    }

    // A markup over two lines marks each of them: one quad per line, kept in the saved file and drawn
    // by the engine on both lines, whether the selection came first or the tool was armed for the drag.
    void markupCoversEveryLine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("type");
        QTest::newRow("highlight key") << "highlight" << int(PDFCORE_COMMENT_HIGHLIGHT);
        QTest::newRow("underline key") << "underline" << int(PDFCORE_COMMENT_UNDERLINE);
        QTest::newRow("strike-out key") << "strick" << int(PDFCORE_COMMENT_STRIKEOUT);
        QTest::newRow("highlight drag") << "tool" << int(PDFCORE_COMMENT_HIGHLIGHT);
        QTest::newRow("underline drag") << "tool" << int(PDFCORE_COMMENT_UNDERLINE);
        QTest::newRow("strike-out drag") << "tool" << int(PDFCORE_COMMENT_STRIKEOUT);
        QTest::newRow("squiggly drag") << "tool" << int(PDFCORE_COMMENT_SQUIGGLY);
    }

    void markupCoversEveryLine()
    {
        QFETCH(QString, how);
        QFETCH(int, type);
        const QString saved = m_dir.filePath(QStringLiteral("two-lines.pdf"));
        QRectF lineBoxes[2];
        {
            ViewFixture fixture;
            QCOMPARE(fixture.Open(m_plain), 0);
            QVERIFY(Settle(fixture));
            CTextRender* text = fixture.Core().GetTextRender();
            // What the drag marks: "beta gamma" and "one tw".
            lineBoxes[0] = text->GetGlyph(1, 0, 6, nullptr).united(text->GetGlyph(1, 0, 15, nullptr));
            lineBoxes[1] = text->GetGlyph(1, 1, 0, nullptr).united(text->GetGlyph(1, 1, 5, nullptr));
            // From "b" of beta on the first line to the "w" of two on the second.
            if (how == QLatin1String("tool")) {
                fixture.View().SetCommentTool(type);
                DragText(fixture, 0, 6, 1, 5);
                fixture.View().SetCommentTool(0);
            } else {
                DragText(fixture, 0, 6, 1, 5);
                QVERIFY(RunKey(fixture.View(), how));
            }
            QCOMPARE(CommentCount(fixture, 1), 1);
            // The markup copies as the text of each line it marks.
            QCOMPARE(SelectFirstComment(fixture), type);
            QVERIFY(RunSlot(fixture.View(), "SlotShortcutActivatedCopy"));
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("beta gamma\none tw"));
            QCOMPARE(fixture.Core().SaveAs(saved, false), 0);
        }
        PdfDocument document(true);
        QCOMPARE(document.LoadFile(saved.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_COMMENT_INFO> comments = document.GetCommentInfoList(0);
        QCOMPARE(int(comments.size()), 1);
        QCOMPARE(comments.front().type, type);
        const QList<QRectF> marked = MarkedRects(document, 1, comments.front().id);
        QCOMPARE(marked.size(), 2);
        // Each line lies in its own quad: the first from "beta" on, the second up to "two".
        for (int line = 0; line < 2; ++line) {
            int holding = 0;
            for (const QRectF& quad : marked)
                holding += quad.contains(lineBoxes[line].center()) ? 1 : 0;
            QVERIFY2(holding == 1,
                     qPrintable(QStringLiteral("line %1 is in %2 quads").arg(line).arg(holding)));
        }
        // The engine draws the markup on both lines: each quad looks different from the bare page.
        PdfDocument bare(true);
        QCOMPARE(bare.LoadFile(m_plain.toUtf8().constData(), ""), 0);
        for (const QRectF& quad : marked) {
            const QImage before = EngineRender(&bare, 1, 2.0f, quad);
            const QImage after = EngineRender(&document, 1, 2.0f, quad);
            QVERIFY(!before.isNull() && before.size() == after.size());
            QVERIFY2(
                Mismatch(before, QPoint(), after, QPoint(), before.size()) > 0.02,
                qPrintable(QStringLiteral("nothing drawn over (%1, %2)").arg(quad.left()).arg(quad.top())));
        }
    }

    // Copying a highlight copies document text, which the copy permission guards; a square copies.
    void markupCopyNeedsCopyPermission()
    {
        const QString path = m_dir.filePath(QStringLiteral("nocopy.pdf"));
        // Mark a word in an open copy, then protect the result without the copy permission.
        const QString marked = m_dir.filePath(QStringLiteral("marked.pdf"));
        {
            ViewFixture fixture;
            QCOMPARE(fixture.Open(m_commented), 0);
            QVERIFY(Settle(fixture));
            QVERIFY(SelectWord(fixture, 1, 0, 1));
            QVERIFY(RunKey(fixture.View(), "highlight"));
            QCOMPARE(fixture.Core().SaveAs(marked, false), 0);
        }
        {
            PdfDocument document(true);
            QCOMPARE(document.LoadFile(marked.toUtf8().constData(), ""), 0);
            QCOMPARE(document.SaveWithEncryption(path.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256,
                                                 CPdfCore::kPermitPrint | CPdfCore::kPermitAnnotate, "owner",
                                                 ""),
                     0);
        }
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path), 0);
        QVERIFY(!fixture.Core().CanCopy());
        QSignalSpy prompts(&fixture.View(), &CPdfWidget::SignalPopupPswBox);
        for (const PDFCORE_COMMENT_INFO& info : fixture.Core().GetDocument()->GetCommentInfoList(0)) {
            QGuiApplication::clipboard()->clear();
            fixture.Core().GetCommentModule()->SelectComment(1, info.id, false);
            const int before = prompts.count();
            QVERIFY(RunSlot(fixture.View(), "SlotShortcutActivatedCopy"));
            if (info.type == PDFCORE_COMMENT_HIGHLIGHT) {
                QCOMPARE(prompts.count(), before + 1);
                QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
            } else {
                QCOMPARE(prompts.count(), before);
                QVERIFY(ClipboardHoldsComment());
            }
        }
        QCOMPARE(prompts.count(), 1);
    }

    // A selected link: the copy shortcut puts its address on the clipboard, delete removes it, and
    // undo brings it back; without the modify permission delete and cut only ask for the password.
    void linkCopyAndDelete_data()
    {
        QTest::addColumn<int>("permissions");
        QTest::newRow("all allowed") << -1;
        QTest::newRow("no modify permission")
            << int(CPdfCore::kPermitPrint | CPdfCore::kPermitCopy | CPdfCore::kPermitAnnotate);
    }

    void linkCopyAndDelete()
    {
        QFETCH(int, permissions);
        const QString plain = m_dir.filePath(QStringLiteral("link-plain.pdf"));
        const QString linked = m_dir.filePath(QStringLiteral("linked.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(plain, CommandSpec(false)));
        {
            PdfDocument document(true);
            QCOMPARE(document.LoadFile(plain.toUtf8().constData(), ""), 0);
            PDFCORE_LINK_INFO info{};
            info.rect = PDFCORE_RECT{100, 100, 200, 150};
            PdfActionPtr action(CreateAction(PDFCORE_ACTION_URI));
            SetActionUrl(action.get(), "https://example.org/");
            QVERIFY(document.AddLink(0, info, action.get()).num > 0);
            const int code = permissions < 0 ? document.Save(linked.toUtf8().constData())
                                             : document.SaveWithEncryption(linked.toUtf8().constData(),
                                                                           PDFCORE_ENCRYPT_AES_256,
                                                                           permissions, "owner", "");
            QCOMPARE(code, 0);
        }
        ViewFixture fixture;
        QCOMPARE(fixture.Open(linked), 0);
        PdfDocument* document = fixture.Core().GetDocument();
        const std::vector<PDFCORE_LINK_INFO> links = document->GetLinkInfoList(0);
        QCOMPARE(int(links.size()), 1);
        PDFCORE_PAGE_ELEMENT link{};
        link.kind = PDFCORE_ELEMENT_LINK;
        link.id = links.front().id;
        ElementModule* elements = fixture.Core().GetElementModule();
        elements->SelectElement(1, link);
        QVERIFY(elements->HasSelectedElement());
        CPdfWidget& view = fixture.View();
        QSignalSpy prompts(&view, &CPdfWidget::SignalPopupPswBox);
        QSignalSpy deleted(&view, &CPdfWidget::SignalElementDeleted);

        QVERIFY(RunSlot(view, "SlotShortcutActivatedCopy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/"));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(ElementModule::LinkMimeType()));
        for (const char* slot : {"SlotShortcutActivatedDelete", "SlotShortcutActivatedCut"}) {
            if (!elements->HasSelectedElement())
                break;
            QVERIFY(RunSlot(view, slot));
        }
        if (permissions >= 0) {
            QCOMPARE(prompts.count(), 2);
            QCOMPARE(deleted.count(), 0);
            QCOMPARE(int(document->GetLinkInfoList(0).size()), 1);
            QVERIFY(!fixture.Core().IsDirty());
            return;
        }
        QCOMPARE(prompts.count(), 0);
        QCOMPARE(deleted.count(), 1);
        QVERIFY(!elements->HasSelectedElement());
        QCOMPARE(int(document->GetLinkInfoList(0).size()), 0);
        QVERIFY(RunSlot(view, "SlotUndo"));
        QCOMPARE(int(document->GetLinkInfoList(0).size()), 1);
    }

    // Select all acts inside a text being edited only; with page text selected it does nothing.
    void selectAllLeavesPageText()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_plain), 0);
        QVERIFY(Settle(fixture));
        QVERIFY(SelectWord(fixture, 1, 0, 1));
        QVERIFY(RunSlot(fixture.View(), "SlotShortcutActivatedSelectAll"));
        QCOMPARE(fixture.Core().GetSelectionModule()->GetSelectedText(), QStringLiteral("alpha"));
    }
};

KVTEST_MAIN(ViewCommands)
#include "view_commands.moc"
