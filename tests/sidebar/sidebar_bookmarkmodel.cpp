// The bookmark tree model on real documents: what it reads and when (lazily, in every form writers
// use for titles and destinations, from damaged outlines without hanging), where each edit puts a
// bookmark in the engine, the drop rules, and the tree following undo and redo of every edit.
#include "kvtest.h"
#include "outlinefixture.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/coutlinemodel.h"
#include "undomodule.h"

#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <iterator>
#include <map>

using namespace OutlineFixture;

namespace {

// A model on its own viewed core.
struct Tree
{
    // Declared before the model on purpose: members are destroyed in reverse order, so the model
    // goes first and never outlives the core it was given.
    ViewedCore viewed;
    std::unique_ptr<COutlineModel> model;

    // Returns false, with model still null, when the core's own Open gives anything but 0. At, and
    // any test that uses model, must therefore run only after a successful Open, which is why the
    // tests wrap the call in QVERIFY.
    bool Open(const QString& path)
    {
        if (viewed.Open(path) != 0)
            return false;
        model = std::make_unique<COutlineModel>();
        // Hands over a plain address, so the ViewedCore must stay in place for as long as the
        // model is used.
        model->SetPdfCore(&viewed.Core());
        return true;
    }
    PdfDocument* Doc() { return viewed.Core().GetDocument(); }
    // The path is made of titles joined by "/", as in "Chapter 1/Section 1.1". The answer is an
    // ordinary QModelIndex, so look an item up again after an edit that moves rows instead of
    // keeping the old index.
    QModelIndex At(const QString& path) const { return Find(model.get(), path); }
    // The tree a fresh model reads from the engine now.
    QString Fresh()
    {
        // A second model on the same core has none of the live model's nodes. Comparing its dump
        // with the live one shows whether an edit reached the document or only changed the nodes
        // in memory.
        COutlineModel fresh;
        fresh.SetPdfCore(&viewed.Core());
        return Dump(&fresh);
    }
};

// Adds the titles in turn at the end of the top level.
void AddTopLevel(COutlineModel& model, const QStringList& titles)
{
    // An invalid index together with false means "at the end of the top level", so the order of
    // the list becomes the order in the tree.
    for (const QString& title : titles)
        model.AddItem(QModelIndex(), title, false);
}

// A drop of the item at from onto (row, parent) as the view makes it: the drag's data first.
bool Drop(COutlineModel& model, const QModelIndex& from, int row, const QModelIndex& parent)
{
    // mimeData has to be called on the same model just before the drop, because the model refuses
    // data that did not come from its own drag. The caller owns the returned object, so it is held
    // here until the drop is over.
    std::unique_ptr<QMimeData> data(model.mimeData({from}));
    // Qt's drop convention applies: row -1 means onto parent itself, and a row of 0 or more means
    // the gap before that row among parent's children.
    return model.dropMimeData(data.get(), Qt::MoveAction, row, 0, parent);
}

} // namespace

// The tests share nothing but the files in m_dir. Those that need a document open their own Tree,
// so edits made in memory by one test never reach the next.
class TestBookmarkModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsLazily();
    void titlesAndDestinationsInEveryForm_data();
    void titlesAndDestinationsInEveryForm();
    void objectStreamsRead();
    void realDocumentShowsItsBookmarks();
    void damagedOutlineShowsWhatItCan_data();
    void damagedOutlineShowsWhatItCan();
    void addPlacesBookmarks();
    void addPointsAtTheViewPosition();
    void renameGoesToTheEngine();
    void dropRules_data();
    void dropRules();
    void dropMovesInTheEngine();
    void dropFromAnotherTreeRefused();
    void undoAndRedoFollowEveryEdit_data();
    void undoAndRedoFollowEveryEdit();
    void withoutDocumentNothingHappens();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The directory and all files written into it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestBookmarkModel::initTestCase()
{
    // Five pages, because the tests below send the view to pages as far as 5. A failure here makes
    // QtTest skip the remaining tests, so they need not check that the files exist.
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("plain.pdf")), 5));
    QVERIFY(WriteFile(Path(QStringLiteral("forms.pdf")), TitleFormsPdf()));
}

void TestBookmarkModel::readsLazily()
{
    Tree tree;
    QVERIFY(tree.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    // An invalid index stands for the hidden root node. The nodes are inspected directly here,
    // since asking through the model is exactly what makes it read more.
    COutlineNode* root = tree.model->NodeOf(QModelIndex());
    QCOMPARE(int(root->children.size()), 3);
    // Only the top level is read; no title yet and no children below it.
    COutlineNode* chapter = root->children[1].get();
    // loaded stays 0 until somebody asks for the children; the rowCount call below turns it to 1.
    QCOMPARE(chapter->loaded, 0);
    QVERIFY(chapter->children.empty());
    QVERIFY(chapter->data.value(QStringLiteral("title")).toString().isEmpty());
    const QModelIndex chapterIndex = tree.model->index(1, 0);
    // Asking for the display text is what fetches the title. The next check finds it kept in the
    // node's own data, where it was empty a moment ago.
    QCOMPARE(chapterIndex.data().toString(), QStringLiteral("Chapter 1"));
    QCOMPARE(chapter->data.value(QStringLiteral("title")).toString(), QStringLiteral("Chapter 1"));
    // Counting the rows reads one level only: Chapter 1 gets its two children, while Section 1.2
    // below it still has loaded at 0.
    QCOMPARE(tree.model->rowCount(chapterIndex), 2);
    QCOMPARE(chapter->loaded, 1);
    QCOMPARE(chapter->children[1]->loaded, 0);
    // Dump walks the whole tree and so forces every level to be read, which is why it comes last.
    // It writes siblings separated by commas and puts children in brackets after their parent.
    QCOMPARE(Dump(tree.model.get()),
             QString::fromUtf8(
                 "Introduction,Chapter 1[Section 1.1,Section 1.2 \xC3\xA9t\xC3\xA9[Detail 1.2.1]],Appendix"));
}

void TestBookmarkModel::titlesAndDestinationsInEveryForm_data()
{
    QTest::addColumn<QString>("path");
    // Pages count from 1 here, as in DisplayModule::GetCurrentPage.
    QTest::addColumn<int>("page");
    QTest::newRow("explicit destination") << "Indirect" << 2;
    // The escapes are UTF-8 bytes. A hex escape swallows every hex digit that follows it, so a
    // title with a digit or a letter from a to f right after one needs its literal split in two.
    QTest::newRow("named destination in the name tree") << QString::fromUtf8("UTF-16 \xC3\x89t\xC3\xA9") << 3;
    QTest::newRow("named destination in the catalog")
        << QString::fromUtf8("PDFDoc \xE2\x80\xA2\xE2\x82\xAC") << 4;
    // The slash steps into a child: Kid below Indirect. Its target is page 1, so the test has to
    // start from a different page for this row.
    QTest::newRow("child, fit destination") << "Indirect/Kid" << 1;
}

void TestBookmarkModel::titlesAndDestinationsInEveryForm()
{
    QFETCH(QString, path);
    QFETCH(int, page);
    Tree tree;
    QVERIFY(tree.Open(Path(QStringLiteral("forms.pdf"))));
    // The titles are compared for the whole tree before any navigation, so a title decoded wrongly
    // shows up here and not as a failed lookup of path.
    QCOMPARE(Dump(tree.model.get()), TitleFormsDump());
    const QModelIndex item = tree.At(path);
    QVERIFY(item.isValid());
    DisplayModule* display = tree.viewed.Core().GetDisplayModule();
    // Start away from the target: page 1, or page 4 for a target on page 1.
    display->GotoPage(page == 1 ? 4 : 1, QRect());
    // The start page must really be reached first. Otherwise the last check could pass on a page
    // the view happened to show, although GotoItem did nothing.
    QTRY_COMPARE(display->GetCurrentPage(), page == 1 ? 4 : 1);
    tree.model->GotoItem(item);
    QTRY_COMPARE(display->GetCurrentPage(), page);
}

void TestBookmarkModel::objectStreamsRead()
{
    // Writers that pack objects into object streams (most of them today): the outline items and
    // their titles live inside compressed streams.
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        QSKIP("qpdf is needed to pack the objects");
    // The packed file is made from forms.pdf, so the expected dump stays the same and only the way
    // the objects are stored differs.
    const QString packed = Path(QStringLiteral("packed.pdf"));
    // execute returns the exit code of the process, or a negative value if it could not start or
    // crashed. qpdf also exits with a non-zero code for mere warnings, so forms.pdf has to be well
    // formed.
    QCOMPARE(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--object-streams=generate"),
                                                        Path(QStringLiteral("forms.pdf")), packed}),
             0);
    Tree tree;
    QVERIFY(tree.Open(packed));
    QCOMPARE(Dump(tree.model.get()), TitleFormsDump());
    // Edits find their items there too.
    QVERIFY(tree.model->setData(tree.At(QStringLiteral("Indirect/Kid")), QStringLiteral("Renamed")));
    // The new child goes after the existing one, which has just been renamed, hence "Renamed,New"
    // in the expected text below.
    QVERIFY(tree.model->AddItem(tree.At(QStringLiteral("Indirect")), QStringLiteral("New"), true).isValid());
    // replace changes every "Kid" in the fixture's dump, so that text must appear there once only.
    QCOMPARE(EngineDump(tree.Doc()),
             QString(TitleFormsDump()).replace(QStringLiteral("Kid"), QStringLiteral("Renamed,New")));
}

void TestBookmarkModel::realDocumentShowsItsBookmarks()
{
    QString path = QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf");
    // Distributions may install the manual compressed. In that case it is unpacked into the
    // temporary directory and path is pointed at the copy.
    if (!QFile::exists(path) && QFile::exists(path + QStringLiteral(".gz"))) {
        QProcess gunzip;
        // gunzip -c writes to standard output and leaves the installed file alone; the redirection
        // must be set before start.
        gunzip.setStandardOutputFile(Path(QStringLiteral("libtasn1.pdf")));
        gunzip.start(QStringLiteral("gunzip"), {QStringLiteral("-c"), path + QStringLiteral(".gz")});
        // False if gunzip cannot start or needs more than 60 seconds.
        QVERIFY(gunzip.waitForFinished(60000));
        path = Path(QStringLiteral("libtasn1.pdf"));
    }
    // Asked again after the unpacking, so the test is skipped only when neither the plain nor the
    // compressed manual is there.
    if (!QFile::exists(path))
        QSKIP("libtasn1-doc is not installed");
    Tree tree;
    QVERIFY(tree.Open(path));
    const QString dump = Dump(tree.model.get());
    // Only the beginning is compared, one chapter without children and one with them. The whole
    // dump is printed on failure.
    QVERIFY2(
        dump.startsWith(QStringLiteral("1 Introduction,2 ASN.1 structure handling[ASN.1 syntax,Naming,")),
        qPrintable(dump));
    // The same tree another reader sees.
    const QString mutool = MutoolDump(path);
    // An empty answer from MutoolDump leaves this comparison out; the check of the prefix has been
    // made by then.
    if (!mutool.isEmpty())
        QCOMPARE(dump, mutool);
}

void TestBookmarkModel::damagedOutlineShowsWhatItCan_data()
{
    // Each entry becomes one PDF object, numbered by its place in the list: the first is 4, the
    // second 5 and so on. Every "n 0 R" in the rows depends on that.
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<QString>("expected");
    // Object 4 is the outline root; items start at 5. All go to the one page.
    QTest::newRow("next loops back, child lists its ancestor")
        << QList<
               QByteArray>{"<< /Type /Outlines /First 5 0 R /Last 6 0 R /Count 2 >>",
                           "<< /Title (A) /Parent 4 0 R /Next 6 0 R /First 7 0 R /Last 7 0 R /Dest [3 0 R "
                           "/Fit] >>",
                           "<< /Title (B\nnext) /Parent 4 0 R /Prev 5 0 R /Next 5 0 R /Dest [3 0 R /Fit] >>",
                           "<< /Title (A1) /Parent 5 0 R /First 5 0 R /Last 5 0 R /Dest [3 0 R /Fit] >>"}
        << "A[A1],B next";
    // Object 5 points to itself both as next and as child. Both links lead to an item already
    // shown, so a single entry without children remains.
    QTest::newRow("item is its own next and its own child")
        << QList<QByteArray>{"<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
                             "<< /Title (Self) /Parent 4 0 R /Next 5 0 R /First 5 0 R /Last 5 0 R >>"}
        << "Self";
    // From the root the only way to One is /Last to 6 and then /Prev to 5, so the start of the
    // list has to be found backwards.
    QTest::newRow("root without /First") << QList<QByteArray>{"<< /Type /Outlines /Last 6 0 R /Count 2 >>",
                                                              "<< /Title (One) /Parent 4 0 R /Next 6 0 R >>",
                                                              "<< /Title (Two) /Parent 4 0 R /Prev 5 0 R >>"}
                                         << "One,Two";
    // The same situation one level down: Kid is named by /Last alone and has no /Prev, so it is
    // the first child as well as the last.
    QTest::newRow("item without /First")
        << QList<QByteArray>{"<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
                             "<< /Title (Top) /Parent 4 0 R /Last 6 0 R /Count 1 >>",
                             "<< /Title (Kid) /Parent 5 0 R >>"}
        << "Top[Kid]";
    // The file has no object 9, and a reference to a missing object counts as null in PDF. The
    // expected dump is that of an empty tree.
    QTest::newRow("/First names no dictionary")
        << QList<QByteArray>{"<< /Type /Outlines /First 9 0 R /Count 1 >>"} << "";
    // Going back from /Last gives 6, 5 and then 6 again. The search has to stop at 5, the last new
    // item, and reading forward from there gives One and Two.
    QTest::newRow("prev chain loops without /First")
        << QList<QByteArray>{"<< /Type /Outlines /Last 6 0 R /Count 2 >>",
                             "<< /Title (One) /Parent 4 0 R /Prev 6 0 R /Next 6 0 R >>",
                             "<< /Title (Two) /Parent 4 0 R /Prev 5 0 R >>"}
        << "One,Two";
}

void TestBookmarkModel::damagedOutlineShowsWhatItCan()
{
    QFETCH(QList<QByteArray>, items);
    QFETCH(QString, expected);
    // These are objects 1 to 3, so the row's items begin at 4, where the catalog's /Outlines
    // points. Another object added here would shift every number used in the rows.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
                              "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"};
    objects << items;
    // All rows write the same file name. That works because the Tree of the previous row is gone
    // by the time the next one starts.
    const QString path = Path(QStringLiteral("damaged.pdf"));
    QVERIFY(WriteFile(path, PdfFixtures::AssemblePdf(objects)));
    Tree tree;
    QVERIFY(tree.Open(path));
    // Reading every level ends, and shows each item once.
    QCOMPARE(Dump(tree.model.get()), expected);
}

void TestBookmarkModel::addPlacesBookmarks()
{
    Tree tree;
    QVERIFY(tree.Open(Path(QStringLiteral("plain.pdf"))));
    QCOMPARE(tree.model->rowCount(), 0);
    // Created before the first add, so the single signal counted below belongs to that add alone.
    QSignalSpy added(tree.model.get(), &COutlineModel::SignalOutlineAdded);
    // The first bookmark of a document without any.
    const QModelIndex first = tree.model->AddItem(QModelIndex(), QStringLiteral("1"), false);
    QVERIFY(first.isValid());
    QCOMPARE(first.row(), 0);
    QCOMPARE(added.count(), 1);
    // The tree is now 1,2,3,4,5, which gives the next add both a middle item to start from and
    // items after it that have to move down.
    AddTopLevel(*tree.model,
                {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    // With the third of five selected, the new one goes right after it.
    const QModelIndex after = tree.model->AddItem(tree.model->index(2, 0), QStringLiteral("3b"), false);
    // The selected item is in row 2, so the new one lands in row 2 + 1 = 3 and pushes 4 and 5
    // down.
    QCOMPARE(after.row(), 3);
    // Sub-bookmarks go after the children already there.
    tree.model->AddItem(tree.model->index(0, 0), QStringLiteral("1a"), true);
    const QModelIndex child = tree.model->AddItem(tree.model->index(0, 0), QStringLiteral("1b"), true);
    // Row 1 because 1a already holds row 0.
    QCOMPARE(child.row(), 1);
    QCOMPARE(child.parent(), tree.model->index(0, 0));
    const QString expected = QStringLiteral("1[1a,1b],2,3,3b,4,5");
    // The same text is checked three ways: the nodes of the live model, the outline in the
    // document itself, and a model that reads that outline from scratch. Together they catch an
    // edit made on one side only, or at different places on the two sides.
    QCOMPARE(Dump(tree.model.get()), expected);
    QCOMPARE(EngineDump(tree.Doc()), expected);
    QCOMPARE(tree.Fresh(), expected);
}

void TestBookmarkModel::addPointsAtTheViewPosition()
{
    Tree tree;
    QVERIFY(tree.Open(Path(QStringLiteral("plain.pdf"))));
    DisplayModule* display = tree.viewed.Core().GetDisplayModule();
    display->GotoPage(4, QRect());
    // AddItem takes its target from the view, so the page change must have taken effect before the
    // bookmark is added.
    QTRY_COMPARE(display->GetFirstVisiblePage(), 4);
    const QModelIndex added = tree.model->AddItem(QModelIndex(), QStringLiteral("Four"), false);
    QVERIFY(added.isValid());
    // The node keeps the page counted from 1, whereas pageIndex in the engine's destination counts
    // from 0: page 4 here is index 3 below.
    QCOMPARE(tree.model->NodeOf(added)->data.value(QStringLiteral("page")).toInt(), 4);
    // The node's id is the link between the tree and the engine's outline item. Asking the
    // document through it shows the stored target, not the value kept in the node.
    PdfActionPtr action = tree.Doc()->GetOutlineItemAction(tree.model->NodeOf(added)->id);
    PDFCORE_PAGE_DEST dest{};
    QVERIFY(GetActionDestination(action.get(), &dest));
    QCOMPARE(dest.pageIndex, 3);

    // Re-pointing it at page 2.
    display->GotoPage(2, QRect());
    QTRY_COMPARE(display->GetFirstVisiblePage(), 2);
    QSignalSpy changed(tree.model.get(), &COutlineModel::SignalOutlineChanged);
    tree.model->UpdateItemDest(added);
    QCOMPARE(changed.count(), 1);
    // Asked for again after the edit, so the check sees the item's present action and not the one
    // fetched earlier.
    action = tree.Doc()->GetOutlineItemAction(tree.model->NodeOf(added)->id);
    QVERIFY(GetActionDestination(action.get(), &dest));
    QCOMPARE(dest.pageIndex, 1);
    // The view is still on page 2, the bookmark's new target. Moving to page 5 first means
    // GotoItem has to navigate for the last check to pass.
    display->GotoPage(5, QRect());
    QTRY_COMPARE(display->GetCurrentPage(), 5);
    tree.model->GotoItem(added);
    QTRY_COMPARE(display->GetCurrentPage(), 2);
}

void TestBookmarkModel::renameGoesToTheEngine()
{
    Tree tree;
    QVERIFY(tree.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    const QModelIndex item = tree.At(QStringLiteral("Chapter 1/Section 1.1"));
    QSignalSpy changed(tree.model.get(), &COutlineModel::SignalOutlineChanged);
    // The same title again is no edit at all.
    QVERIFY(!tree.model->setData(item, QStringLiteral("Section 1.1")));
    // Nothing to undo proves that the unchanged title never reached the engine, beyond setData
    // having returned false.
    QVERIFY(!tree.Doc()->CanUndo());
    // Titles are set through the default edit role; another role is refused even with a new text.
    QVERIFY(!tree.model->setData(item, QStringLiteral("x"), Qt::ToolTipRole));
    QVERIFY(tree.model->setData(item, QString::fromUtf8("Neue \xC3\x9C")));
    // One signal after three calls of setData, so the two refused ones sent none.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tree.Fresh(),
             QString::fromUtf8("Introduction,Chapter 1[Neue \xC3\x9C,Section 1.2 \xC3\xA9t\xC3\xA9"
                               "[Detail 1.2.1]],Appendix"));
}

void TestBookmarkModel::dropRules_data()
{
    // The tree is A[A1[A1x],A2],B,C. A drop names a parent path ("" the top level) and a row.
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("parent");
    // Row -1 drops onto the parent itself; other values name a gap among its children, 0 being the
    // one before the first.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("onto itself") << "A"
                                 << "A" << -1 << false;
    // A1 lies inside A, so moving A there would cut the whole branch off from the tree. The next
    // row tests the same rule for a gap under A1, not a drop on A1 itself.
    QTest::newRow("onto its child") << "A"
                                    << "A/A1" << -1 << false;
    QTest::newRow("between its grandchildren") << "A"
                                               << "A/A1" << 0 << false;
    // An invalid parent with row -1 is what a view reports for its empty area, and that is no
    // place in the list.
    QTest::newRow("below the top level") << "B"
                                         << "" << -1 << false;
    // Row 1 is the gap between A and B.
    QTest::newRow("between top-level items") << "C"
                                             << "" << 1 << true;
    QTest::newRow("onto another item") << "C"
                                       << "A/A2" << -1 << true;
    // Row 3 is the gap after C, the end of the top level. A1 has a child of its own, so a whole
    // branch is moved.
    QTest::newRow("child out to the top level") << "A/A1"
                                                << "" << 3 << true;
    // Row 0 is the gap before A1, so the two children of A change places.
    QTest::newRow("between its own siblings") << "A/A2"
                                              << "A" << 0 << true;
}

void TestBookmarkModel::dropRules()
{
    QFETCH(QString, dragged);
    QFETCH(QString, parent);
    QFETCH(int, row);
    QFETCH(bool, allowed);
    Tree tree;
    QVERIFY(tree.Open(Path(QStringLiteral("plain.pdf"))));
    AddTopLevel(*tree.model, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The index stays usable for the A1x call below, because A2 is added after A1 and leaves its
    // row as it is.
    const QModelIndex a1 = tree.model->AddItem(tree.At(QStringLiteral("A")), QStringLiteral("A1"), true);
    tree.model->AddItem(tree.At(QStringLiteral("A")), QStringLiteral("A2"), true);
    tree.model->AddItem(a1, QStringLiteral("A1x"), true);
    const QString before = Dump(tree.model.get());
    QCOMPARE(before, QStringLiteral("A[A1[A1x],A2],B,C"));

    const QModelIndex from = tree.At(dragged);
    const QModelIndex target = parent.isEmpty() ? QModelIndex() : tree.At(parent);
    std::unique_ptr<QMimeData> data(tree.model->mimeData({from}));
    QVERIFY(data->hasFormat(QStringLiteral("application/vnd.text.list")));
    // A view asks canDropMimeData while the mouse hovers and calls dropMimeData on release. The
    // two must give the same answer, or the cursor would promise a drop that then fails.
    QCOMPARE(tree.model->canDropMimeData(data.get(), Qt::MoveAction, row, 0, target), allowed);
    QCOMPARE(tree.model->dropMimeData(data.get(), Qt::MoveAction, row, 0, target), allowed);
    if (!allowed) {
        QCOMPARE(Dump(tree.model.get()), before);
        QCOMPARE(EngineDump(tree.Doc()), before);
    } else {
        // An allowed row must also change the tree, so a drop back to the same place cannot be
        // listed in dropRules_data. Exact results are checked in dropMovesInTheEngine.
        QVERIFY(Dump(tree.model.get()) != before);
        QCOMPARE(EngineDump(tree.Doc()), Dump(tree.model.get()));
    }
}

void TestBookmarkModel::dropMovesInTheEngine()
{
    Tree tree;
    QVERIFY(tree.Open(Path(QStringLiteral("plain.pdf"))));
    AddTopLevel(*tree.model,
                {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    QSignalSpy changed(tree.model.get(), &COutlineModel::SignalOutlineChanged);
    // The steps build on each other: each starts from the tree the one before left behind, so
    // inserting or reordering steps changes the expected texts after them.
    const struct
    {
        const char* dragged;
        const char* parent;
        // Counted while the dragged item is still in place. In "D,A,B,C" dropping D at row 4 puts
        // it in row 3 once it is taken out, giving "A,B,C,D"; dropping B from row 1 at row 2 gives
        // row 1 again.
        int row;
        const char* expected;
    } steps[] = {
        {"D", "", 0, "D,A,B,C"},    // to the front
        {"D", "", 4, "A,B,C,D"},    // to the end
        {"B", "", 2, "A,B,C,D"},    // right below itself: the same place
        {"B", "", 1, "A,B,C,D"},    // at its own row: no change
        {"A", "C", -1, "B,C[A],D"}, // onto an item: its first child
        {"D", "C", -1, "B,C[D,A]"}, // onto it again: first of its children
        {"C/A", "", 0, "A,B,C[D]"}, // out to the top level
        {"B", "C", 1, "A,C[D,B]"},  // between children
    };
    for (const auto& step : steps) {
        // Looked up anew for every step, since the previous drop has moved the rows.
        const QModelIndex target =
            QByteArray(step.parent).isEmpty() ? QModelIndex() : tree.At(QLatin1String(step.parent));
        QVERIFY2(Drop(*tree.model, tree.At(QLatin1String(step.dragged)), step.row, target), step.expected);
        QCOMPARE(Dump(tree.model.get()), QLatin1String(step.expected));
        QCOMPARE(EngineDump(tree.Doc()), QLatin1String(step.expected));
    }
    // One signal for each step, the two that leave the order unchanged included.
    QCOMPARE(changed.count(), int(std::size(steps)));
}

void TestBookmarkModel::dropFromAnotherTreeRefused()
{
    // Two documents, each with its tree; B of the second is dragged while the first tree last
    // dragged its own item.
    Tree first;
    QVERIFY(first.Open(Path(QStringLiteral("plain.pdf"))));
    AddTopLevel(*first.model, {QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("other.pdf")), 2));
    Tree second;
    QVERIFY(second.Open(Path(QStringLiteral("other.pdf"))));
    AddTopLevel(*second.model, {QStringLiteral("X"), QStringLiteral("Y")});

    // Both trees have now started a drag, so it is not enough for the first model to know that it
    // has one of its own: it must see that the data dropped on it is not from that drag.
    std::unique_ptr<QMimeData> own(first.model->mimeData({first.At(QStringLiteral("B"))}));
    std::unique_ptr<QMimeData> foreign(second.model->mimeData({second.At(QStringLiteral("Y"))}));
    QVERIFY(!first.model->canDropMimeData(foreign.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    QVERIFY(!first.model->dropMimeData(foreign.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    // Checked in both documents, because a wrongly accepted drop could change either of them.
    QCOMPARE(EngineDump(first.Doc()), QStringLiteral("A,B"));
    QCOMPARE(EngineDump(second.Doc()), QStringLiteral("X,Y"));
    // Data of the right format that no drag of this tree made.
    QMimeData plain;
    // The format name matches mimeTypes, which shows that the format alone does not get a drop
    // accepted.
    plain.setData(QStringLiteral("application/vnd.text.list"), QByteArray());
    QVERIFY(!first.model->dropMimeData(&plain, Qt::MoveAction, 0, 0, QModelIndex()));
    // A drag whose item was deleted since.
    QVERIFY(first.model->DeleteItem(first.At(QStringLiteral("B"))));
    // The data made above still refers to B, which has just been deleted. The drop has to notice
    // that and must not move a node that is no longer in the tree.
    QVERIFY(!first.model->dropMimeData(own.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    QCOMPARE(EngineDump(first.Doc()), QStringLiteral("A"));
}

void TestBookmarkModel::undoAndRedoFollowEveryEdit_data()
{
    QTest::addColumn<QString>("edit");
    // Each name is also a key of the map in the test function. Add a new edit in both places: a
    // name missing there makes at() throw.
    for (const char* edit : {"add", "add child", "delete", "delete parent", "rename", "clear all", "move",
                             "move into", "destination"})
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

void TestBookmarkModel::undoAndRedoFollowEveryEdit()
{
    QFETCH(QString, edit);
    const QString path = Path(QStringLiteral("undo.pdf"));
    // QFile::copy does not overwrite an existing file, so the copy from the previous row is
    // removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf"), path));
    Tree tree;
    QVERIFY(tree.Open(path));
    COutlineModel& model = *tree.model;
    // Dump also reads every level, so the edit and its undo meet a fully loaded tree.
    const QString before = Dump(&model);
    // Only the chosen function runs, and it looks its items up at that moment. The captures by
    // reference are fine because the map is used in this scope alone.
    const std::map<QString, std::function<bool()>> edits = {
        {"add", [&] { return model.AddItem(model.index(0, 0), QStringLiteral("New"), false).isValid(); }},
        {"add child",
         [&] {
             return model.AddItem(tree.At(QStringLiteral("Chapter 1")), QStringLiteral("New"), true)
                 .isValid();
         }},
        {"delete", [&] { return model.DeleteItem(tree.At(QStringLiteral("Appendix"))); }},
        {"delete parent", [&] { return model.DeleteItem(tree.At(QStringLiteral("Chapter 1"))); }},
        {"rename",
         [&] {
             return model.setData(tree.At(QStringLiteral("Chapter 1/Section 1.1")), QStringLiteral("R"));
         }},
        {"clear all", [&] { return model.ClearItems(); }},
        {"move", [&] { return Drop(model, tree.At(QStringLiteral("Appendix")), 0, QModelIndex()); }},
        {"move into",
         [&] {
             return Drop(model, tree.At(QStringLiteral("Introduction")), 1,
                         tree.At(QStringLiteral("Chapter 1")));
         }},
        {"destination",
         [&] {
             model.UpdateItemDest(tree.At(QStringLiteral("Appendix")));
             // UpdateItemDest gives no result to test. The document has just been opened and had
             // no edits, so something to undo means the new destination was stored.
             return tree.Doc()->CanUndo();
         }},
    };
    QVERIFY(edits.at(edit)());
    const QString after = Dump(&model);
    QCOMPARE(tree.Fresh(), after);
    UndoModule* undo = tree.viewed.Core().GetUndoModule();
    // Set up after the edit, so it counts only the layout changes that come from undo and redo.
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

    undo->Undo();
    // The test never reloads the live model, so it has to follow the engine's undo by itself. The
    // fresh tree next to it tells a model that did not follow from an engine that did not undo.
    QCOMPARE(Dump(&model), before);
    QCOMPARE(tree.Fresh(), before);
    if (edit == QLatin1String("clear all"))
        QCOMPARE(layout.count(), 1);
    undo->Redo();
    QCOMPARE(Dump(&model), after);
    QCOMPARE(tree.Fresh(), after);
    // And back once more, with the tree read the first time in between.
    undo->Undo();
    QCOMPARE(Dump(&model), before);
}

void TestBookmarkModel::withoutDocumentNothingHappens()
{
    // SetPdfCore is never called, so every call below runs without a core and must answer with
    // "nothing" and not reach for a document.
    COutlineModel model;
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.AddItem(QModelIndex(), QStringLiteral("A"), false).isValid());
    QVERIFY(!model.ClearItems());
    model.Reload();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    // The format is part of the model itself and is reported without a document too; the drop
    // tests above use the same name.
    QCOMPARE(model.mimeTypes(), QStringList{QStringLiteral("application/vnd.text.list")});
}

// The .moc file must be included after the class: with Q_OBJECT in a .cpp file, moc's code is
// compiled here and needs the full declaration.
KVTEST_MAIN(TestBookmarkModel)
#include "sidebar_bookmarkmodel.moc"
