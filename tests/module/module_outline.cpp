// Bookmarks: outline items made, moved and deleted through the engine survive save and reload
// with their titles, tree shape and targets; the bookmark module follows their go-to targets.

#include "displaymodule.h"
#include "kvtest.h"
#include "outlinemodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "viewedcore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A zero id means "none" throughout: as parent it stands for the top level, as previous for the
// first place among the siblings, and as a result for not found or not added.
PDFCORE_OBJECT_ID Zero()
{
    return PDFCORE_OBJECT_ID{0, 0};
}

// An object is identified by number and generation together, so both have to match.
bool Same(PDFCORE_OBJECT_ID a, PDFCORE_OBJECT_ID b)
{
    return a.num == b.num && a.gen == b.gen;
}

// A go-to action built the way the editors build one: destination from page index and id, then
// the target rectangle written by the document.
PdfActionPtr GotoAction(PdfDocument& doc, int pageIndex, const PDFCORE_RECT& rect)
{
    PdfActionPtr action(CreateAction(PDFCORE_ACTION_GOTO));
    PDFCORE_PAGE_DEST dest{};
    dest.pageIndex = pageIndex;
    doc.GetPageId(pageIndex, &dest.pageId);
    dest.kind = PDFCORE_DEST_GOTO;
    // The document writes the target position into the record, so this must come before
    // SetActionDestination, which hands the finished record to the action.
    doc.SetPageDestRect(rect, &dest);
    SetActionDestination(action.get(), dest);
    return action;
}

PdfActionPtr UrlAction(const char* url)
{
    PdfActionPtr action(CreateAction(PDFCORE_ACTION_URI));
    SetActionUrl(action.get(), url);
    return action;
}

PDFCORE_OBJECT_ID Add(PdfDocument& doc, PDFCORE_OBJECT_ID parent, PDFCORE_OBJECT_ID previous,
                      const QString& title, PDFCORE_ACTION* action)
{
    // Parent and previous say where the item goes: under parent, right after previous. With parent
    // Intro and previous Part 1 the new item becomes the second child of Intro.
    PDFCORE_OUTLINE_POSITION position{};
    position.parent = parent;
    position.previous = previous;
    PDFCORE_OUTLINE_ADD_RESULT result{};
    if (!doc.AddOutlineItem(&position, title.toUtf8().constData(), action, &result))
        return Zero();
    // The engine reports the new id through the position record, and callers use it as parent or
    // previous of the next item.
    return position.item;
}

// The tree as "A[A1,A2],B", checking on the way that every family record agrees with its
// neighbours (parent, previous and next links point back).
QString Dump(PdfDocument& doc, PDFCORE_OBJECT_ID first, PDFCORE_OBJECT_ID parent, bool* consistent,
             int depth = 0)
{
    QStringList items;
    PDFCORE_OBJECT_ID previous = Zero();
    // The limits of 100 siblings here and 10 levels below keep a damaged tree whose links form a
    // circle from running forever; the test then fails on the text instead of hanging.
    for (PDFCORE_OBJECT_ID id = first; id.num > 0 && items.size() < 100;) {
        PDFCORE_OUTLINE_FAMILY family{};
        // An item whose family cannot be read ends this level; what was collected so far is still
        // returned, so the failure message shows how far the walk came.
        if (!doc.GetOutlineItemFamily(id, &family)) {
            *consistent = false;
            break;
        }
        // The expected neighbours come from the walk itself, not from the record: the parent is
        // the item it descended from and previous the one just visited. The flag is only ever
        // cleared here, so callers must start it as true.
        if (!Same(family.item, id) || !Same(family.parent, parent) || !Same(family.previous, previous))
            *consistent = false;
        QString text = QString::fromStdString(doc.GetOutlineItemTitle(id));
        if (family.firstChild.num > 0 && depth < 10)
            text +=
                QLatin1Char('[') + Dump(doc, family.firstChild, id, consistent, depth + 1) + QLatin1Char(']');
        items << text;
        // The current item becomes the expected previous of the next one before the walk moves on;
        // swapping these two lines would compare each item with itself.
        previous = id;
        id = family.next;
    }
    return items.join(QLatin1Char(','));
}

// Starts the walk at the top level, where the expected parent is zero. A document without an
// outline gives an empty text and leaves the flag as it was.
QString Dump(PdfDocument& doc, bool* consistent)
{
    PDFCORE_OBJECT_ID first{};
    if (!doc.GetFirstOutlineItemId(&first))
        return QString();
    return Dump(doc, first, Zero(), consistent);
}

// The id of the item titled title (depth-first), or zero.
PDFCORE_OBJECT_ID Find(PdfDocument& doc, PDFCORE_OBJECT_ID first, const QString& title)
{
    // The order is the item itself, then its children, then its next sibling, so the first of
    // several equal titles wins. A leaf has a zero first child, for which the recursive call skips
    // its loop and returns zero.
    for (PDFCORE_OBJECT_ID id = first; id.num > 0;) {
        if (QString::fromStdString(doc.GetOutlineItemTitle(id)) == title)
            return id;
        PDFCORE_OUTLINE_FAMILY family{};
        if (!doc.GetOutlineItemFamily(id, &family))
            break;
        const PDFCORE_OBJECT_ID below = Find(doc, family.firstChild, title);
        if (below.num > 0)
            return below;
        id = family.next;
    }
    return Zero();
}

// Looks through the whole tree. A missing outline and an unknown title both give zero, so a
// misspelt title reaches the engine as a zero id.
PDFCORE_OBJECT_ID Find(PdfDocument& doc, const QString& title)
{
    PDFCORE_OBJECT_ID first{};
    return doc.GetFirstOutlineItemId(&first) ? Find(doc, first, title) : Zero();
}

} // namespace

class ModuleOutline : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Five pages with the tree Intro[Part 1,Part 2 ✓],Web (Web opens a web address).
    QString MakeTree(const QString& name)
    {
        const QString source = Path(name + QStringLiteral("-src.pdf"));
        if (!PdfFixtures::WriteDocument(source, 5))
            return QString();
        PdfDocument doc(true);
        if (doc.LoadFile(source.toUtf8().constData(), "") != 0)
            return QString();
        // The page argument is an index from 0, so 1 leads to the second page. The four items lead
        // to pages 2, 3 and 4 and to a web address.
        PdfActionPtr toPage2 = GotoAction(doc, 1, PDFCORE_RECT{72, 200, 300, 260});
        // The id of each item is needed to place the next one, so the tree has to be built parent
        // first and from the first sibling to the last.
        const PDFCORE_OBJECT_ID intro = Add(doc, Zero(), Zero(), QStringLiteral("Intro"), toPage2.get());
        PdfActionPtr toPage3 = GotoAction(doc, 2, PDFCORE_RECT{10, 400, 20, 410});
        const PDFCORE_OBJECT_ID part1 = Add(doc, intro, Zero(), QStringLiteral("Part 1"), toPage3.get());
        // This target is an empty rectangle on purpose to the tests below: the jump to Part 2 must
        // still reach page 4.
        PdfActionPtr toPage4 = GotoAction(doc, 3, PDFCORE_RECT{0, 0, 0, 0});
        Add(doc, intro, part1, QStringLiteral("Part 2 \u2713"), toPage4.get());
        PdfActionPtr web = UrlAction("https://example.org/a?b=c");
        // Passing intro as previous with no parent puts Web beside Intro at the top level, not
        // beneath it.
        Add(doc, Zero(), intro, QStringLiteral("Web"), web.get());
        const QString target = Path(name + QStringLiteral(".pdf"));
        return doc.Save(target.toUtf8().constData()) == 0 ? target : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(PDFCORE_Init(nullptr) == 1);
    }

    void treeSurvivesSaveAndReload()
    {
        const QString path = MakeTree(QStringLiteral("tree"));
        QVERIFY(!path.isEmpty());
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        QVERIFY(doc.HasOutlines());
        bool consistent = true;
        // The text fixes titles, order and nesting in one comparison, while the flag checks the
        // links between the items, which the text alone would not show.
        QCOMPARE(Dump(doc, &consistent), QStringLiteral("Intro[Part 1,Part 2 \u2713],Web"));
        QVERIFY(consistent);

        PdfActionPtr part1 = doc.GetOutlineItemAction(Find(doc, QStringLiteral("Part 1")));
        QVERIFY(part1);
        QCOMPARE(GetActionType(part1.get()), int(PDFCORE_ACTION_GOTO));
        PDFCORE_PAGE_DEST dest{};
        QVERIFY(GetActionDestination(part1.get(), &dest));
        // Part 1 was made with page index 2 and the rectangle 10, 400, 20, 410. The index and the
        // top-left corner are compared after the reload.
        QCOMPARE(dest.pageIndex, 2);
        PDFCORE_RECT rect{};
        QVERIFY(doc.GetPageDestRect(dest, &rect));
        // The target's top-left corner is what a go-to keeps.
        QVERIFY(qAbs(rect.left - 10) < 0.01f);
        QVERIFY(qAbs(rect.top - 400) < 0.01f);

        PdfActionPtr web = doc.GetOutlineItemAction(Find(doc, QStringLiteral("Web")));
        QCOMPARE(GetActionType(web.get()), int(PDFCORE_ACTION_URI));
        QCOMPARE(GetActionUrl(web.get()), std::string("https://example.org/a?b=c"));
        // Asking a web action for a file gives an empty text, so the two kinds of target are not
        // mixed up.
        QVERIFY(GetActionFile(web.get()).empty());
    }

    // Reads the saved tree with a separate program, because the engine's own reader could agree
    // with a mistake of its own writer. Where the program is not installed the test is skipped,
    // not failed.
    void anotherReaderSeesTheTree()
    {
        const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
        if (mutool.isEmpty())
            QSKIP("mutool is not installed");
        const QString path = MakeTree(QStringLiteral("reader"));
        QVERIFY(!path.isEmpty());
        QProcess show;
        show.start(mutool, {QStringLiteral("show"), path, QStringLiteral("outline")});
        // The wait is limited to ten seconds and also answers false when the process could not be
        // started.
        QVERIFY(show.waitForFinished(10000));
        const QString out = QString::fromUtf8(show.readAllStandardOutput());
        // Top-level items, then the two children one level deeper, in order; Intro shows open.
        QRegularExpression order(QStringLiteral("\"Intro\".*#page=2.*\\n.*\"Part 1\".*#page=3.*\\n.*\"Part 2 "
                                                "\u2713\".*#page=4.*\\n.*\"Web\""));
        // By default the dot does not match a line break, so the explicit breaks in the pattern
        // demand the four items on four successive lines. Pages are counted from 1 here: index 1
        // appears as #page=2.
        QVERIFY2(order.match(out).hasMatch(), qPrintable(out));
    }

    void titleAndTargetUpdatesSurviveReload()
    {
        const QString path = MakeTree(QStringLiteral("update"));
        QVERIFY(!path.isEmpty());
        const QString saved = Path(QStringLiteral("update-saved.pdf"));
        {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
            const PDFCORE_OBJECT_ID web = Find(doc, QStringLiteral("Web"));
            // Web changes both its title and the kind of its target, from a web address to a go-to
            // on the fifth page.
            QVERIFY(doc.UpdateOutlineItemTitle(web, "Back to page 5"));
            PdfActionPtr toPage5 = GotoAction(doc, 4, PDFCORE_RECT{0, 50, 0, 50});
            QVERIFY(doc.UpdateOutlineItemAction(web, toPage5.get()));
            QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
        }
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(saved.toUtf8().constData(), ""), 0);
        // Finding the item by its new title already proves that the title was saved; its page
        // index then proves the same for the action.
        PdfActionPtr action = doc.GetOutlineItemAction(Find(doc, QStringLiteral("Back to page 5")));
        PDFCORE_PAGE_DEST dest{};
        QVERIFY(GetActionDestination(action.get(), &dest));
        QCOMPARE(dest.pageIndex, 4);
    }

    // Each row names an item and its new place by title. An empty parent means the top level and
    // an empty previous the first place. The accepted column is the answer expected from the move,
    // and tree is the shape expected after a reload.
    void movesKeepTheTreeConsistent_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("tree");
        QTest::newRow("child under another top item") << "Part 2 \u2713"
                                                      << "Web"
                                                      << "" << true << "Intro[Part 1],Web[Part 2 \u2713]";
        QTest::newRow("child to the top level, first") << "Part 1"
                                                       << ""
                                                       << "" << true << "Part 1,Intro[Part 2 \u2713],Web";
        // Part 1 has no children before this move, so it also has to gain its first child while
        // the top level loses its last item.
        QTest::newRow("top item under a child") << "Web"
                                                << "Part 1"
                                                << "" << true << "Intro[Part 1[Web],Part 2 \u2713]";
        QTest::newRow("reorder siblings") << "Part 1"
                                          << "Intro"
                                          << "Part 2 \u2713" << true << "Intro[Part 2 \u2713,Part 1],Web";
        // Accepting this would make Intro a descendant of itself and cut the whole branch off from
        // the top level, so the tree must stay as it was.
        QTest::newRow("under its own child is refused") << "Intro"
                                                        << "Part 1"
                                                        << "" << false << "Intro[Part 1,Part 2 \u2713],Web";
        QTest::newRow("under itself is refused") << "Intro"
                                                 << "Intro"
                                                 << "" << false << "Intro[Part 1,Part 2 \u2713],Web";
        // An item placed after itself stays where it is, even though the row names Intro as parent
        // and Web is a top-level item. The call still answers true.
        QTest::newRow("after itself is no move") << "Web"
                                                 << "Intro"
                                                 << "Web" << true << "Intro[Part 1,Part 2 \u2713],Web";
    }

    void movesKeepTheTreeConsistent()
    {
        QFETCH(QString, item);
        QFETCH(QString, parent);
        QFETCH(QString, previous);
        QFETCH(bool, accepted);
        QFETCH(QString, tree);
        // The name of the row goes into the file name, with blanks replaced by underscores, so
        // each row works on files of its own.
        const QString path =
            MakeTree(QStringLiteral("move-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(!path.isEmpty());
        const QString saved = path + QStringLiteral(".moved.pdf");
        {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
            PDFCORE_OUTLINE_POSITION position{};
            position.parent = parent.isEmpty() ? Zero() : Find(doc, parent);
            position.previous = previous.isEmpty() ? Zero() : Find(doc, previous);
            QCOMPARE(doc.MoveOutlineItem(Find(doc, item), position), accepted);
            // The document is saved after a refused move as well, so the comparison below also
            // proves that the refusal left no half-made change behind.
            QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
        }
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(saved.toUtf8().constData(), ""), 0);
        bool consistent = true;
        QCOMPARE(Dump(doc, &consistent), tree);
        QVERIFY(consistent);
    }

    void deletesSurviveReload()
    {
        const QString path = MakeTree(QStringLiteral("delete"));
        QVERIFY(!path.isEmpty());
        const QString one = Path(QStringLiteral("delete-one.pdf"));
        const QString all = Path(QStringLiteral("delete-all.pdf"));
        {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
            // Part 1 is the first child, so its removal must change both the first child of Intro
            // and the previous link of Part 2. The consistency check after the reload covers both.
            QVERIFY(doc.DeleteOutlineItem(Find(doc, QStringLiteral("Part 1"))));
            QVERIFY(!doc.DeleteOutlineItem(PDFCORE_OBJECT_ID{99999, 0}));
            // The same document is saved twice, first with one item gone and then with the outline
            // emptied, so two files hold the two stages.
            QCOMPARE(doc.Save(one.toUtf8().constData()), 0);
            QVERIFY(doc.DeleteAllOutlineItems());
            QVERIFY(!doc.HasOutlines());
            QCOMPARE(doc.Save(all.toUtf8().constData()), 0);
        }
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(one.toUtf8().constData(), ""), 0);
        bool consistent = true;
        QCOMPARE(Dump(doc, &consistent), QStringLiteral("Intro[Part 2 \u2713],Web"));
        QVERIFY(consistent);
        // The document object is used again for the second file, so the first one is closed before
        // the load.
        doc.Close();
        QCOMPARE(doc.LoadFile(all.toUtf8().constData(), ""), 0);
        QVERIFY(!doc.HasOutlines());
        PDFCORE_OBJECT_ID first{};
        QVERIFY(!doc.GetFirstOutlineItemId(&first));
    }

    // A document written by another PDF producer: named destinations, nested and closed items.
    void realDocumentListsItsTreeInOrder()
    {
        PdfDocument doc(true);
        const QString path = KvTest::DataDir() + QStringLiteral("/outline_tree.pdf");
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        bool consistent = true;
        QCOMPARE(Dump(doc, &consistent),
                 QStringLiteral(
                     "Introduction,Chapter 1[Section 1.1,Section 1.2 \u00e9t\u00e9[Detail 1.2.1]],Appendix"));
        QVERIFY(consistent);
        PdfActionPtr action = doc.GetOutlineItemAction(Find(doc, QStringLiteral("Detail 1.2.1")));
        PDFCORE_PAGE_DEST dest{};
        QVERIFY(GetActionDestination(action.get(), &dest));
        QCOMPARE(dest.pageIndex, 2);
        PDFCORE_RECT rect{};
        // The rectangle is measured from the top of the page, while the destination in the file is
        // measured from the bottom. With a height of 841.89 the expected top is 841.89 - 400 =
        // 441.89, give or take half a point.
        QVERIFY(doc.GetPageDestRect(dest, &rect));
        // A horizontal destination 400 pt above the bottom of an A4 page.
        QVERIFY2(qAbs(rect.top - (841.89f - 400.0f)) < 0.5f, qPrintable(QString::number(rect.top)));
    }

    void gotoOutlineItemScrollsToItsTarget()
    {
        const QString path = MakeTree(QStringLiteral("goto"));
        QVERIFY(!path.isEmpty());
        ViewedCore viewed;
        QCOMPARE(viewed.Open(path), 0);
        PdfDocument* doc = viewed.Core().GetDocument();
        OutlineModule* outline = viewed.Core().GetOutlineModule();
        QVERIFY(outline->HasOutlines());

        outline->GotoOutlineItem(Find(*doc, QStringLiteral("Part 1")));
        // Page 3 and the point (10, 400) are the target MakeTree gave to Part 1. The scroll helper
        // takes page numbers from 1, whereas the tree was built with index 2.
        QCOMPARE(viewed.Vertical().value(), viewed.ExpectedScrollY(3, QPointF(10, 400)));
        QVERIFY(viewed.Vertical().value() > 0);

        // An empty target rectangle still leads to its page.
        outline->GotoOutlineItem(Find(*doc, QStringLiteral("Part 2 \u2713")));
        // The scroll position now differs in its target from the jump before, so this also shows
        // that a second jump replaces the first.
        QCOMPARE(viewed.Vertical().value(), viewed.ExpectedScrollY(4, QPointF(0, 0)));

        // A web address does nothing here; neither does an unknown item.
        const int before = viewed.Vertical().value();
        outline->GotoOutlineItem(Find(*doc, QStringLiteral("Web")));
        outline->GotoOutlineItem(PDFCORE_OBJECT_ID{99999, 0});
        // The view is still at Part 2, so a stray jump to another place would change the value.
        QCOMPARE(viewed.Vertical().value(), before);
    }

    // Covers two ways of having no document: a module made on its own without a core, and the
    // module of a core in which no file was opened.
    void withoutDocumentNothingHappens()
    {
        OutlineModule outline;
        QVERIFY(!outline.HasOutlines());
        outline.GotoOutlineItem(PDFCORE_OBJECT_ID{1, 0});
        CPdfCore core;
        QVERIFY(!core.GetOutlineModule()->HasOutlines());
    }
};

KVTEST_MAIN(ModuleOutline)
#include "module_outline.moc"
