// Undo and redo: every undone or redone step reaches the listeners as one signal per object it
// touched, followed by the trigger; the document itself goes back (and forth) exactly.

#include "cpdfcore.h"
#include "kvtest.h"
#include "pagemanagemodule.h"
#include "pagestestdoc.h"
#include "pagestestpdf.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "undomodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Runs edits on documents opened in a CPdfCore, undoes and redoes them through UndoModule, and
// compares the signals sent and the state left behind. Where signals are checked, the edit comes
// first and a SignalLog is attached afterwards, so the log holds undo and redo traffic alone. The
// log turns each signal into a line of text, with ids written as "num.gen", and the tests build
// their expected lines in the same wording. Page ids are read while the page is in the document,
// because an index may name another page after an edit. One temporary folder and one serial
// counter serve the whole test object.
QString IdText(PDFCORE_OBJECT_ID id)
{
    return QStringLiteral("%1.%2").arg(id.num).arg(id.gen);
}

// Every signal of the module, in the order it came.
class SignalLog
{
public:
    // The lambdas capture this and the connections name no receiver object, so nothing disconnects
    // them when the log goes away. The module must not emit after that, and a log must not be
    // copied or moved. Connections of this form are direct, so the entries are complete as soon as
    // Undo() or Redo() returns, without an event loop.
    explicit SignalLog(UndoModule* module)
    {
        QObject::connect(
            module, &UndoModule::SignalUndoOpComment,
            [this](bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page, PDFCORE_OBJECT_ID id) {
                // The type is logged as its integer value; expected lines use the same cast, so a
                // change of the enum's values does not break them.
                entries << QStringLiteral("comment %1 %2 page %3 id %4")
                               .arg(undo ? "undo" : "redo")
                               .arg(int(type))
                               .arg(IdText(page), IdText(id));
            });
        QObject::connect(module, &UndoModule::SignalUndoOpElement,
                         [this](bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page) {
                             entries << QStringLiteral("element %1 %2 page %3")
                                            .arg(undo ? "undo" : "redo")
                                            .arg(int(type))
                                            .arg(IdText(page));
                         });
        QObject::connect(module, &UndoModule::SignalUndoOpOutline,
                         [this](bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_UNDO_OUTLINE_INFO info) {
                             // Of the outline info only the item's id is logged, so the tests do
                             // not check its other fields.
                             entries << QStringLiteral("outline %1 %2 item %3")
                                            .arg(undo ? "undo" : "redo")
                                            .arg(int(type))
                                            .arg(IdText(info.item));
                         });
        // The first of the two ids is left unnamed and stays out of the log; the line carries just
        // the second one, which the test compares with the id AddAttachment gave out.
        QObject::connect(
            module, &UndoModule::SignalUndoOpAttachment,
            [this](bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID, PDFCORE_OBJECT_ID id) {
                entries << QStringLiteral("attachment %1 %2 id %3")
                               .arg(undo ? "undo" : "redo")
                               .arg(int(type))
                               .arg(IdText(id));
            });
        // Triggers go into the same list as the object signals, which is what lets a test check
        // that the trigger comes last.
        QObject::connect(module, &UndoModule::SignalTriggerUndo,
                         [this] { entries << QStringLiteral("trigger undo"); });
        QObject::connect(module, &UndoModule::SignalTriggerRedo,
                         [this] { entries << QStringLiteral("trigger redo"); });
    }
    // Public so that a test can clear it between an undo and a redo and compare each direction by
    // itself.
    QStringList entries;
};

// A square comment over rect on the page; answers its id (zero when the engine made none).
PDFCORE_OBJECT_ID AddSquare(PdfDocument& doc, int page, const PDFCORE_RECT& rect)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = 20;
    info.rect = rect;
    info.borderWidth = 2;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.opacity = 1;
    // The struct goes in by pointer because the new comment's id is read back from it after
    // success.
    if (!doc.AddComment(page, &info))
        return PDFCORE_OBJECT_ID{0, 0};
    return info.id;
}

// The id of the page at the 0-based index, as the log writes it.
QString PageIdText(PdfDocument& doc, int index)
{
    // A failed lookup gives "none" instead of "0.0", so a wrong index shows up plainly in a failed
    // comparison.
    PDFCORE_OBJECT_ID id{};
    return doc.GetPageId(index, &id) ? IdText(id) : QStringLiteral("none");
}

// The range only points into indexes, so the vector must outlive it and must not grow while it is
// in use. The non-const reference keeps a temporary from being passed. For {0, 1, 2} the count is
// 3, while from and to stay at -1.
PdfPageRange Pages(std::vector<int32_t>& indexes)
{
    PdfPageRange range{};
    range.from = range.to = -1;
    range.indexes = indexes.data();
    range.count = int32_t(indexes.size());
    return range;
}

} // namespace

// QTest runs the private slots as tests on one instance, so m_dir and m_serial carry over from
// test to test. A new test therefore needs file names that no other test uses.
class ModuleUndo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before each use and shared by the "undo-" and "page-edit-" names, so no two fixtures
    // get the same path.
    int m_serial = 0;

    // A core with a fixture of pageCount pages (612 x 792 points) open in it.
    std::unique_ptr<CPdfCore> OpenFixture(int pageCount)
    {
        // The first call writes undo-1.pdf if no other fixture came before it. A failed write and
        // a failed open both end in null, which the callers check with QVERIFY before they touch
        // the core.
        const QString path = m_dir.filePath(QStringLiteral("undo-%1.pdf").arg(++m_serial));
        if (!PdfFixtures::WriteDocument(path, pageCount))
            return nullptr;
        auto core = std::make_unique<CPdfCore>();
        if (core->Open(path, QString()) != 0)
            return nullptr;
        return core;
    }

private slots:
    // A failure here makes QTest skip the tests, which all but one need the folder for their
    // files.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void eachUndoneCommentIsAnnouncedThenTheTrigger()
    {
        auto core = OpenFixture(1);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        PDFCORE_OBJECT_ID page{};
        QVERIFY(doc->GetPageId(0, &page));
        QList<PDFCORE_OBJECT_ID> ids;
        // The squares stand side by side without touching: x runs from 100 to 180, 200 to 280 and
        // 300 to 380.
        for (int i = 0; i < 3; ++i)
            ids << AddSquare(*doc, 0, PDFCORE_RECT{100.0f + 100 * i, 100, 180.0f + 100 * i, 180});
        // Zero is AddSquare's answer for a refused comment; stopping here keeps such an id out of
        // the expected lines.
        for (const PDFCORE_OBJECT_ID& id : ids)
            QVERIFY(id.num > 0);
        QCOMPARE(doc->GetCommentCount(0), 3);

        SignalLog log(core->GetUndoModule());
        for (int i = 0; i < 3; ++i)
            core->GetUndoModule()->Undo();
        // Undoing an addition still reports the type ADDED: the type names the original edit, and
        // the undo flag alone tells the direction.
        const QString added = QString::number(int(PDFCORE_UNDO_OP_ADDED));
        // The steps come back last first, so ids[2] leads and ids[0] ends the list. Three calls
        // give six lines, each comment directly followed by its own trigger.
        QCOMPARE(log.entries,
                 QStringList({
                     QStringLiteral("comment undo %1 page %2 id %3").arg(added, IdText(page), IdText(ids[2])),
                     QStringLiteral("trigger undo"),
                     QStringLiteral("comment undo %1 page %2 id %3").arg(added, IdText(page), IdText(ids[1])),
                     QStringLiteral("trigger undo"),
                     QStringLiteral("comment undo %1 page %2 id %3").arg(added, IdText(page), IdText(ids[0])),
                     QStringLiteral("trigger undo"),
                 }));
        QCOMPARE(doc->GetCommentCount(0), 0);

        // Nothing left: the trigger still follows, with nothing dispatched.
        log.entries.clear();
        core->GetUndoModule()->Undo();
        QCOMPARE(log.entries, QStringList{QStringLiteral("trigger undo")});

        core->GetUndoModule()->Redo();
        // Entry 0 is the trigger left by the empty undo above, hence mid(1). Redo starts with the
        // step undone last, which is the first square, and that square comes back under its old
        // id.
        QCOMPARE(
            log.entries.mid(1),
            QStringList(
                {QStringLiteral("comment redo %1 page %2 id %3").arg(added, IdText(page), IdText(ids[0])),
                 QStringLiteral("trigger redo")}));
        QCOMPARE(doc->GetCommentCount(0), 1);
    }

    void undoingARotationRestoresRotateAndSizes()
    {
        auto core = OpenFixture(3);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        std::vector<int32_t> indexes{0, 1, 2};
        // Turning by 1 swaps the shown sides, so a page of 612 x 792 becomes 792 wide.
        QVERIFY(doc->IncreasePageRotateInRange(Pages(indexes), 1));
        QCOMPARE(doc->GetPageSize(0).width, 792.0f);

        SignalLog log(core->GetUndoModule());
        core->GetUndoModule()->Undo();
        // One call over three pages is one step: a single Undo() gives three element lines in page
        // order and then one trigger. The ids can be read after the undo because a rotation does
        // not reorder pages.
        QStringList expected;
        for (int i = 0; i < 3; ++i) {
            PDFCORE_OBJECT_ID page{};
            QVERIFY(doc->GetPageId(i, &page));
            expected << QStringLiteral("element undo %1 page %2")
                            .arg(int(PDFCORE_UNDO_OP_CHANGED))
                            .arg(IdText(page));
        }
        expected << QStringLiteral("trigger undo");
        QCOMPARE(log.entries, expected);
        // The cached sizes follow the undo at once, and so does the file.
        QCOMPARE(doc->GetPageSize(0).width, 612.0f);
        QCOMPARE(doc->GetPageSize(2).height, 792.0f);
        const QString saved = m_dir.filePath(QStringLiteral("rotation-undone.pdf"));
        QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
        // Loading the saved file into a second document reads the sizes from disk, apart from
        // anything the edited document keeps in memory.
        PdfDocument reloaded(true);
        QCOMPARE(reloaded.LoadFile(saved.toUtf8().constData(), ""), 0);
        QCOMPARE(reloaded.GetPageSize(1).width, 612.0f);

        core->GetUndoModule()->Redo();
        QCOMPARE(doc->GetPageSize(1).width, 792.0f);
    }

    // Follows CanUndo() and CanRedo() through add, undo, redo, a new edit and a cleared history.
    // The comment count is checked alongside, so that the flags and the document cannot drift
    // apart unnoticed.
    void redoAndANewEdit()
    {
        auto core = OpenFixture(1);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        QVERIFY(!doc->CanUndo());
        QVERIFY(AddSquare(*doc, 0, PDFCORE_RECT{50, 50, 90, 90}).num > 0);
        QVERIFY(doc->CanUndo());
        core->GetUndoModule()->Undo();
        QVERIFY(doc->CanRedo());
        core->GetUndoModule()->Redo();
        QCOMPARE(doc->GetCommentCount(0), 1);
        QVERIFY(!doc->CanRedo());

        // Leaves the page empty with one step to redo. The count of 1 after the next square then
        // shows that only the new one is there and that the first did not return.
        core->GetUndoModule()->Undo();
        QVERIFY(doc->CanRedo());
        QVERIFY(AddSquare(*doc, 0, PDFCORE_RECT{200, 200, 240, 240}).num > 0);
        QVERIFY2(!doc->CanRedo(), "a new edit after an undo drops what could be redone");
        QCOMPARE(doc->GetCommentCount(0), 1);

        // Clearing drops the history, not the edits: the square stays on the page although it can
        // no longer be undone.
        doc->ClearUndo();
        QVERIFY(!doc->CanUndo());
        QVERIFY(!doc->CanRedo());
        QCOMPARE(doc->GetCommentCount(0), 1);
    }

    // A refused edit leaves no step behind: undo then takes back the edit before it.
    void aRefusedEditLeavesNoStep()
    {
        auto core = OpenFixture(2);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        QVERIFY(AddSquare(*doc, 0, PDFCORE_RECT{50, 50, 90, 90}).num > 0);
        PDFCORE_OUTLINE_POSITION nowhere{};
        // No object of the two-page fixture has this number, so the outline item has no parent to
        // go under and the call must fail.
        nowhere.parent = PDFCORE_OBJECT_ID{99999, 0};
        QVERIFY(!doc->AddOutlineItem(&nowhere, "Lost", nullptr, nullptr));
        // One undo must bring the count from 1 to 0. Had the refused item left a step, this call
        // would have used that up and the square would remain.
        core->GetUndoModule()->Undo();
        QCOMPARE(doc->GetCommentCount(0), 0);
    }

    void outlineAndAttachmentStepsCarryTheirObjects()
    {
        auto core = OpenFixture(1);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        // Starts zeroed, without a parent. AddOutlineItem is given its address, and position.item
        // is read below as the id of the new item.
        PDFCORE_OUTLINE_POSITION position{};
        QVERIFY(doc->AddOutlineItem(&position, "Top", nullptr, nullptr));
        const QString file = m_dir.filePath(QStringLiteral("note.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("attached");
        // Closing flushes the bytes to disk before AddAttachment opens the file by its path.
        out.close();
        PDFCORE_OBJECT_ID attachment{};
        QVERIFY(doc->AddAttachment(file.toUtf8().constData(), "", "a note", &attachment));

        SignalLog log(core->GetUndoModule());
        core->GetUndoModule()->Undo();
        core->GetUndoModule()->Undo();
        // The attachment was added last and so is undone first; the outline item follows in the
        // second step.
        QCOMPARE(log.entries, QStringList({QStringLiteral("attachment undo %1 id %2")
                                               .arg(int(PDFCORE_UNDO_OP_ADDED))
                                               .arg(IdText(attachment)),
                                           QStringLiteral("trigger undo"),
                                           QStringLiteral("outline undo %1 item %2")
                                               .arg(int(PDFCORE_UNDO_OP_ADDED))
                                               .arg(IdText(position.item)),
                                           QStringLiteral("trigger undo")}));
        QVERIFY(!doc->HasOutlines());
        QVERIFY(doc->GetAttachmentInfoList().empty());
    }

    // Every page-structure edit of the page management module is one step: undo gives back the
    // pages as they were and names each page it touched (by its place before the edit, or after it
    // for pages the edit made), redo makes the edit again and names the same pages.
    void pageEditsUndoAndRedo_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("operation");
        // namedBefore holds indexes that are turned into ids before the edit, namedAfter those
        // looked up once it is done. Deleted pages fit only the first, new pages only the second.
        QTest::addColumn<QList<int>>("namedBefore");
        QTest::addColumn<QList<int>>("namedAfter");
        const int added = PDFCORE_UNDO_OP_ADDED, deleted = PDFCORE_UNDO_OP_DELETED,
                  changed = PDFCORE_UNDO_OP_CHANGED;
        // The new page is inserted at index 1 and is found there afterwards.
        QTest::newRow("add") << "add" << added << QList<int>{} << QList<int>{1};
        QTest::newRow("delete") << "delete" << deleted << QList<int>{1, 3} << QList<int>{};
        // Only the moved page is named, although the pages it passes shift by one place.
        QTest::newRow("move") << "move" << changed << QList<int>{0} << QList<int>{};
        // Copies of pages 0 and 4 are inserted at 3, so they are found at 3 and 4.
        QTest::newRow("clone") << "clone" << added << QList<int>{} << QList<int>{3, 4};
        // The type is CHANGED even though pages appear: the page at 1 is named first, then those
        // found at 2 and 3.
        QTest::newRow("split") << "split" << changed << QList<int>{1} << QList<int>{2, 3};
        // The middle page, index 2, is named too, although it keeps its place.
        QTest::newRow("reverse") << "reverse" << changed << QList<int>{0, 1, 2, 3, 4} << QList<int>{};
        QTest::newRow("rotate") << "rotate" << changed << QList<int>{1} << QList<int>{};
        QTest::newRow("resize") << "resize" << changed << QList<int>{1} << QList<int>{};
    }

    void pageEditsUndoAndRedo()
    {
        QFETCH(QString, edit);
        QFETCH(int, operation);
        QFETCH(QList<int>, namedBefore);
        QFETCH(QList<int>, namedAfter);
        const QString path = m_dir.filePath(QStringLiteral("page-edit-%1.pdf").arg(++m_serial));
        // Each page carries its own number as text, so a changed order shows in the descriptions.
        QVERIFY(PagesTestPdf::Write(path, PagesTestPdf::NumberedPages(5)));
        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        PdfDocument* doc = core.GetDocument();
        PageManageModule* pages = core.GetPageManageModule();
        const QStringList original = PagesTestDoc::Describe(PagesTestDoc::ReadPages(*doc));
        QStringList named;
        // Must run before the edit: afterwards these indexes may point to other pages or to none.
        // The ids from before also come first in the expected signals.
        for (int index : namedBefore)
            named << PageIdText(*doc, index);

        const QVariantMap second{{"page_index_list", QVariantList{1}}};
        bool done = false;
        // The last branch takes every name not matched above it. A new row in the data table needs
        // a branch of its own, or it would run as a resize.
        if (edit == QLatin1String("add"))
            done = pages->AddPage(1, QSizeF(200, 100));
        else if (edit == QLatin1String("delete"))
            done = pages->DeletePages({{"page_index_list", QVariantList{1, 3}}});
        else if (edit == QLatin1String("move"))
            done = pages->MovePages({{"page_index_list", QVariantList{0}}}, 4);
        else if (edit == QLatin1String("clone"))
            done = pages->ClonePages({{"page_index_list", QVariantList{0, 4}}}, 3);
        else if (edit == QLatin1String("split"))
            done = pages->SplitPages(second, true, {QPointF(0, 200)}, {});
        else if (edit == QLatin1String("reverse"))
            done = pages->ReversePages({{"all", true}});
        else if (edit == QLatin1String("rotate"))
            done = pages->RotatePages(second, false);
        else
            done = pages->ResizePages(second, QSizeF(150, 200));
        QVERIFY(done);
        const QStringList edited = PagesTestDoc::Describe(PagesTestDoc::ReadPages(*doc));
        // Guards the checks below: an edit that reports success but changes nothing would make the
        // comparison after the undo pass without proving anything.
        QVERIFY(edited != original);
        for (int index : namedAfter)
            named << PageIdText(*doc, index);

        // Both directions expect the same ids in the same order, since redone pages must keep
        // their ids. For "delete" that is one element line each for the former pages 1 and 3, then
        // one trigger.
        const auto expected = [&](const char* direction) {
            QStringList entries;
            for (const QString& id : named)
                entries << QStringLiteral("element %1 %2 page %3").arg(direction).arg(operation).arg(id);
            entries << QStringLiteral("trigger %1").arg(direction);
            return entries;
        };
        SignalLog log(core.GetUndoModule());
        core.GetUndoModule()->Undo();
        QCOMPARE(PagesTestDoc::Describe(PagesTestDoc::ReadPages(*doc)), original);
        QCOMPARE(log.entries, expected("undo"));
        log.entries.clear();
        core.GetUndoModule()->Redo();
        QCOMPARE(PagesTestDoc::Describe(PagesTestDoc::ReadPages(*doc)), edited);
        QCOMPARE(log.entries, expected("redo"));
    }

    // Without a document not even the trigger is sent, unlike the case of an open document with an
    // empty history. A null info passed to DispatchUndoInfo must also pass silently.
    void withoutDocumentNothingIsEmitted()
    {
        UndoModule module;
        SignalLog log(&module);
        module.Undo();
        module.Redo();
        module.DispatchUndoInfo(true, nullptr);
        QVERIFY(log.entries.isEmpty());
    }
};

// The .moc include below belongs here because the Q_OBJECT class is declared in a source file;
// without it the class's meta-object code would be missing at link time.
KVTEST_MAIN(ModuleUndo)
#include "module_undo.moc"
