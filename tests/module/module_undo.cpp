// Undo and redo: every undone or redone step reaches the listeners as one signal per object it
// touched, followed by the trigger; the document itself goes back (and forth) exactly.

#include "cpdfcore.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "undomodule.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QString IdText(PDFCORE_OBJECT_ID id)
{
    return QStringLiteral("%1.%2").arg(id.num).arg(id.gen);
}

// Every signal of the module, in the order it came.
class SignalLog
{
public:
    explicit SignalLog(UndoModule* module)
    {
        QObject::connect(
            module, &UndoModule::SignalUndoOpComment,
            [this](bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page, PDFCORE_OBJECT_ID id) {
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
                             entries << QStringLiteral("outline %1 %2 item %3")
                                            .arg(undo ? "undo" : "redo")
                                            .arg(int(type))
                                            .arg(IdText(info.item));
                         });
        QObject::connect(
            module, &UndoModule::SignalUndoOpAttachment,
            [this](bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID, PDFCORE_OBJECT_ID id) {
                entries << QStringLiteral("attachment %1 %2 id %3")
                               .arg(undo ? "undo" : "redo")
                               .arg(int(type))
                               .arg(IdText(id));
            });
        QObject::connect(module, &UndoModule::SignalTriggerUndo,
                         [this] { entries << QStringLiteral("trigger undo"); });
        QObject::connect(module, &UndoModule::SignalTriggerRedo,
                         [this] { entries << QStringLiteral("trigger redo"); });
    }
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
    if (!doc.AddComment(page, &info))
        return PDFCORE_OBJECT_ID{0, 0};
    return info.id;
}

PdfPageRange Pages(std::vector<int32_t>& indexes)
{
    PdfPageRange range{};
    range.from = range.to = -1;
    range.indexes = indexes.data();
    range.count = int32_t(indexes.size());
    return range;
}

} // namespace

class ModuleUndo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;

    // A core with a fixture of pageCount pages (612 x 792 points) open in it.
    std::unique_ptr<CPdfCore> OpenFixture(int pageCount)
    {
        const QString path = m_dir.filePath(QStringLiteral("undo-%1.pdf").arg(++m_serial));
        if (!PdfFixtures::WriteDocument(path, pageCount))
            return nullptr;
        auto core = std::make_unique<CPdfCore>();
        if (core->Open(path, QString()) != 0)
            return nullptr;
        return core;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void eachUndoneCommentIsAnnouncedThenTheTrigger()
    {
        auto core = OpenFixture(1);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        PDFCORE_OBJECT_ID page{};
        QVERIFY(doc->GetPageId(0, &page));
        QList<PDFCORE_OBJECT_ID> ids;
        for (int i = 0; i < 3; ++i)
            ids << AddSquare(*doc, 0, PDFCORE_RECT{100.0f + 100 * i, 100, 180.0f + 100 * i, 180});
        for (const PDFCORE_OBJECT_ID& id : ids)
            QVERIFY(id.num > 0);
        QCOMPARE(doc->GetCommentCount(0), 3);

        SignalLog log(core->GetUndoModule());
        for (int i = 0; i < 3; ++i)
            core->GetUndoModule()->Undo();
        const QString added = QString::number(int(PDFCORE_UNDO_OP_ADDED));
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
        QVERIFY(doc->IncreasePageRotateInRange(Pages(indexes), 1));
        QCOMPARE(doc->GetPageSize(0).width, 792.0f);

        SignalLog log(core->GetUndoModule());
        core->GetUndoModule()->Undo();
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
        PdfDocument reloaded(true);
        QCOMPARE(reloaded.LoadFile(saved.toUtf8().constData(), ""), 0);
        QCOMPARE(reloaded.GetPageSize(1).width, 612.0f);

        core->GetUndoModule()->Redo();
        QCOMPARE(doc->GetPageSize(1).width, 792.0f);
    }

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

        core->GetUndoModule()->Undo();
        QVERIFY(doc->CanRedo());
        QVERIFY(AddSquare(*doc, 0, PDFCORE_RECT{200, 200, 240, 240}).num > 0);
        QVERIFY2(!doc->CanRedo(), "a new edit after an undo drops what could be redone");
        QCOMPARE(doc->GetCommentCount(0), 1);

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
        nowhere.parent = PDFCORE_OBJECT_ID{99999, 0};
        QVERIFY(!doc->AddOutlineItem(&nowhere, "Lost", nullptr, nullptr));
        core->GetUndoModule()->Undo();
        QCOMPARE(doc->GetCommentCount(0), 0);
    }

    void outlineAndAttachmentStepsCarryTheirObjects()
    {
        auto core = OpenFixture(1);
        QVERIFY(core);
        PdfDocument* doc = core->GetDocument();
        PDFCORE_OUTLINE_POSITION position{};
        QVERIFY(doc->AddOutlineItem(&position, "Top", nullptr, nullptr));
        const QString file = m_dir.filePath(QStringLiteral("note.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("attached");
        out.close();
        PDFCORE_OBJECT_ID attachment{};
        QVERIFY(doc->AddAttachment(file.toUtf8().constData(), "", "a note", &attachment));

        SignalLog log(core->GetUndoModule());
        core->GetUndoModule()->Undo();
        core->GetUndoModule()->Undo();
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

KVTEST_MAIN(ModuleUndo)
#include "module_undo.moc"
