// Typing into a typewriter comment through the comment module's editing slots, against the engine:
// characters beyond the basic plane, line breaks, deleting, caret moves, selecting, the clipboard,
// ending the editing, one undo step per visit, and the text toolbar's style setters.
#include "commandview.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicstexteditem.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "textpropertypanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A typewriter comment with its top-left at the point of page 1, as the engine makes it.
PDFCORE_OBJECT_ID AddTypewriter(PdfDocument& document, PDFCORE_POINT at)
{
    // Everything not set below stays zero or null. Opacity and character scale are therefore set
    // to 1 explicitly, as they would otherwise be 0.
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_TYPEWRITER;
    info.opacity = 1;
    // A list of one point. The list and the author text are locals of this function and info only
    // points to them, so info must not be used for them after the return.
    PDFCORE_POINT_LIST list{&at, 1, 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    // qstrncpy ends the name with a NUL even if it has to cut it, unlike the standard strncpy.
    qstrncpy(info.textStyle.fontName, "Helvetica", sizeof info.textStyle.fontName);
    info.textStyle.fontSize = 14;
    info.textStyle.charScale = 1;
    char author[] = "Tester";
    info.author = author;
    // Failure gives a zeroed id, which Start recognises by num being below 1.
    if (!document.AddComment(0, &info))
        return PDFCORE_OBJECT_ID{};
    // AddComment has written the new comment's id into info; nothing above sets it.
    return info.id;
}

// Reads the text from the engine, not from the item on screen. The document counts pages from 0,
// so this is the page that the comment module calls 1.
QString Text(PdfDocument& document, PDFCORE_OBJECT_ID id)
{
    return QString::fromStdString(document.GetCommentContents(0, id));
}

// The query takes no comment id: it answers for the comment that holds the caret, so one must be
// under editing.
TextStyleRecord CaretStyle(PdfDocument& document)
{
    // Zeroed first because styleSetters compares two of these styles byte by byte, and leftover
    // stack bytes could pass for a change.
    TextCaretRecord caret{};
    document.GetCommentCursor(0, &caret);
    return caret.style;
}

} // namespace

// Drives the editing slots and compares what the engine then holds. Tests that need a comment
// ready for typing call Start, which gives each its own file, view and selected comment, so
// neither text nor undo history carries over from one to the next. Tests of saving open the
// written file in a second PdfDocument. The module and the view take page 1 where the document
// takes page 0.
class CommentTypewriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The blank file written once by initTestCase. Start works on copies of it, so a test that
    // saves leaves it as it was.
    QString m_path;

    // A view on a fresh copy of the blank fixture with one typewriter comment, selected.
    struct Editing
    {
        CommandView view;
        // Zero until Start has added the comment.
        PDFCORE_OBJECT_ID id{};
    };

    // Copies the blank file, opens it, adds a comment, selects it and types the text. It returns
    // true only if the engine then holds exactly that text, so callers wrap it in QVERIFY. Without
    // a text it checks that the new comment is empty.
    bool Start(Editing& editing, const QString& text = QString())
    {
        // A new name for each call, because QFile::copy refuses to overwrite an existing file.
        const QString copy = m_dir.filePath(QStringLiteral("edit%1.pdf").arg(++m_copies));
        if (!QFile::copy(m_path, copy) || !editing.view.Open(copy))
            return false;
        editing.id = AddTypewriter(editing.view.Document(), PDFCORE_POINT{100, 100});
        // Selecting puts the comment under editing, and the typing below depends on it.
        // SelectComment returns the type of what it selected, so a different result means the
        // comment was not picked up.
        if (editing.id.num < 1 ||
            editing.view.Comments().SelectComment(1, editing.id, false) != PDFCORE_COMMENT_TYPEWRITER)
            return false;
        // The text goes in through the typing slot, not with the comment's creation, so the caret
        // ends up behind its last character.
        if (!text.isEmpty())
            editing.view.Comments().SlotTypewriterCommentAddText(text);
        return Text(editing.view.Document(), editing.id) == text;
    }

    // Belongs to the test object, not to one test, so the numbers run on through all tests and
    // data rows.
    int m_copies = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("blank.pdf"));
        PdfFixtures::Spec spec;
        // One page with no lines of text, so whatever text is found on the page later comes from
        // the comments.
        spec.pageLines = {QStringList()};
        QVERIFY(PdfFixtures::WriteDocument(m_path, spec));
    }

    // Runs before each test and each data row, so text copied by an earlier one cannot satisfy a
    // clipboard check.
    void init() { QGuiApplication::clipboard()->clear(); }

    // Letters typed one by one, an emoji among them, read back after saving and reopening, and as
    // the text of the page's drawing.
    void typedTextSurvivesSaving()
    {
        // Declared outside the block so the path outlives the view, which is gone by the time the
        // file is opened again.
        QString saved;
        {
            Editing editing;
            QVERIFY(Start(editing));
            CommentModule& comments = editing.view.Comments();
            QSignalSpy changed(&comments, &CommentModule::SignalCommentChanged);
            // The four characters take 1, 2, 3 and 4 bytes in UTF-8. The last is two UTF-16 units
            // and is handed over in one string.
            for (const QString& typed : {QStringLiteral("H"), QStringLiteral("\u00E9"),
                                         QStringLiteral("\u20AC"), QString::fromUcs4(U"\U0001F600")})
                comments.SlotTypewriterCommentAddText(typed);
            QCOMPARE(Text(editing.view.Document(), editing.id),
                     QString::fromUcs4(U"H\u00E9\u20AC\U0001F600"));
            // At least one report is required; how many the four insertions cause is left open.
            QVERIFY(changed.count() >= 1);
            // Both Save and LoadFile return 0 for success.
            QCOMPARE(editing.view.Core().Save(), 0);
            saved = editing.view.Core().GetFilePath();
        }
        PdfDocument reopened(true);
        QCOMPARE(reopened.LoadFile(saved.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_COMMENT_INFO> infos = reopened.GetCommentInfoList(0);
        QCOMPARE(int(infos.size()), 1);
        // The id is taken from the reopened document's own list, so the check does not rely on ids
        // staying the same across saving.
        QCOMPARE(Text(reopened, infos.front().id), QString::fromUcs4(U"H\u00E9\u20AC\U0001F600"));

        // MuPDF's command-line tool reads the page on its own, as a check independent of the
        // engine. It must be on the PATH; the text format written to "-" arrives on standard
        // output.
        QProcess mutool;
        mutool.start(QStringLiteral("mutool"),
                     {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"),
                      QStringLiteral("-o"), QStringLiteral("-"), saved});
        // Also false if the program could not be started, so a machine without mutool fails here.
        QVERIFY(mutool.waitForFinished(60000));
        QCOMPARE(mutool.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(mutool.readAllStandardOutput())
                     .contains(QString::fromUcs4(U"H\u00E9\u20AC\U0001F600")),
                 "the page's text shows the typed characters");
    }

    // The keys of the text-edit item as the module turns them into engine calls. The text starts as
    // "ab", a line break and "cd", the caret at its end.
    void keys_data()
    {
        // Each step is a key name, "double" for a double click, or "text:" or "paste:" followed by
        // the characters. keys() carries them out in order.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Enter") << QStringList{"return"} << "ab\ncd\n";
        QTest::newRow("Backspace") << QStringList{"backspace"} << "ab\nc";
        // Nothing follows the caret, so the text stays as it is.
        QTest::newRow("Delete at the end") << QStringList{"delete"} << "ab\ncd";
        // Left puts the caret between "c" and "d", so Delete takes the "d".
        QTest::newRow("Left, Delete") << QStringList{"left", "delete"} << "ab\nc";
        QTest::newRow("Left, type") << QStringList{"left", "text:X"} << "ab\ncXd";
        // Up goes from the end of "cd" to the end of "ab", so the X lands before the line break.
        QTest::newRow("Up, type") << QStringList{"up", "text:X"} << "abX\ncd";
        QTest::newRow("Up, Down, type") << QStringList{"up", "down", "text:X"} << "ab\ncdX";
        QTest::newRow("Right at the end, type") << QStringList{"right", "text:X"} << "ab\ncdX";
        // A double click selects the whole text across both lines, not a word, so one typed
        // character replaces everything.
        QTest::newRow("double click, type") << QStringList{"double", "text:X"} << "X";
        QTest::newRow("double click, Backspace") << QStringList{"double", "backspace"} << "";
        QTest::newRow("double click, Delete") << QStringList{"double", "delete"} << "";
        // CR LF and a lone CR each become one line feed: "1\r\n2\r3" is stored as "1\n2\n3" behind
        // "cd".
        QTest::newRow("paste with CR LF") << QStringList{"paste:1\r\n2\r3"} << "ab\ncd1\n2\n3";
    }

    void keys()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        Editing editing;
        QVERIFY(Start(editing, QStringLiteral("ab\ncd")));
        CommentModule& comments = editing.view.Comments();
        // Selecting the comment in Start has made the module show a text-edit item; the cast gives
        // null if it is an item of another kind.
        auto* item = qobject_cast<Graphics::GraphicsTextEditItem*>(comments.GetItem());
        QVERIFY(item);
        // Key events go to this widget, so it has to be visible before the steps begin.
        QWidget* overlay = comments.GetOverlay();
        QVERIFY(overlay && overlay->isVisible());
        const QMap<QString, Qt::Key> keys{{"return", Qt::Key_Return}, {"backspace", Qt::Key_Backspace},
                                          {"delete", Qt::Key_Delete}, {"left", Qt::Key_Left},
                                          {"right", Qt::Key_Right},   {"up", Qt::Key_Up},
                                          {"down", Qt::Key_Down}};
        for (const QString& step : steps) {
            if (keys.contains(step)) {
                QTest::keyClick(overlay, keys.value(step));
            } else if (step == QLatin1String("double")) {
                // Emits the item's signal directly instead of imitating two mouse clicks, so
                // timing and mouse position play no part.
                emit item->cursorInnerDoubleClick(item->rect().center());
                // Checked at once because the next step uses the selection up.
                QVERIFY(item->hasCursorSelection());
            } else if (step.startsWith(QLatin1String("text:"))) {
                // mid(5) skips "text:"; the branch below skips the six characters of "paste:".
                QTest::keyClicks(overlay, step.mid(5));
            } else if (step.startsWith(QLatin1String("paste:"))) {
                QGuiApplication::clipboard()->setText(step.mid(6));
                QTest::keySequence(overlay, QKeySequence::Paste);
            }
        }
        QCOMPARE(Text(editing.view.Document(), editing.id), expected);
        // The item shows the engine's caret where the engine has it.
        TextCaretRecord caret{};
        QVERIFY(editing.view.Document().GetCommentCursor(0, &caret));
        DisplayModule* display = editing.view.Core().GetDisplayModule();
        // The engine gives the caret in page coordinates and the item draws in scene coordinates,
        // so the point is converted before the two are compared.
        const QPointF top = display->PagePointToScene(1, QPointF(caret.caretStart.x, caret.caretStart.y));
        QVERIFY2(QLineF(item->cursorLine().p1(), top).length() < 0.01, "caret drawn where the engine has it");
        // Holds for the double-click rows too: the typing or deleting that follows must leave no
        // selection behind.
        QVERIFY(!item->hasCursorSelection());
    }

    // Copy takes the selected lines with a line feed between them; cut takes them out as well.
    void copyAndCut()
    {
        Editing editing;
        QVERIFY(Start(editing, QStringLiteral("ab\ncd")));
        CommentModule& comments = editing.view.Comments();
        // Shortcuts are sent both through SendTypewriterShortcut and directly through the slot, so
        // this test covers both ways in.
        comments.SendTypewriterShortcut(QStringLiteral("select_all"));
        comments.SendTypewriterShortcut(QStringLiteral("copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
        QCOMPARE(Text(editing.view.Document(), editing.id), QStringLiteral("ab\ncd"));
        // Emptied so that the cut has to fill the clipboard itself; otherwise the copied text
        // would still be there and match.
        QGuiApplication::clipboard()->clear();
        // There is no second select_all: the copy must have left the selection in place for this
        // to remove the text.
        comments.SlotTypewriterCommentPressShortcut(QStringLiteral("cut"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
        QCOMPARE(Text(editing.view.Document(), editing.id), QString());
        // Nothing selected: nothing copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        comments.SlotTypewriterCommentPressShortcut(QStringLiteral("copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // Escape ends the editing: typed text stays and is reported changed; a comment left empty is
    // deleted and only its deletion is reported.
    void escapeEndsEditing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("typed") << "words";
        QTest::newRow("left empty") << "";
    }

    void escapeEndsEditing()
    {
        QFETCH(QString, text);
        Editing editing;
        QVERIFY(Start(editing, text));
        CommentModule& comments = editing.view.Comments();
        // The spies start after Start has typed, so they count only what Escape reports.
        QSignalSpy changed(&comments, &CommentModule::SignalCommentChanged);
        QSignalSpy deleted(&comments, &CommentModule::SignalCommentDeleted);
        comments.SlotTypewriterCommentPressShortcut(QStringLiteral("escape"));
        QVERIFY(!comments.HasSelectedComment());
        const std::vector<PDFCORE_COMMENT_INFO> left = editing.view.CommentsOf(1);
        if (text.isEmpty()) {
            QVERIFY(left.empty());
            QCOMPARE(deleted.count(), 1);
            // The signal's second argument is the comment's id; it must name the comment that was
            // deleted.
            QCOMPARE(deleted.first().at(1).value<PDFCORE_OBJECT_ID>().num, editing.id.num);
            QCOMPARE(changed.count(), 0);
        } else {
            QCOMPARE(int(left.size()), 1);
            QCOMPARE(deleted.count(), 0);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(Text(editing.view.Document(), editing.id), text);
        }
    }

    // Everything typed while the comment stays selected is one undo step.
    void oneVisitIsOneUndoStep()
    {
        Editing editing;
        QVERIFY(Start(editing));
        CommentModule& comments = editing.view.Comments();
        PdfDocument& document = editing.view.Document();
        comments.SlotTypewriterCommentAddText(QStringLiteral("a"));
        comments.SlotTypewriterCommentAddText(QStringLiteral("bc"));
        comments.SlotTypewriterCommentAddReturnChar();
        comments.SlotTypewriterCommentAddText(QStringLiteral("d"));
        // Takes out the character before the caret, the "d", so the "e" typed next stands alone on
        // the second line.
        comments.SlotTypewriterCommentDeleteText(false, true);
        comments.SlotTypewriterCommentAddText(QStringLiteral("e"));
        QCOMPARE(Text(document, editing.id), QStringLiteral("abc\ne"));
        // Selecting a zero id clears the selection. That ends the visit, so the undo below applies
        // to the finished step.
        comments.SelectComment(0, PDFCORE_OBJECT_ID{}, false);
        QVERIFY(document.Undo());
        QCOMPARE(Text(document, editing.id), QString());
        // Undo takes back the typing but not the comment, which Start added before the visit
        // began.
        QCOMPARE(int(editing.view.CommentsOf(1).size()), 1);
        QVERIFY(document.Redo());
        QCOMPARE(Text(document, editing.id), QStringLiteral("abc\ne"));
    }

    // The text toolbar's setters restyle the comment being edited and report the change; the styles
    // a typewriter comment does not have change nothing.
    void addedCommentTakesTheTyping();
    void toolbarTogglesReachTheSavedComments_data();
    void toolbarTogglesReachTheSavedComments();
    void wholeStyleThroughTheRecord();
    void finishedSelectionShowsTheToolbar();
    void pressAndMoveInSceneCoordinates();

    void styleSetters_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<bool>("changes");
        QTest::newRow("font name") << "font name" << true;
        QTest::newRow("font size") << "font size" << true;
        QTest::newRow("colour") << "colour" << true;
        QTest::newRow("bold") << "bold" << true;
        QTest::newRow("italic") << "italic" << true;
        QTest::newRow("underline") << "underline" << true;
        QTest::newRow("strikethrough") << "strikethrough" << true;
        QTest::newRow("alignment") << "alignment" << true;
        QTest::newRow("superscript") << "superscript" << false;
        QTest::newRow("character spacing") << "char spacing" << false;
    }

    void styleSetters()
    {
        QFETCH(QString, setter);
        QFETCH(bool, changes);
        Editing editing;
        QVERIFY(Start(editing, QStringLiteral("ab\ncd")));
        CommentModule& comments = editing.view.Comments();
        PdfDocument& document = editing.view.Document();
        // Part of the text selected: a typewriter comment has one style, so all of it changes.
        comments.SlotTypewriterCommentPressDirection(Qt::Key_Left);
        // Left has moved the caret between "c" and "d". The style is read here, after the move, so
        // that only the setter can account for a difference.
        const TextStyleRecord before = CaretStyle(document);
        QSignalSpy changed(&comments, &CommentModule::SignalCommentChanged);
        // Each value differs from what AddTypewriter gave the comment (Helvetica, 14 points,
        // black, all flags off), since setting an equal value could not show up as a change.
        if (setter == QLatin1String("font name"))
            comments.SetTypewriterFontName(QStringLiteral("Courier"));
        else if (setter == QLatin1String("font size"))
            comments.SetTypewriterFontSize(20);
        else if (setter == QLatin1String("colour"))
            comments.SetTypewriterFontColor(QColor(255, 0, 0));
        else if (setter == QLatin1String("bold"))
            comments.SetTypewriterBold(true);
        else if (setter == QLatin1String("italic"))
            comments.SetTypewriterItalic(true);
        else if (setter == QLatin1String("underline"))
            comments.SetTypewriterUnderline(true);
        else if (setter == QLatin1String("strikethrough"))
            comments.SetTypewriterStrikethrough(true);
        else if (setter == QLatin1String("alignment"))
            comments.SetTypewriterAlignment(2);
        else if (setter == QLatin1String("superscript"))
            comments.SetTypewriterSuperscript(true);
        else
            comments.SetTypewriterCharSpacing(3);
        const TextStyleRecord after = CaretStyle(document);
        QCOMPARE(changed.count(), changes ? 1 : 0);
        // Compares the whole record, so a setter that should do nothing is caught whichever field
        // it touches. Setters without a check of their own below, such as italic, are covered by
        // this line.
        QCOMPARE(memcmp(&before, &after, sizeof before) != 0, changes);
        if (setter == QLatin1String("font size"))
            QCOMPARE(after.fontSize, 20.0f);
        else if (setter == QLatin1String("colour"))
            QVERIFY(after.red == 1.0f && after.green == 0.0f && after.blue == 0.0f);
        else if (setter == QLatin1String("bold"))
            QCOMPARE(after.bold, 1);
        else if (setter == QLatin1String("alignment"))
            QCOMPARE(after.alignment, 2);
        // The text is untouched and the editing goes on.
        QCOMPARE(Text(document, editing.id), QStringLiteral("ab\ncd"));
        // Typing again shows that the comment is still under editing and the caret has not moved:
        // the "!" goes between "c" and "d".
        comments.SlotTypewriterCommentAddText(QStringLiteral("!"));
        QCOMPARE(Text(document, editing.id), QStringLiteral("ab\nc!d"));
    }
};

void CommentTypewriter::toolbarTogglesReachTheSavedComments_data()
{
    // The button column is the object name of the toolbar's button and the key column the style it
    // should switch on. They are listed apart because they do not follow one pattern, as
    // button_italicize and italic show.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::newRow("bold") << "button_bold"
                          << "bold";
    QTest::newRow("italic") << "button_italicize"
                            << "italic";
    QTest::newRow("underline") << "button_underline"
                               << "underline";
    QTest::newRow("strikethrough") << "button_strike"
                                   << "strikethrough";
}

// Each toggle of the text toolbar, clicked as a user clicks it, reaches the saved file: the comment
// being edited takes that style and no other, and so does the next comment the typewriter tool
// makes, which takes its style from the toolbar.
void CommentTypewriter::toolbarTogglesReachTheSavedComments()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QString saved;
    {
        Editing editing;
        QVERIFY(Start(editing, QStringLiteral("ab")));
        CommentModule& comments = editing.view.Comments();
        // A finished selection shows the toolbar with the comment's style.
        comments.SlotTypewriterCommentCursorDoubleClick(QPointF());
        comments.SlotTypewriterCommentFinishCursorMove(true, QRectF(10, 10, 40, 20));
        // Found by type below the view, so the test clicks the real panel rather than calling the
        // module's setters.
        auto* toolbar = editing.view.View().findChild<TextPropertyPanel*>();
        QVERIFY(toolbar && toolbar->isVisible());
        auto* toggle = toolbar->findChild<QPushButton*>(button);
        // The toggle must start unchecked, as the comment has no such style; otherwise the click
        // would switch the style off.
        QVERIFY(toggle && toggle->isVisible() && !toggle->isChecked());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(toggle->isChecked());
        comments.SetCommentTool(PDFCORE_COMMENT_TYPEWRITER);
        // Made while the toolbar still has the toggle on, and without a second click, so its style
        // can only come from the toolbar. It sits at another height than the first comment, which
        // is at 100, 100.
        QVERIFY(comments.AddTypewriterComment(1, 100, 400));
        comments.SlotTypewriterCommentAddText(QStringLiteral("cd"));
        // Ends the editing of the second comment before the file is saved.
        comments.SelectComment(0, PDFCORE_OBJECT_ID{}, false);
        QCOMPARE(editing.view.Core().Save(), 0);
        saved = editing.view.Core().GetFilePath();
    }
    PdfDocument reopened(true);
    QCOMPARE(reopened.LoadFile(saved.toUtf8().constData(), ""), 0);
    const std::vector<PDFCORE_COMMENT_INFO> infos = reopened.GetCommentInfoList(0);
    QCOMPARE(int(infos.size()), 2);
    // Both comments must pass the same check, so their order in the file does not matter.
    for (const PDFCORE_COMMENT_INFO& info : infos) {
        const QString text = Text(reopened, info.id);
        const TextStyleRecord& style = info.textStyle;
        const QMap<QString, int> toggles{{"bold", style.bold},
                                         {"italic", style.italic},
                                         {"underline", style.underline},
                                         {"strikethrough", style.strikethrough}};
        // A style must be on exactly when it is the one clicked: for the bold row, bold is
        // non-zero and the other three are 0.
        for (auto it = toggles.cbegin(); it != toggles.cend(); ++it)
            QVERIFY2((it.value() != 0) == (it.key() == key),
                     qPrintable(QStringLiteral("\"%1\": %2 is %3").arg(text, it.key()).arg(it.value())));
    }
}

// Added at a page point: announced, selected with the caret in it and the tool put away; its style
// is the one the text toolbar gives.
void CommentTypewriter::addedCommentTakesTheTyping()
{
    CommandView view;
    // Opens the blank file itself, not a copy, which is fine only as long as this test never
    // saves.
    QVERIFY(view.Open(m_path));
    CommentModule& comments = view.Comments();
    // The map is passed by reference and the handler fills it in before the emit returns, which
    // needs a direct call in the same thread. Assigning a whole new map drops anything an earlier
    // handler put there.
    connect(&comments, &CommentModule::SignalGetTypewriterProperty, this, [](QVariantMap& style) {
        style = {{"font_name", "Helvetica"},
                 {"font_size", 20},
                 {"bold", true},
                 {"blue", 1.0},
                 {"char_scale", 1.0}};
    });
    comments.SetCommentTool(PDFCORE_COMMENT_TYPEWRITER);
    QSignalSpy added(&comments, &CommentModule::SignalCommentAdded);
    QVERIFY(comments.AddTypewriterComment(1, 120, 200));
    QCOMPARE(added.count(), 1);
    const PDFCORE_OBJECT_ID id = added.first().at(1).value<PDFCORE_OBJECT_ID>();
    int pageNo = 0;
    PDFCORE_OBJECT_ID selected{};
    comments.GetSelectedComment(pageNo, selected);
    QCOMPARE(pageNo, 1);
    QCOMPARE(selected.num, id.num);
    // Tool 0 means none is active, so a further click on the page would not add another comment.
    QCOMPARE(comments.GetCommentTool(), 0);
    PdfDocument& document = view.Document();
    TextCaretRecord caret{};
    QVERIFY(document.GetCommentCursor(0, &caret));
    // The margins leave room for the engine's own inset around the text. The caret's start is its
    // upper end, as y grows downwards here, so both ends must lie between 199 and 240.
    QVERIFY(qAbs(caret.caretStart.x - 120) < 10 && caret.caretStart.y >= 199 && caret.caretEnd.y < 240);
    // The size was given as an int, bold as a bool and blue as a double; each must arrive in the
    // record's own type.
    QCOMPARE(caret.style.fontSize, 20.0f);
    QCOMPARE(caret.style.bold, 1);
    QCOMPARE(caret.style.blue, 1.0f);
    comments.SlotTypewriterCommentAddText(QStringLiteral("typed"));
    QCOMPARE(Text(document, id), QStringLiteral("typed"));
}

// The whole style from the text toolbar goes through the comment's record; the text stays.
void CommentTypewriter::wholeStyleThroughTheRecord()
{
    Editing editing;
    QVERIFY(Start(editing, QStringLiteral("styled")));
    CommentModule& comments = editing.view.Comments();
    PdfDocument& document = editing.view.Document();
    QSignalSpy changed(&comments, &CommentModule::SignalCommentChanged);
    // The values mix int, bool and double on purpose, and the flags come in two forms: italic as 1
    // and underline as true.
    comments.SetTypewriterProperty({{"font_name", "Courier"},
                                    {"font_size", 18},
                                    {"italic", 1},
                                    {"underline", true},
                                    {"red", 0.0},
                                    {"green", 0.5},
                                    {"blue", 1.0},
                                    {"char_scale", 1.0}});
    // One report for the whole map, not one for each of its eight keys.
    QCOMPARE(changed.count(), 1);
    PDFCORE_COMMENT_INFO info{};
    // Read from the comment's own record instead of from the caret, since this is where the style
    // has to be stored.
    QVERIFY(document.GetCommentInfo(0, editing.id, &info));
    QCOMPARE(QString::fromLatin1(info.textStyle.fontName), QStringLiteral("Courier"));
    QCOMPARE(info.textStyle.fontSize, 18.0f);
    QCOMPARE(info.textStyle.italic, 1);
    QCOMPARE(info.textStyle.underline, 1);
    // Bold was not in the map, so it has to be off.
    QCOMPARE(info.textStyle.bold, 0);
    QCOMPARE(info.textStyle.blue, 1.0f);
    QCOMPARE(Text(document, editing.id), QStringLiteral("styled"));
}

// A finished selection shows the text toolbar over it, in viewport coordinates, with the caret's
// style; a finished press without a selection shows nothing.
void CommentTypewriter::finishedSelectionShowsTheToolbar()
{
    Editing editing;
    QVERIFY(Start(editing, QStringLiteral("ab")));
    CommentModule& comments = editing.view.Comments();
    QSignalSpy popup(&comments, &CommentModule::SignalPopupTypewriterProperty);
    // The first argument says whether there is a selection; with false the rectangle is ignored
    // and no toolbar is asked for.
    comments.SlotTypewriterCommentFinishCursorMove(false, QRectF(10, 10, 40, 20));
    QCOMPARE(popup.count(), 0);
    // The double click selects the text first, so that the finished move below has a selection to
    // show the toolbar for.
    comments.SlotTypewriterCommentCursorDoubleClick(QPointF());
    comments.SlotTypewriterCommentFinishCursorMove(true, QRectF(10, 10, 40, 20));
    QCOMPARE(popup.count(), 1);
    const QRectF page = editing.view.Core().GetDisplayModule()->GetPageViewportRect(1);
    QVERIFY(page.isValid());
    // The slot's rectangle is relative to the page, and the signal carries it shifted by the
    // page's place in the viewport. With the page at 30, 20 it would start at 40, 30 and still
    // measure 40 by 20.
    QCOMPARE(popup.first().at(0).toRectF(), QRectF(10, 10, 40, 20).translated(page.topLeft()));
    const QVariantMap style = popup.first().at(1).toMap();
    // These are the values AddTypewriter gave the comment, so the toolbar opens with the comment's
    // style and not with its own defaults.
    QCOMPARE(style.value("font_name").toString(), QStringLiteral("Helvetica"));
    QCOMPARE(style.value("font_size").toFloat(), 14.0f);
}

// A press places the caret at the scene point's place in the text; dragging the box moves the
// comment to the frame less its margin.
void CommentTypewriter::pressAndMoveInSceneCoordinates()
{
    Editing editing;
    QVERIFY(Start(editing, QStringLiteral("abcdef")));
    CommentModule& comments = editing.view.Comments();
    PdfDocument& document = editing.view.Document();
    DisplayModule* display = editing.view.Core().GetDisplayModule();
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(document.GetCommentInfo(0, editing.id, &info));
    // Left of the text's middle, on its line: the caret goes before "d" or thereabouts, not at the end.
    const QPointF inside((info.rect.left + info.rect.right) / 2, (info.rect.top + info.rect.bottom) / 2);
    // The slot expects scene coordinates, while the comment's rectangle is in page coordinates.
    comments.SlotTypewriterCommentCursorPress(display->PagePointToScene(1, inside));
    comments.SlotTypewriterCommentAddText(QStringLiteral("|"));
    const QString text = Text(document, editing.id);
    // Six letters and the bar make seven characters. The exact place depends on letter widths, so
    // the check only rules out both ends, where a press that was ignored or misplaced would put
    // the bar.
    QVERIFY2(text.size() == 7 && !text.startsWith(QLatin1Char('|')) && !text.endsWith(QLatin1Char('|')),
             qPrintable(text));

    // Created after the bar was typed, so it counts the move alone.
    QSignalSpy changed(&comments, &CommentModule::SignalCommentChanged);
    const QRectF box =
        QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom));
    const QRectF moved = box.translated(30, 40);
    // The margin is added after the conversion, so it is 4 scene units on each side whatever the
    // scale of the page. The slot has to take it off again, or the comment would end up too far
    // left and too high.
    const QRectF frame = display->PageRectToScene(1, moved).adjusted(-4, -4, 4, 4);
    comments.SlotTypewriterCommentUpdated(QPolygonF(frame), false);
    QCOMPARE(changed.count(), 1);
    // Read again, because info still holds the rectangle from before the move.
    QVERIFY(document.GetCommentInfo(0, editing.id, &info));
    QVERIFY2(qAbs(info.rect.left - moved.left()) < 0.5 && qAbs(info.rect.top - moved.top()) < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(info.rect.left).arg(info.rect.top)));
    // Moving the box must leave the text alone, the typed bar included.
    QCOMPARE(Text(document, editing.id), text);
}

// As the Q_OBJECT class is defined in this .cpp, the moc include below has to follow it.
KVTEST_MAIN(CommentTypewriter)
#include "comment_typewriter.moc"
