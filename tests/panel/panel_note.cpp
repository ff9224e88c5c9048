// The sticky-note editor: its window, focus rule and close reports; and, over a real document,
// that reading a note changes nothing and an edited note goes once to the comment it was opened
// for.
#include "commentmodule.h"
#include "cwindowcompositing.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "kvtest.h"
#include "notepanel.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

// Takes the first QPlainTextEdit found below the panel, at whatever depth, so it relies on the
// panel holding one text box. The result is null if there is none, and the callers use it
// unchecked.
QPlainTextEdit* Edit(NotePanel& panel)
{
    return panel.findChild<QPlainTextEdit*>();
}

// Records the panel's two signals in the order they came.
struct Reports
{
    // The lambdas hold this, and the connections last as long as the panel. A Reports therefore
    // has to stay at its address while the panel can still emit; a copy would not receive the
    // later entries.
    explicit Reports(NotePanel& panel)
    {
        QObject::connect(&panel, &NotePanel::SignalPopupClose, [this] { order << QStringLiteral("close"); });
        QObject::connect(&panel, &NotePanel::SignalNoteChanged,
                         [this](const QString& text) { order << QStringLiteral("text:") + text; });
    }
    // One entry per signal, either "close" or "text:" followed by the note's text, so a single
    // list comparison checks the sequence, the number of signals and the text together.
    QStringList order;
};

// Builds a 20 by 20 note whose left edge is x, so two calls with different x give notes that do
// not overlap. The info struct only points at the local strings and the point list, which is why
// they are named variables that live until AddComment has returned.
bool AddNote(PdfDocument& doc, float x, const char* text)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_STICKY_NOTE;
    info.rect = {x, 100.f, x + 20.f, 120.f};
    info.opacity = 1.f;
    info.color = {1.f, 0.9f, 0.4f};
    std::string contents = text;
    std::string author = "Tester";
    // The field takes a writable char pointer, which a string literal or c_str() does not give;
    // the local std::string does.
    info.contents = &contents[0];
    info.author = &author[0];
    PDFCORE_POINT at{x, 100.f};
    PDFCORE_POINT_LIST list{&at, 1, 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    return doc.AddComment(0, &info);
}

// Searches the application's top-level windows because the test never gets the editor's pointer
// from the view. The visibility test skips an editor that was closed but still exists. Returns
// null when no note is open.
NotePanel* OpenNote()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* note = qobject_cast<NotePanel*>(top); note && note->isVisible())
            return note;
    return nullptr;
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. A failed QVERIFY or QCOMPARE returns from its function at once, so the
// statements after it do not run.
class TestNotePanel : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndWindow()
    {
        NotePanel panel;
        QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
        // A window that can be activated, so the text box gets the keyboard.
        QCOMPARE(panel.windowType(), Qt::Tool);
        QVERIFY(panel.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(panel.findChild<QWidget*>(QStringLiteral("widget_content"))->styleSheet().contains(
            QStringLiteral("border-radius:10px")));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("note_close"))->size(), QSize(24, 24));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("note_delete"))->size(), QSize(24, 24));
        QCOMPARE(Edit(panel)->size(), QSize(324, 142));
        // Read before SetNote, so this is the text the label carries from construction.
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("label_date"))->text(),
                 QStringLiteral("12/23/2024 11:12:45"));
        auto* content = panel.findChild<QWidget*>(QStringLiteral("widget_content"));
        QVERIFY(content->styleSheet().contains(QStringLiteral("background:#fff066")));
        // The author name contains markup on purpose. A QLabel left on its automatic text format
        // would take it for rich text and show a bold x; the plain format checked below keeps the
        // tags as literal characters.
        panel.SetNote(QStringLiteral("Ann <b>x</b>"), QStringLiteral("01/02/2026 10:00:00"), QStringLiteral("hi"));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Measured once the window is exposed, when its layout has been applied: 324 for the text
        // box leaves 24 for both sides together.
        QCOMPARE(panel.width(), 348);
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("label_user"))->text(), QStringLiteral("Ann <b>x</b>"));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("label_user"))->textFormat(), Qt::PlainText);
        panel.hide();
    }

    void plainWithoutCompositing()
    {
        // Without a desktop that blends translucent windows the corners would show black.
        CWindowCompositing::SetCheck([] { return false; });
        // The panel asks for compositing while it is being constructed, so the replaced check has
        // to be in place before this line. It is taken out straight afterwards, ahead of the first
        // QVERIFY, because a failure there would return early and leave the false answer for the
        // tests that follow.
        NotePanel panel;
        CWindowCompositing::SetCheck(nullptr);
        QVERIFY(!panel.testAttribute(Qt::WA_TranslucentBackground));
        const QString sheet = panel.findChild<QWidget*>(QStringLiteral("widget_content"))->styleSheet();
        QVERIFY(sheet.contains(QStringLiteral("border-radius:0px")));
        QVERIFY(sheet.contains(QStringLiteral("background:#fff066")));
    }

    // The focused column holds an object name, except for the word "edit", which stands for the
    // text box that is looked up by type. An empty note is ready for typing, while a note with
    // text starts on its close button.
    void focusFollowsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focused");
        QTest::newRow("empty note") << "" << "edit";
        QTest::newRow("note with text") << "Call back" << "note_close";
    }
    void focusFollowsTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, focused);
        NotePanel panel;
        panel.SetNote(QStringLiteral("Ann"), QStringLiteral("today"), text);
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        // The cast gives both branches a common type; QPlainTextEdit* and QPushButton* do not
        // convert to one another.
        QWidget* expected = focused == QLatin1String("edit")
                                ? static_cast<QWidget*>(Edit(panel))
                                : panel.findChild<QPushButton*>(focused);
        // Retried because the focus may settle only after the window has become active.
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        panel.hide();
    }

    // The text column is what the panel must report, not what it is loaded with. Deleting is
    // reported as an empty text, and the other three ways hand back the loaded "kept text"
    // although nobody edited it, so a text report alone does not mean that the note changed.
    void closeReportsOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::newRow("close button") << "close" << "kept text";
        QTest::newRow("delete button") << "delete" << "";
        QTest::newRow("close request") << "request" << "kept text";
        QTest::newRow("click outside") << "outside" << "kept text";
    }
    void closeReportsOnce()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        // A second window of the same application gives the "outside" row something to activate.
        // It is shown before the panel, which then takes the activation; losing that again is what
        // closes the panel.
        QWidget other;
        other.resize(100, 100);
        other.show();
        NotePanel panel;
        Reports reports(panel);
        panel.SetNote(QStringLiteral("Ann"), QStringLiteral("today"), QStringLiteral("kept text"));
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        if (how == QLatin1String("close"))
            QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("note_close")), Qt::LeftButton);
        else if (how == QLatin1String("delete"))
            QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("note_delete")), Qt::LeftButton);
        else if (how == QLatin1String("request"))
            panel.close();
        else
            other.activateWindow();
        // Polled, since a change of active window arrives through the event loop and not within
        // activateWindow().
        QTRY_VERIFY(!panel.isVisible());
        QTRY_COMPARE(reports.order, (QStringList{QStringLiteral("close"), QStringLiteral("text:") + text}));
        QVERIFY(!Edit(panel)->hasFocus());
        // A hidden panel reports nothing more.
        panel.close();
        // Both ways of closing are tried again on the hidden panel, and pending events are
        // delivered before the count is read, so a late second report would be seen.
        other.activateWindow();
        QApplication::processEvents();
        QCOMPARE(reports.order.size(), 2);
    }

    void readingLeavesTheDocumentCleanAndEditsGoToTheirComment()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 1));
        {
            // The inner block destroys this core before the same path is opened again. The notes
            // are then read back from the saved file, and the second core starts without unsaved
            // changes, which the first IsDirty check needs.
            CPdfCore core;
            QCOMPARE(core.Open(path, QString()), 0);
            QVERIFY(AddNote(*core.GetDocument(), 100, "first"));
            QVERIFY(AddNote(*core.GetDocument(), 300, "second"));
            QCOMPARE(core.GetDocument()->Save(path.toUtf8().constData()), 0);
        }
        auto core = std::make_unique<CPdfCore>();
        QCOMPARE(core->Open(path, QString()), 0);
        CPdfWidget view;
        view.resize(800, 600);
        view.show();
        // The view takes over the core here and leaves the local pointer null, so from now on the
        // core is reached through GetPdfCore().
        view.SetupPdf(std::move(core), QVariantMap());
        CPdfCore& opened = *view.GetPdfCore();
        PdfDocument& doc = *opened.GetDocument();
        QVERIFY(!opened.IsDirty());
        const std::vector<PDFCORE_COMMENT_INFO> notes = doc.GetCommentInfoList(0);
        QCOMPARE(int(notes.size()), 2);
        // The order of the list is not relied on: the note reading "first" is found by its
        // contents, and the other of the two becomes second.
        const PDFCORE_OBJECT_ID first = QString::fromStdString(doc.GetCommentContents(0, notes[0].id)) ==
                                                QLatin1String("first")
                                            ? notes[0].id
                                            : notes[1].id;
        const PDFCORE_OBJECT_ID second = first.num == notes[0].id.num ? notes[1].id : notes[0].id;
        CommentModule* comments = opened.GetCommentModule();
        QSignalSpy changed(comments, &CommentModule::SignalCommentChanged);

        // Opened and closed without a change: nothing is written.
        comments->SelectComment(1, first, false);
        // Calling the slot by name works whatever its access level, and invokeMethod returns false
        // if no such slot exists.
        QVERIFY(QMetaObject::invokeMethod(&view, "SlotPopupCommentNote"));
        NotePanel* note = OpenNote();
        QVERIFY(note);
        QCOMPARE(note->GetText(), QStringLiteral("first"));
        note->close();
        QVERIFY(!note->isVisible());
        // Checked directly after close() with no waiting, so a write has to happen inside the
        // close call for the matching count of 1 further down to hold.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!opened.IsDirty());

        // Edited, then another comment is selected before the editor closes: the text goes to the
        // comment the editor was opened for, once.
        QVERIFY(QMetaObject::invokeMethod(&view, "SlotPopupCommentNote"));
        note = OpenNote();
        QVERIFY(note);
        Edit(*note)->setPlainText(QStringLiteral("first, edited"));
        // Moves the selection while the editor is still open. If closing wrote to whatever is
        // selected at that moment, the edited text would land in the second note and both content
        // checks below would fail.
        comments->SelectComment(1, second, false);
        note->close();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 1);
        QCOMPARE(changed.first().at(1).value<PDFCORE_OBJECT_ID>().num, first.num);
        QCOMPARE(QString::fromStdString(doc.GetCommentContents(0, first)), QStringLiteral("first, edited"));
        QCOMPARE(QString::fromStdString(doc.GetCommentContents(0, second)), QStringLiteral("second"));
        QVERIFY(opened.IsDirty());
    }
};

// The Q_OBJECT class is declared in this .cpp, so moc's output must be included after it; without
// that the meta-object code would be missing when linking.
KVTEST_MAIN(TestNotePanel)
#include "panel_note.moc"
