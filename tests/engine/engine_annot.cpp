// The comment family of the engine through PdfDocument: every supported kind survives a save and
// a reload with the record, texts and points it was given; updates, deletes and undo steps; and
// the records the engine must refuse.

#include "annotfixture.h"
#include "kvtest.h"
#include "pdffixtures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

using namespace AnnotFixture;

namespace {

// Joins the strokes in order, which is how PointsOf reports ink. An empty list adds nothing, and
// the borders between strokes are lost.
std::vector<PDFCORE_POINT> Flatten(const std::vector<std::vector<PDFCORE_POINT>>& lists)
{
    std::vector<PDFCORE_POINT> all;
    for (const auto& l : lists)
        all.insert(all.end(), l.begin(), l.end());
    return all;
}

// The points the engine is expected to report for what the record gave it.
std::vector<PDFCORE_POINT> ExpectedPoints(const Comment& c)
{
    // The record needs at least one list, and for a line or arrow that list must hold a point.
    // Points between the two ends of a line are not expected back.
    const auto& first = c.lists.front();
    switch (c.info.type) {
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW:
        return {first.front(), first.back()};
    case PDFCORE_COMMENT_PENCIL:
        return Flatten(c.lists);
    default:
        return first; // outlines, vertices, corner pairs and anchors come back as given
    }
}

// A typewriter's colour is read from its textStyle instead, and a stamp's is checked in
// standardStampDrawnFromItsPicture, where it is placed with a picture.
bool CarriesColour(int type)
{
    return type != PDFCORE_COMMENT_TYPEWRITER && type != PDFCORE_COMMENT_STAMP;
}

} // namespace

// Qt runs the private slots as tests, after initTestCase, and a slot ending in _data supplies the
// rows for the test of that name. Each test makes or loads its own documents, so the tests share
// just the temporary folder, the attachment file and the started engine.
class EngineAnnotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void writtenFieldsReadBack_data();
    void writtenFieldsReadBack();
    void everyKindOnOnePage();
    void deleteRemovesAfterReload();
    void updateMovesAndKeeps();
    void rereadRecordDoesNotDrift_data();
    void rereadRecordDoesNotDrift();
    void inkSkipsEmptyStrokes();
    void pictureStamp();
    void standardStampDrawnFromItsPicture();
    void inlineCommentsAreCommentsOfTheirOwn();
    void typewriterBoxFitsItsText();
    void undoAndRedo();
    void refusedRecords_data();
    void refusedRecords();
    void queriesOnUnknownComments();
    void documentFileNameIsOnlyAName();

private:
    // Removed with everything in it when the test object goes, so the saved files need no cleanup.
    QTemporaryDir m_dir;
    // Full path of the small text file that attachment comments embed; its bare name, notes.txt,
    // is what two of the tests expect back.
    QString m_attachment;
};

// Must succeed before anything else: when a check fails here, Qt skips the test functions. The
// engine is started once, before the first document is made.
void EngineAnnotTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    m_attachment = m_dir.filePath("notes.txt");
    QFile file(m_attachment);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("embedded text\n");
}

void EngineAnnotTest::roundTrip_data()
{
    QTest::addColumn<int>("type");
    for (int type : SupportedTypes())
        QTest::addRow("type %d", type) << type;
}

// Follows one comment through three states: the record handed in, the record read from the open
// document and the record read from the saved file. The first two are compared field by field, the
// last two through DiffRecords and DiffPoints, so a failure tells whether adding or saving lost
// something.
void EngineAnnotTest::roundTrip()
{
    QFETCH(int, type);
    auto doc = NewDocument();
    QVERIFY(doc);
    auto comment = MakeComment(type, Cell(5), m_attachment);
    QVERIFY(doc->AddComment(0, &comment->info));
    // The later calls find the comment by this id, so AddComment has to fill it in.
    QVERIFY2(comment->info.id.num > 0, "the new id is written back into the record");
    QVERIFY(doc->IsDocDirty());

    PDFCORE_COMMENT_INFO added{};
    QVERIFY(doc->GetCommentInfo(0, comment->info.id, &added));
    QCOMPARE(added.type, type);
    QCOMPARE(added.id.num, comment->info.id.num);
    QVERIFY(added.rect.right > added.rect.left && added.rect.bottom > added.rect.top);
    // The engine sets the date itself; the lower bound shows that it did without tying the test to
    // the clock.
    QVERIFY(added.date.year >= 2024);
    // A record read back carries no texts or points; they come from separate getters. That is why
    // code that updates a comment sets its own buffers and calls Bind.
    QVERIFY(!added.contents && !added.author && !added.pointLists);
    QCOMPARE(added.opacity, comment->info.opacity);
    if (CarriesColour(type)) {
        QCOMPARE(added.color.red, comment->info.color.red);
        QCOMPARE(added.color.green, comment->info.color.green);
        QCOMPARE(added.color.blue, comment->info.color.blue);
    }
    // Two kinds stand for the rest here; writtenFieldsReadBack checks border and fill for each
    // kind that stores them.
    if (type == PDFCORE_COMMENT_RECTANGLE || type == PDFCORE_COMMENT_ARROW) {
        QCOMPARE(added.borderWidth, comment->info.borderWidth);
        QCOMPARE(added.hasFill, comment->info.hasFill);
    }
    if (type == PDFCORE_COMMENT_ARROW)
        QCOMPARE(added.lineEnding, 5);
    if (type == PDFCORE_COMMENT_STAMP)
        QCOMPARE(added.icon, 2);
    const auto points = PointsOf(*doc, 0, added);
    QString diff = DiffPoints(points, ExpectedPoints(*comment));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(doc->GetCommentContents(0, added.id), comment->contents);
    QCOMPARE(doc->GetCommentUserName(0, added.id), comment->author);
    // Markup comments answer their marked corners as quad points too; nothing else has any.
    const bool markup = type == 1 || type == 8 || type == 21 || type == 23 || type == 25;
    QCOMPARE(doc->GetCommentQuadPoints(0, added.id).empty(), !markup);

    // The type is part of the name, so the rows do not overwrite each other's files.
    auto reloaded = SaveAndReload(*doc, m_dir.filePath(QString("round_%1.pdf").arg(type)));
    QVERIFY(reloaded);
    const auto list = reloaded->GetCommentInfoList(0);
    QCOMPARE(int(list.size()), 1);
    QCOMPARE(reloaded->GetCommentCount(0), 1);
    // Compares against the record as read before saving, not the one handed in, so values the
    // engine set itself, such as the rectangle, must survive the file too.
    diff = DiffRecords(added, list[0]);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    diff = DiffPoints(points, PointsOf(*reloaded, 0, list[0]));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(reloaded->GetCommentContents(0, list[0].id), comment->contents);
    QCOMPARE(reloaded->GetCommentUserName(0, list[0].id), comment->author);
    if (type == PDFCORE_COMMENT_FILE_ATTACHMENT) {
        // The record was given a full path, yet just the file name comes back.
        QCOMPARE(QString::fromStdString(reloaded->GetCommentFilePath(0, list[0].id)), QString("notes.txt"));
        QVERIFY(list[0].attachment.num > 0);
    } else {
        QVERIFY(reloaded->GetCommentFilePath(0, list[0].id).empty());
    }
}

// A false column means that the field is not compared for that kind, not that it must be empty.
// Opacity has no column because the test checks it for each row.
void EngineAnnotTest::writtenFieldsReadBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("fill");
    // What each kind stores of the record; the rest of a record is not part of that kind.
    QTest::newRow("area highlight") << int(PDFCORE_COMMENT_AREA_HIGHLIGHT) << true << false << false;
    QTest::newRow("ellipse") << int(PDFCORE_COMMENT_ELLIPSE) << true << true << true;
    QTest::newRow("file attachment") << int(PDFCORE_COMMENT_FILE_ATTACHMENT) << true << false << false;
    // The text colour of a typewriter is part of its textStyle, so the record's own colour is left
    // out while the border width is still stored.
    QTest::newRow("typewriter") << int(PDFCORE_COMMENT_TYPEWRITER) << false << true << false;
    QTest::newRow("highlight") << int(PDFCORE_COMMENT_HIGHLIGHT) << true << false << false;
    QTest::newRow("pencil") << int(PDFCORE_COMMENT_PENCIL) << true << true << false;
    QTest::newRow("line") << int(PDFCORE_COMMENT_LINE) << true << true << true;
    QTest::newRow("arrow") << int(PDFCORE_COMMENT_ARROW) << true << true << true;
    QTest::newRow("polygon") << int(PDFCORE_COMMENT_POLYGON) << true << true << true;
    QTest::newRow("polyline") << int(PDFCORE_COMMENT_POLYLINE) << true << true << true;
    QTest::newRow("rectangle") << int(PDFCORE_COMMENT_RECTANGLE) << true << true << true;
    QTest::newRow("squiggly") << int(PDFCORE_COMMENT_SQUIGGLY) << true << false << false;
    // A stamp without a picture is checked for its opacity and icon alone.
    QTest::newRow("stamp") << int(PDFCORE_COMMENT_STAMP) << false << false << false;
    QTest::newRow("strikeout") << int(PDFCORE_COMMENT_STRIKEOUT) << true << false << false;
    QTest::newRow("sticky note") << int(PDFCORE_COMMENT_STICKY_NOTE) << true << false << false;
    QTest::newRow("underline") << int(PDFCORE_COMMENT_UNDERLINE) << true << false << false;
}

// Each field a kind stores reads back as the caller wrote it, in the document and in its saved
// file: values none of the engine's defaults share, so a field never written cannot pass.
void EngineAnnotTest::writtenFieldsReadBack()
{
    QFETCH(int, type);
    QFETCH(bool, colour);
    QFETCH(bool, border);
    QFETCH(bool, fill);
    auto doc = NewDocument();
    QVERIFY(doc);
    auto comment = MakeComment(type, Cell(3), m_attachment);
    // A reference, so the changes below go into the very record that AddComment receives.
    PDFCORE_COMMENT_INFO& wrote = comment->info;
    wrote.color = {0.2f, 0.4f, 0.6f};
    wrote.borderWidth = 3.5f;
    wrote.hasFill = 1;
    wrote.fillColor = {0.9f, 0.5f, 0.1f};
    wrote.opacity = 0.6f;
    if (type == PDFCORE_COMMENT_LINE)
        wrote.lineEnding = 4;
    if (type == PDFCORE_COMMENT_STAMP)
        wrote.icon = 7;
    QVERIFY(doc->AddComment(0, &wrote));
    auto reloaded = SaveAndReload(*doc, m_dir.filePath(QStringLiteral("fields_%1.pdf").arg(type)));
    QVERIFY(reloaded);

    // The same checks run on the open document and on the reloaded one. A failure in the first
    // pass points at adding, one in the second at saving or loading.
    for (PdfDocument* source : {doc.get(), reloaded.get()}) {
        const std::vector<PDFCORE_COMMENT_INFO> list = source->GetCommentInfoList(0);
        QCOMPARE(int(list.size()), 1);
        const PDFCORE_COMMENT_INFO& read = list.front();
        // The values are floats that pass through the decimal text of a PDF, so an exact match is
        // not asked for.
        const auto near = [](float a, float b) { return std::fabs(a - b) <= 0.01f; };
        QVERIFY2(near(read.opacity, 0.6f), qPrintable(QString::number(read.opacity)));
        if (colour)
            QVERIFY(near(read.color.red, 0.2f) && near(read.color.green, 0.4f) &&
                    near(read.color.blue, 0.6f));
        if (border)
            QVERIFY2(near(read.borderWidth, 3.5f), qPrintable(QString::number(read.borderWidth)));
        if (fill) {
            QCOMPARE(read.hasFill, 1);
            QVERIFY(near(read.fillColor.red, 0.9f) && near(read.fillColor.green, 0.5f) &&
                    near(read.fillColor.blue, 0.1f));
        }
        if (type == PDFCORE_COMMENT_LINE)
            QCOMPARE(read.lineEnding, 4);
        // This test sets no ending for an arrow, yet expects 5, the same value roundTrip reads.
        // For a line it expects the 4 set above.
        if (type == PDFCORE_COMMENT_ARROW)
            QCOMPARE(read.lineEnding, 5);
        if (type == PDFCORE_COMMENT_STAMP)
            QCOMPARE(read.icon, 7);
        if (type == PDFCORE_COMMENT_FILE_ATTACHMENT)
            QCOMPARE(read.icon, 1);
        // The test does not touch textStyle itself, so this checks the style that came with the
        // record from MakeComment.
        if (type == PDFCORE_COMMENT_TYPEWRITER) {
            QCOMPARE(QString::fromLatin1(read.textStyle.fontName), QStringLiteral("Helvetica"));
            QVERIFY(near(read.textStyle.fontSize, 14.f) && near(read.textStyle.red, 0.8f));
        }
    }
}

void EngineAnnotTest::everyKindOnOnePage()
{
    // Page 0 gets a link alone and page 1 the comments and a link, so both an empty and a full
    // comment list are tested against links.
    auto doc = NewDocument(2);
    QVERIFY(doc);
    const auto types = SupportedTypes();
    // The order of adding matters: the lists are compared with types by index further down, so the
    // engine must report comments in the order they were added, also after a reload.
    for (size_t n = 0; n < types.size(); ++n) {
        auto comment = MakeComment(types[n], Cell(int(n)), m_attachment);
        QVERIFY2(doc->AddComment(1, &comment->info), qPrintable(QString("type %1").arg(types[n])));
    }
    // Links share the page's annotations but are no comments.
    PdfActionPtr action(CreateAction(18));
    QVERIFY(SetActionUrl(action.get(), "https://example.org/"));
    PDFCORE_LINK_INFO link{};
    link.rect = {50, 50, 150, 70};
    QVERIFY(doc->AddLink(0, link, action.get()).num > 0);
    QCOMPARE(doc->GetCommentCount(0), 0);
    QVERIFY(doc->GetCommentInfoList(0).empty());
    // The action is still owned by the smart pointer after the first link, so it can serve a
    // second one.
    QVERIFY(doc->AddLink(1, link, action.get()).num > 0);
    auto reloaded = SaveAndReload(*doc, m_dir.filePath("every_kind.pdf"));
    QVERIFY(reloaded);
    const auto before = doc->GetCommentInfoList(1);
    const auto after = reloaded->GetCommentInfoList(1);
    // The link on this page would make the count one too high if it were taken for a comment.
    QCOMPARE(int(after.size()), int(types.size()));
    for (size_t n = 0; n < after.size(); ++n) {
        QCOMPARE(after[n].type, types[n]);
        const QString diff = DiffRecords(before[n], after[n]);
        QVERIFY2(diff.isEmpty(), qPrintable(QString("type %1: %2").arg(types[n]).arg(diff)));
    }
}

void EngineAnnotTest::deleteRemovesAfterReload()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    auto first = MakeComment(PDFCORE_COMMENT_RECTANGLE, Cell(0), m_attachment);
    auto second = MakeComment(PDFCORE_COMMENT_STICKY_NOTE, Cell(1), m_attachment);
    QVERIFY(doc->AddComment(0, &first->info));
    QVERIFY(doc->AddComment(0, &second->info));
    QVERIFY(doc->DeleteComment(0, second->info.id));
    QVERIFY2(!doc->DeleteComment(0, second->info.id), "a deleted comment cannot be deleted again");
    PDFCORE_COMMENT_INFO gone{};
    // The record's id is now stale, and a lookup by it has to fail rather than find the remaining
    // rectangle.
    QVERIFY(!doc->GetCommentInfo(0, second->info.id, &gone));

    auto reloaded = SaveAndReload(*doc, m_dir.filePath("deleted.pdf"));
    QVERIFY(reloaded);
    // The reload shows that the note is gone from the file too, and the rectangle left over shows
    // that the right one of the two went.
    const auto list = reloaded->GetCommentInfoList(0);
    QCOMPARE(int(list.size()), 1);
    QCOMPARE(list[0].type, int(PDFCORE_COMMENT_RECTANGLE));
}

void EngineAnnotTest::updateMovesAndKeeps()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    auto shape = MakeComment(PDFCORE_COMMENT_RECTANGLE, QRectF(100, 100, 50, 40), m_attachment);
    QVERIFY(doc->AddComment(0, &shape->info));

    // The editor's update: the record as read, new points, the contents set again.
    Comment moved;
    QVERIFY(doc->GetCommentInfo(0, shape->info.id, &moved.info));
    // Four corners of a box 60 wide and 30 high; the engine has to derive the rectangle (200, 300)
    // - (260, 330) from them, as checked below.
    moved.lists = {{{200, 300}, {260, 300}, {260, 330}, {200, 330}}};
    moved.contents = "moved";
    moved.info.color = {0.f, 1.f, 0.f};
    // Bind comes after the changes to lists and contents, because the record holds raw pointers
    // into those buffers. The update finds its target through the id read into the record.
    moved.Bind();
    QVERIFY(doc->UpdateComment(0, moved.info));
    PDFCORE_COMMENT_INFO now{};
    QVERIFY(doc->GetCommentInfo(0, shape->info.id, &now));
    QCOMPARE(now.rect.left, 200.f);
    QCOMPARE(now.rect.top, 300.f);
    QCOMPARE(now.rect.right, 260.f);
    QCOMPARE(now.rect.bottom, 330.f);
    QCOMPARE(now.color.green, 1.f);
    QCOMPARE(doc->GetCommentContents(0, now.id), std::string("moved"));
    // The author of the moved record was left empty, and the update keeps the old name instead of
    // clearing it.
    QCOMPARE(doc->GetCommentUserName(0, now.id), shape->author);

    // A record without texts or points changes the properties and keeps the rest.
    PDFCORE_COMMENT_INFO bare = now;
    bare.opacity = 0.25f;
    QVERIFY(doc->UpdateComment(0, bare));
    QVERIFY(doc->GetCommentInfo(0, shape->info.id, &now));
    QCOMPARE(now.opacity, 0.25f);
    QCOMPARE(now.rect.left, 200.f);
    QCOMPARE(doc->GetCommentContents(0, now.id), std::string("moved"));

    // A record cannot turn a rectangle into another kind of annotation.
    bare.type = PDFCORE_COMMENT_STICKY_NOTE;
    QVERIFY(!doc->UpdateComment(0, bare));
}

// Runs over the same rows as roundTrip, one for each supported type.
void EngineAnnotTest::rereadRecordDoesNotDrift_data()
{
    roundTrip_data();
}

// Reading a comment and writing it back unchanged must leave it as it was. Small errors, such as a
// rectangle widened by its border on each update, would add up over the rounds until the
// comparison sees them.
void EngineAnnotTest::rereadRecordDoesNotDrift()
{
    QFETCH(int, type);
    auto doc = NewDocument();
    QVERIFY(doc);
    auto comment = MakeComment(type, Cell(6), m_attachment);
    QVERIFY(doc->AddComment(0, &comment->info));
    // The starting point is what the engine reports after adding, so differences between the
    // caller's record and the stored one do not count as drift.
    PDFCORE_COMMENT_INFO first{};
    QVERIFY(doc->GetCommentInfo(0, comment->info.id, &first));
    const auto points = PointsOf(*doc, 0, first);

    // What the property setters do: read, set the points again as one list (ink: per stroke),
    // update; three times over.
    for (int round = 0; round < 3; ++round) {
        Comment again;
        QVERIFY(doc->GetCommentInfo(0, comment->info.id, &again.info));
        // Ink has to go back stroke by stroke; as one list, separate strokes would be joined into
        // one.
        if (type == PDFCORE_COMMENT_PENCIL)
            again.lists = doc->GetCommentInkList(0, again.info.id);
        else
            again.lists = {doc->GetCommentVerticesPoints(0, again.info.id)};
        // The record as read has no contents, so they are fetched and set again along with the
        // points.
        again.contents = doc->GetCommentContents(0, again.info.id);
        again.Bind();
        QVERIFY(doc->UpdateComment(0, again.info));
    }
    PDFCORE_COMMENT_INFO last{};
    QVERIFY(doc->GetCommentInfo(0, comment->info.id, &last));
    last.date = first.date; // the modification date moves on
    QString diff = DiffRecords(first, last);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    diff = DiffPoints(points, PointsOf(*doc, 0, last));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void EngineAnnotTest::inkSkipsEmptyStrokes()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    Comment ink;
    ink.info.type = PDFCORE_COMMENT_PENCIL;
    ink.info.opacity = 1.f;
    ink.info.borderWidth = 1.f;
    // The empty stroke stands in the middle, so the test sees whether the one after it survives.
    ink.lists = {{{10, 10}, {20, 20}, {30, 10}}, {}, {{40, 40}, {50, 50}}};
    ink.Bind();
    QVERIFY(doc->AddComment(0, &ink.info));
    const auto strokes = doc->GetCommentInkList(0, ink.info.id);
    // Two strokes of 3 and 2 points remain. The last check, x 50, shows that the third list moved
    // up with its points in order.
    QCOMPARE(int(strokes.size()), 2);
    QCOMPARE(int(strokes[0].size()), 3);
    QCOMPARE(int(strokes[1].size()), 2);
    QCOMPARE(strokes[1][1].x, 50.f);
}

void EngineAnnotTest::pictureStamp()
{
    const QString picture = m_dir.filePath("stamp.png");
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    auto doc = NewDocument();
    QVERIFY(doc);
    Comment stamp;
    stamp.info.type = PDFCORE_COMMENT_STAMP;
    // With -1 and a file path the stamp shows that picture instead of a standard one, and -1 is
    // also what reads back.
    stamp.info.icon = -1;
    stamp.info.opacity = 1.f;
    stamp.info.stampWidth = 60;
    stamp.info.stampHeight = 30;
    // One point is enough for a stamp: it is the top-left corner, and stampWidth and stampHeight
    // give the rest, (200 + 60, 300 + 30) = (260, 330).
    stamp.lists = {{{200, 300}}};
    stamp.filePath = picture.toStdString();
    stamp.Bind();
    QVERIFY(doc->AddComment(0, &stamp.info));
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(doc->GetCommentInfo(0, stamp.info.id, &info));
    QCOMPARE(info.icon, -1);
    QCOMPARE(info.rect.left, 200.f);
    QCOMPARE(info.rect.top, 300.f);
    QCOMPARE(info.rect.right, 260.f);
    QCOMPARE(info.rect.bottom, 330.f);
    const QImage page = Render(*doc, 0, 1.f);
    QVERIFY(!page.isNull());
    // At scale 1 a point is a pixel, so (230, 315) is the middle of the stamp and (270, 315) lies
    // 10 pixels past its right edge.
    QCOMPARE(QColor(page.pixel(230, 315)), QColor(Qt::red));
    QCOMPARE(QColor(page.pixel(270, 315)), QColor(Qt::white));

    // Moved as the editor moves it (the record as read, a new anchor): still the picture.
    Comment moved;
    // The picture's path is not set again for the move, so the engine has to keep the picture it
    // already stored. The blue colour set below must not tint it either.
    QVERIFY(doc->GetCommentInfo(0, stamp.info.id, &moved.info));
    moved.lists = {{{300, 400}}};
    moved.contents = "moved";
    moved.info.color = {0.f, 0.f, 1.f};
    moved.Bind();
    QVERIFY(doc->UpdateComment(0, moved.info));
    QVERIFY(doc->GetCommentInfo(0, stamp.info.id, &info));
    QCOMPARE(info.icon, -1);
    QCOMPARE(info.rect.left, 300.f);
    QCOMPARE(info.rect.bottom, 430.f);
    const QImage after = Render(*doc, 0, 1.f);
    // The new middle is red and the old one white, so the stamp was moved and not drawn a second
    // time.
    QCOMPARE(QColor(after.pixel(330, 415)), QColor(Qt::red));
    QCOMPARE(QColor(after.pixel(230, 315)), QColor(Qt::white));
}

// A standard stamp placed with its chooser picture keeps its standard name and takes the picture's
// colour; it is drawn as that picture, upright (the picture's four coloured quarters where they
// are), here, after a move and in the saved file as MuPDF reads it.
void EngineAnnotTest::standardStampDrawnFromItsPicture()
{
    const QString picture = m_dir.filePath("approved.png");
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // save() reads it.
        QPainter painter(&image);
        painter.fillRect(0, 0, 60, 20, Qt::red);
        painter.fillRect(60, 0, 60, 20, Qt::green);
        painter.fillRect(0, 20, 60, 20, Qt::blue);
        painter.fillRect(60, 20, 60, 20, Qt::yellow);
    }
    QVERIFY(image.save(picture));
    auto doc = NewDocument();
    QVERIFY(doc);
    Comment stamp;
    stamp.info.type = PDFCORE_COMMENT_STAMP;
    stamp.info.icon = 2; // Approved
    stamp.info.opacity = 1.f;
    stamp.info.color = {0.13f, 0.53f, 0.23f};
    stamp.info.stampWidth = 120;
    stamp.info.stampHeight = 40;
    stamp.lists = {{{200, 300}}};
    stamp.filePath = picture.toStdString();
    stamp.Bind();
    QVERIFY(doc->AddComment(0, &stamp.info));

    // Samples the middle of each quarter of a 120 x 40 stamp at the given corner. Dividing a
    // channel by 128 leaves 0 or 1, so small colour shifts from scaling do not matter; yellow
    // (255, 255, 0) becomes "1,1,0". scale turns page points into pixels of the render.
    const auto quarters = [](const QImage& page, QPointF at, qreal scale) {
        QStringList seen;
        for (const QPointF& offset : {QPointF(30, 10), QPointF(90, 10), QPointF(30, 30), QPointF(90, 30)}) {
            const QColor c(page.pixel(((at + offset) * scale).toPoint()));
            seen << QStringLiteral("%1,%2,%3").arg(c.red() / 128).arg(c.green() / 128).arg(c.blue() / 128);
        }
        return seen;
    };
    // Red, green, blue, yellow in reading order. A flipped or mirrored picture changes the order,
    // and bare paper gives "1,1,1", so neither can pass.
    const QStringList upright{"1,0,0", "0,1,0", "0,0,1", "1,1,0"};
    QCOMPARE(quarters(Render(*doc, 0, 1.f), QPointF(200, 300), 1), upright);

    Comment moved;
    QVERIFY(doc->GetCommentInfo(0, stamp.info.id, &moved.info));
    moved.lists = {{{300, 500}}};
    moved.Bind();
    QVERIFY(doc->UpdateComment(0, moved.info));
    QCOMPARE(quarters(Render(*doc, 0, 1.f), QPointF(300, 500), 1), upright);

    const QString saved = m_dir.filePath("approved.pdf");
    auto reopened = SaveAndReload(*doc, saved);
    QVERIFY(reopened);
    PDFCORE_COMMENT_INFO info{};
    // The id from before saving is used in the reopened document, so it has to stay the same
    // across a save.
    QVERIFY(reopened->GetCommentInfo(0, stamp.info.id, &info));
    QCOMPARE(info.icon, 2);
    QVERIFY(std::abs(info.color.red - 0.13f) < 0.01f && std::abs(info.color.green - 0.53f) < 0.01f &&
            std::abs(info.color.blue - 0.23f) < 0.01f);
    // A second renderer reads the saved file, so the stamp's appearance must be stored in the PDF
    // and not just be known to the engine. The test needs mutool to be installed.
    QProcess mutool;
    const QString drawn = m_dir.filePath("approved.png.pdf.png");
    mutool.start(QStringLiteral("mutool"),
                 {QStringLiteral("draw"), QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-o"),
                  drawn, saved, QStringLiteral("1")});
    QVERIFY(mutool.waitForFinished(60000) && mutool.exitCode() == 0);
    // 144 dpi is twice the 72 points per inch of a page, hence scale 2: the first sample, (330,
    // 510) in points, is read at pixel (660, 1020).
    QCOMPARE(quarters(QImage(drawn), QPointF(300, 500), 2), upright);
}

// Comments a file keeps inline in /Annots each have an id of their own from the open on: their
// texts are found by it, a comment added beside them leaves them as they were (a highlight stays
// a yellow highlight), one of them is changed alone, and the saved file keeps all three.
void EngineAnnotTest::inlineCommentsAreCommentsOfTheirOwn()
{
    PdfFixtures::Spec spec;
    spec.inlineComments = true;
    const QString path = m_dir.filePath("inline.pdf");
    QVERIFY(PdfFixtures::WriteDocument(path, spec));
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    const std::vector<PDFCORE_COMMENT_INFO> before = doc.GetCommentInfoList(0);
    QCOMPARE(int(before.size()), 2);
    QCOMPARE(before[0].type, int(PDFCORE_COMMENT_HIGHLIGHT));
    QCOMPARE(before[1].type, int(PDFCORE_COMMENT_STICKY_NOTE));
    // An annotation written inline in the array has no object number of its own in the file, so
    // the engine must assign one on opening. If both got the same id, the lookups by id below
    // would mix them up.
    QVERIFY(before[0].id.num > 0 && before[1].id.num > 0 && before[0].id.num != before[1].id.num);
    QCOMPARE(QString::fromStdString(doc.GetCommentUserName(0, before[0].id)), QStringLiteral("Alice"));
    QCOMPARE(QString::fromStdString(doc.GetCommentContents(0, before[1].id)), QStringLiteral("Read me"));
    const QPoint highlighted(160, 93);
    // White paper has a high blue value and fails the last condition, so a highlight that is no
    // longer drawn is noticed.
    const auto yellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 100; };
    QVERIFY(yellow(QColor(Render(doc, 0, 1.f).pixel(highlighted))));

    auto added = MakeComment(PDFCORE_COMMENT_RECTANGLE, QRectF(100, 300, 200, 100), QString());
    QVERIFY(doc.AddComment(0, &added->info));
    const std::vector<PDFCORE_COMMENT_INFO> after = doc.GetCommentInfoList(0);
    QCOMPARE(int(after.size()), 3);
    // The new rectangle comes after the two old comments, whose order and ids stay as they were.
    QCOMPARE(after[0].type, int(PDFCORE_COMMENT_HIGHLIGHT));
    QCOMPARE(after[0].id.num, before[0].id.num);
    QCOMPARE(int(doc.GetCommentQuadPoints(0, after[0].id).size()), 2); // one marked rectangle, two corners
    QVERIFY(yellow(QColor(Render(doc, 0, 1.f).pixel(highlighted))));

    Comment note;
    // Starts from the record read before the rectangle was added, so that older record must still
    // lead to the right comment.
    note.info = before[1];
    note.contents = "Read me again";
    note.Bind();
    QVERIFY(doc.UpdateComment(0, note.info));
    QCOMPARE(QString::fromStdString(doc.GetCommentContents(0, before[1].id)),
             QStringLiteral("Read me again"));
    // The neighbour keeps its own text, which shows that the update did not reach both inline
    // comments.
    QCOMPARE(QString::fromStdString(doc.GetCommentContents(0, before[0].id)),
             QStringLiteral("Old highlight"));

    auto reopened = SaveAndReload(doc, m_dir.filePath("inline-saved.pdf"));
    QVERIFY(reopened);
    QCOMPARE(reopened->GetCommentCount(0), 3);
    QCOMPARE(QString::fromStdString(reopened->GetCommentContents(0, before[1].id)),
             QStringLiteral("Read me again"));
    QVERIFY(yellow(QColor(Render(*reopened, 0, 1.f).pixel(highlighted))));
}

void EngineAnnotTest::typewriterBoxFitsItsText()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    // Answers with the box the engine gave the comment, or an all-zero one when it was refused,
    // which then fails the position checks below. The cell of 10 x 10 points is too small for the
    // text, so the size has to come from the text.
    auto add = [&](const std::string& text) {
        auto box = MakeComment(PDFCORE_COMMENT_TYPEWRITER, QRectF(100, 100, 10, 10), m_attachment);
        box->contents = text;
        box->Bind();
        PDFCORE_COMMENT_INFO info{};
        if (doc->AddComment(0, &box->info))
            doc->GetCommentInfo(0, box->info.id, &info);
        return info.rect;
    };
    const PDFCORE_RECT one = add("Short");
    const PDFCORE_RECT two = add("Short\nA much longer second line");
    QCOMPARE(one.left, 100.f);
    QCOMPARE(one.top, 100.f);
    // 14 pt times 1.2 is 16.8 points per line. One line must be at least 16.8 and under 33.6 high,
    // two lines at least 33.6 and under 50.4, which leaves room for some padding.
    const float lineHeight = 14.f * 1.2f;
    QVERIFY(one.bottom - one.top >= lineHeight && one.bottom - one.top < 2 * lineHeight);
    QVERIFY(two.bottom - two.top >= 2 * lineHeight && two.bottom - two.top < 3 * lineHeight);
    // The second line has 25 characters against 5, so the width must follow the longest line and
    // not the first.
    QVERIFY(two.right - two.left > 2 * (one.right - one.left));
    QCOMPARE(doc->GetCommentContents(0, doc->GetCommentInfoList(0)[1].id),
             std::string("Short\nA much longer second line"));
}

void EngineAnnotTest::undoAndRedo()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    // Drops the steps that making the document may have left, so that the two undos below cover
    // exactly the add and the update.
    doc->ClearUndo();
    auto comment = MakeComment(PDFCORE_COMMENT_ELLIPSE, Cell(2), m_attachment);
    QVERIFY(doc->AddComment(0, &comment->info));
    PDFCORE_COMMENT_INFO changed{};
    QVERIFY(doc->GetCommentInfo(0, comment->info.id, &changed));
    changed.opacity = 0.3f;
    QVERIFY(doc->UpdateComment(0, changed));
    QVERIFY(doc->CanUndo());

    // Each change is one step that names the comment and its page.
    PDFCORE_OBJECT_ID pageId{};
    QVERIFY(doc->GetPageId(0, &pageId));
    // Undo hands back a description of the step it took back, which tells the caller which comment
    // on which page to refresh.
    PdfUndoInfoPtr step = doc->Undo();
    QVERIFY(step);
    PDFCORE_UNDO_OP_TYPE op{};
    int target = -1;
    QVERIFY(GetUndoOpType(step.get(), &op));
    QVERIFY(GetUndoOpTarget(step.get(), &target));
    QCOMPARE(int(op), int(PDFCORE_UNDO_OP_CHANGED));
    QCOMPARE(target, int(PDFCORE_UNDO_TARGET_COMMENT));
    auto objects = GetUndoObjectInfoList(step.get());
    QCOMPARE(int(objects.size()), 1);
    QCOMPARE(objects[0].objectId.num, comment->info.id.num);
    QCOMPARE(objects[0].pageId.num, pageId.num);
    PDFCORE_COMMENT_INFO restored{};
    QVERIFY(doc->GetCommentInfo(0, comment->info.id, &restored));
    // 0.5 is the opacity the comment had before the update set it to 0.3.
    QCOMPARE(restored.opacity, 0.5f);

    step = doc->Undo();
    QVERIFY(step);
    QVERIFY(GetUndoOpType(step.get(), &op));
    // The type names the change that was undone, not its effect: undoing an add reports ADDED
    // although the comment disappears.
    QCOMPARE(int(op), int(PDFCORE_UNDO_OP_ADDED));
    objects = GetUndoObjectInfoList(step.get());
    QCOMPARE(int(objects.size()), 1);
    QCOMPARE(objects[0].objectId.num, comment->info.id.num);
    QCOMPARE(doc->GetCommentCount(0), 0);
    // Nothing is left after two undos, so the add and the update made one step each.
    QVERIFY(!doc->CanUndo());

    // Brings back the add alone; the opacity update stays undone when the comment is deleted next.
    QVERIFY(doc->Redo());
    QCOMPARE(doc->GetCommentCount(0), 1);
    QVERIFY(doc->DeleteComment(0, comment->info.id));
    QCOMPARE(doc->GetCommentCount(0), 0);
    step = doc->Undo();
    QVERIFY(step);
    QVERIFY(GetUndoOpType(step.get(), &op));
    QCOMPARE(int(op), int(PDFCORE_UNDO_OP_DELETED));
    QCOMPARE(doc->GetCommentCount(0), 1);
    PDFCORE_COMMENT_INFO back{};
    // The comment returns under its old id with its contents, so ids held by a caller stay usable
    // after undoing a delete.
    QVERIFY(doc->GetCommentInfo(0, comment->info.id, &back));
    QCOMPARE(doc->GetCommentContents(0, back.id), comment->contents);
}

// The change column names the damage the test does to a good record; an empty one leaves the
// record alone, so that the type by itself is the reason to refuse.
void EngineAnnotTest::refusedRecords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("change");
    QTest::newRow("unknown kind") << 2 << "";
    QTest::newRow("line of one point") << int(PDFCORE_COMMENT_LINE) << "one point";
    QTest::newRow("shape without points or rectangle") << int(PDFCORE_COMMENT_RECTANGLE) << "no points";
    QTest::newRow("ink without points") << int(PDFCORE_COMMENT_PENCIL) << "no points";
    QTest::newRow("point not finite") << int(PDFCORE_COMMENT_POLYGON) << "nan";
    QTest::newRow("list without its points") << int(PDFCORE_COMMENT_POLYLINE) << "null list";
    QTest::newRow("attachment of a missing file") << int(PDFCORE_COMMENT_FILE_ATTACHMENT) << "missing file";
    QTest::newRow("attachment without a file") << int(PDFCORE_COMMENT_FILE_ATTACHMENT) << "no file";
}

void EngineAnnotTest::refusedRecords()
{
    QFETCH(int, type);
    QFETCH(QString, change);
    auto doc = NewDocument();
    QVERIFY(doc);
    // The unknown type 2 borrows the record of a rectangle, so everything except its type is
    // valid.
    auto comment = MakeComment(type == 2 ? int(PDFCORE_COMMENT_RECTANGLE) : type, Cell(0), m_attachment);
    comment->info.type = type;
    if (change == "one point")
        comment->lists = {{{10, 10}}};
    else if (change == "no points")
        comment->lists.clear();
    else if (change == "nan")
        comment->lists[0][1].x = std::nanf("");
    else if (change == "missing file")
        comment->filePath = m_dir.filePath("no such file.txt").toStdString();
    else if (change == "no file")
        comment->filePath.clear();
    // Puts the damaged buffers into the record; without it, the pointers would still lead to the
    // old ones.
    comment->Bind();
    doc->ClearUndo();
    const bool wasDirty = doc->IsDocDirty();
    // Done after Bind, which would set the pointer again. The list keeps its count of points while
    // the pointer to them is null. The const_cast is needed because the record shows its lists as
    // const.
    if (change == "null list")
        const_cast<PDFCORE_POINT_LIST*>(comment->info.pointLists)[0].points = nullptr;

    QVERIFY(!doc->AddComment(0, &comment->info));
    // A refusal must leave no trace: no id in the record, no comment on the page, the same dirty
    // state as before and no undo step.
    QCOMPARE(comment->info.id.num, 0);
    QCOMPARE(doc->GetCommentCount(0), 0);
    QCOMPARE(doc->IsDocDirty(), wasDirty);
    QVERIFY2(!doc->CanUndo(), "a refused record leaves no undo step");
}

void EngineAnnotTest::queriesOnUnknownComments()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    // An object number far above what a blank one-page document is expected to use.
    const PDFCORE_OBJECT_ID unknown{9999, 0};
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(!doc->GetCommentInfo(0, unknown, &info));
    QVERIFY(doc->GetCommentContents(0, unknown).empty());
    QVERIFY(doc->GetCommentUserName(0, unknown).empty());
    QVERIFY(doc->GetCommentVerticesPoints(0, unknown).empty());
    QVERIFY(doc->GetCommentInkList(0, unknown).empty());
    QVERIFY(!doc->DeleteComment(0, unknown));
    // A page the document does not have.
    QCOMPARE(doc->GetCommentCount(5), 0);
    QCOMPARE(doc->GetCommentCount(-1), 0);
    auto comment = MakeComment(PDFCORE_COMMENT_RECTANGLE, Cell(0), m_attachment);
    // The document has one page, so index 3 does not exist. The same record is added to page 0
    // further down and must still be accepted there.
    QVERIFY(!doc->AddComment(3, &comment->info));
    // The page's own id is no comment.
    PDFCORE_OBJECT_ID pageId{};
    QVERIFY(doc->GetPageId(0, &pageId));
    // This id belongs to a real object of another sort, so the engine has to check what it finds
    // and not just that something is there.
    QVERIFY(!doc->GetCommentInfo(0, pageId, &info));
    // A rectangle holds no text, so it takes no caret.
    QVERIFY(doc->AddComment(0, &comment->info));
    QVERIFY(!doc->SetCommentFocus(0, comment->info.id, PDFCORE_POINT{120, 120}));
    QVERIFY(!doc->SetCommentBold(0, comment->info.id, true));
}

void EngineAnnotTest::documentFileNameIsOnlyAName()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    auto comment = MakeComment(PDFCORE_COMMENT_FILE_ATTACHMENT, Cell(0), m_attachment);
    QVERIFY(doc->AddComment(0, &comment->info));
    const QString path = m_dir.filePath("named.pdf");
    QCOMPARE(doc->Save(path.toUtf8().constData()), 0);

    // A document may name its file with folders; the name handed out never leads elsewhere.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Makes sure that the name stands in the file as plain text, so that the replacement below has
    // something to change.
    QVERIFY(bytes.contains("(notes.txt)"));
    // Both strings are 11 bytes long, so the offsets in the file's cross-reference table stay
    // right and the file still opens normally.
    bytes.replace("(notes.txt)", "(../../x.t)");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    PdfDocument crafted(true);
    QCOMPARE(crafted.LoadFile(path.toUtf8().constData(), ""), 0);
    const auto list = crafted.GetCommentInfoList(0);
    QCOMPARE(int(list.size()), 1);
    // Of "../../x.t" just the last part may come back, so a caller that joins it to a folder stays
    // inside that folder.
    QCOMPARE(QString::fromStdString(crafted.GetCommentFilePath(0, list[0].id)), QString("x.t"));
}

KVTEST_MAIN(EngineAnnotTest)
#include "engine_annot.moc"
